/*
 * Hashes the texts of a saved set under a fixed key, writes the result into the main file, and
 * later tells whether it still matches. sealSavedSet and sealStateOf both go through setChecksum
 * and must feed it identical bytes: the main text with its closing newline but no seal, then the
 * other files in order. Sealing therefore comes last, once the texts are final, since a byte
 * changed afterwards makes the set Broken.
 */
#include "storage/set_checksum.h"

#include "storage/ini.h"

namespace tw {

namespace {

// Built in: the checksum tells a damaged or edited set from a whole one,
// not one player from another.
constexpr std::uint64_t kKey0 = 0x54656e5765656b73ull;  // "TenWeeks"
constexpr std::uint64_t kKey1 = 0x7361766564736574ull;  // "savedset"

// The newline after the digits is not counted, so a sealed main file has at least kSealLength + 1
// = 18 bytes.
constexpr std::size_t kSealLength = 1 + 16;  // " " and the hex digits

// `b` must lie in 1..63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t rotl(std::uint64_t x, int b) {
  return (x << b) | (x >> (64 - b));
}

// Bytes gather in `word_` until eight make a block for compress. finish changes the state, so it
// is called once, after the last byte.
class SipHash {
 public:
  SipHash(std::uint64_t k0, std::uint64_t k1)
      : v0_(0x736f6d6570736575ull ^ k0),
        v1_(0x646f72616e646f6dull ^ k1),
        v2_(0x6c7967656e657261ull ^ k0),
        v3_(0x7465646279746573ull ^ k1) {}

  void add(std::string_view bytes) {
    for (const char c : bytes) addByte(static_cast<unsigned char>(c));
  }
  // The length goes in as eight bytes, lowest first, whatever the machine's byte order. It marks
  // where a file ends: without it "ab" then "c" would hash like "a" then "bc".
  void addLength(std::uint64_t n) {
    for (int k = 0; k < 8; ++k) addByte(static_cast<unsigned char>(n >> (8 * k)));
  }
  std::uint64_t finish() {
    // The last block holds the 0 to 7 bytes left over, with the byte count modulo 256 on top.
    // After 19 bytes, `filled_` is 3, the mask is 0xffffff and the top byte is 19.
    const std::uint64_t last = (total_ << 56) | (word_ & ((std::uint64_t{1} << (8 * filled_)) - 1));
    compress(last);
    v2_ ^= 0xff;
    for (int k = 0; k < 4; ++k) round();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

 private:
  void addByte(unsigned char b) {
    word_ |= std::uint64_t{b} << (8 * filled_);
    ++total_;
    if (++filled_ == 8) {
      compress(word_);
      word_ = 0;
      filled_ = 0;
    }
  }
  void compress(std::uint64_t m) {
    v3_ ^= m;
    round();
    round();
    v0_ ^= m;
  }
  void round() {
    v0_ += v1_;
    v1_ = rotl(v1_, 13);
    v1_ ^= v0_;
    v0_ = rotl(v0_, 32);
    v2_ += v3_;
    v3_ = rotl(v3_, 16);
    v3_ ^= v2_;
    v0_ += v3_;
    v3_ = rotl(v3_, 21);
    v3_ ^= v0_;
    v2_ += v1_;
    v1_ = rotl(v1_, 17);
    v1_ ^= v2_;
    v2_ = rotl(v2_, 32);
  }

  std::uint64_t v0_, v1_, v2_, v3_;
  std::uint64_t word_ = 0;
  std::uint64_t total_ = 0;
  int filled_ = 0;
};

std::string hex16(std::uint64_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(16, '0');
  // Filled from the right, so small values keep their leading zeros and the length stays 16, as
  // the fixed offsets in sealStateOf need.
  for (int k = 15; k >= 0; --k, v >>= 4) s[static_cast<std::size_t>(k)] = kDigits[v & 15];
  return s;
}

bool isLowerHex(std::string_view s) {
  for (const char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The value of the main file's stamp key as the reader sees it.
const std::string* stampValue(const IniDocument& doc) {
  const IniSection* section = doc.find(kSavedSections[0]);
  return section ? section->find(kStampKeys[0]) : nullptr;
}

}  // namespace

std::uint64_t setChecksum(const SetFileTexts& files) {
  SipHash hash(kKey0, kKey1);
  for (const std::string_view file : files) {
    hash.addLength(file.size());
    hash.add(file);
  }
  return hash.finish();
}

// The stamp's line must already be the last of the main file, as the checksum is appended to
// whatever line ends it.
void sealSavedSet(std::array<std::string, kSavedFileCount>& texts) {
  std::string& main = texts[0];
  // The stamp's line ends the file: the checksum goes before its newline.
  if (!main.empty() && main.back() == '\n') main.pop_back();
  SetFileTexts files;
  for (int f = 0; f < kSavedFileCount; ++f) files[f] = texts[f];
  // A named string, because `files` holds views: the text has to outlive the setChecksum call.
  const std::string unsealedMain = main + '\n';
  files[0] = unsealedMain;
  main += ' ' + hex16(setChecksum(files)) + '\n';
}

// A space alone decides, whatever follows it, so a mangled checksum is reported as Broken and not
// as Unsealed.
bool stampValueIsSealed(std::string_view value) {
  return value.find(' ') != std::string_view::npos;
}

std::string_view stampDigitsOf(std::string_view value) {
  return value.substr(0, value.find(' '));
}

SealState sealStateOf(const SetFileTexts& files) {
  const std::string_view mainText = files[0];
  const IniDocument doc = parseIni(mainText);
  const std::string* value = stampValue(doc);
  if (value == nullptr || !stampValueIsSealed(*value)) return SealState::Unsealed;
  // Sealed: the file ends with the checksum, exactly as it was written.
  const std::size_t n = mainText.size();
  // The length test comes first, as the unsigned subtractions would wrap on a short text. With n =
  // 100 the newline is at 99, the digits at 83..98 and the space at 82.
  if (n < kSealLength + 1 || mainText[n - 1] != '\n' || mainText[n - 1 - kSealLength] != ' ')
    return SealState::Broken;
  const std::string_view written(mainText.data() + n - 1 - 16, 16);
  // The parsed value must agree with the raw last bytes, which ties the seal to the stamp's key
  // and not to some other line at the end.
  if (!isLowerHex(written) || value->substr(value->find(' ') + 1) != written)
    return SealState::Broken;
  const std::string unsealedMain = std::string(mainText.substr(0, n - 1 - kSealLength)) + '\n';
  SetFileTexts all = files;
  all[0] = unsealedMain;
  return hex16(setChecksum(all)) == written ? SealState::Intact : SealState::Broken;
}

}  // namespace tw
