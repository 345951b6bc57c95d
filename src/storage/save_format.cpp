/*
 * Converts a whole campaign to the six texts of a save and back, and judges single files.
 * FileWriter and FileReader are visitors handed to the forEach walks of the layout: each call
 * handles one key, and a running index picks its name and offset, so the order of the walks is
 * part of the file format. Reading goes from the set to its parts: seal, then stamps, then the
 * ledger, and only then values into the campaign. A refusal after that point leaves the campaign
 * partly overwritten, so the caller must not use it when readSavedSet returns false.
 */
#include "storage/save_format.h"

#include <cmath>
#include <memory>
#include <type_traits>

#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "storage/ini.h"
#include "storage/ledger_format.h"
#include "storage/number_text.h"
#include "storage/save_layout.h"
#include "storage/set_checksum.h"
#include "storage/set_stamp.h"

namespace tw {

namespace {

bool isWholeIn(double v, int low, int high) {
  return v >= low && v <= high && v == std::trunc(v);
}

template <std::size_t N>
bool isListed(double v, const double (&list)[N]) {
  // Exact comparison is enough because stored numbers read back bit for bit; a value merely close
  // to a listed one is refused.
  for (double entry : list)
    if (v == entry) return true;
  return false;
}

const std::string_view* keysOfFile(int file) {
  switch (file) {
    case 0:
      return kMainKeys;
    case 1:
      return kAbstainerKeys;
    default:
      // Files 2 to 4 belong to parties 1 to 3, so file 2 uses row 1.
      return kPartyKeys[file - 1];
  }
}

// Writes one file's keys in order.
class FileWriter {
 public:
  // section_ refers into doc_, so doc_ has to be declared before it, and a copied writer would go
  // on filling the first one's document.
  explicit FileWriter(int file) : file_(file), section_(doc_.section(kSavedSections[file])) {}

  template <class T>
  void operator()(const T& value, StoredKind) {
    // The offset follows from the position: the first main key has offset 100000 + 31415 = 131415,
    // so a selected party of 2 is stored as 131417. The kind is ignored on this side; a value it
    // forbids is refused only on reading.
    section_.set(std::string(keysOfFile(file_)[index_]),
                 encodeStored(static_cast<double>(value), savedKeyOffset(file_, index_)));
    ++index_;
  }
  // The stamp closes the file, so a file cut anywhere loses it or alters it.
  std::string text(std::uint64_t stamp) {
    section_.set(std::string(kStampKeys[file_]), encodeStamp(stamp, stampKeyOffset(file_)));
    return writeIni(doc_);
  }

 private:
  int file_;
  IniDocument doc_;
  IniSection& section_;
  int index_ = 0;
};

// Reads one file's keys in order, stopping at the first absent key or bad
// value.
class FileReader {
 public:
  FileReader(int file, const std::optional<std::string>& text) : file_(file) {
    // With no text, or no section of the right name, section_ stays null. Then ok() is false and
    // the walk changes nothing.
    if (!text) return;
    doc_ = parseIni(*text);
    section_ = doc_.find(kSavedSections[file]);
  }

  bool ok() const { return section_ != nullptr && ok_; }

  template <class T>
  void operator()(T& field, StoredKind kind) {
    // After the first failure the remaining calls of a walk do nothing, so it is enough to ask
    // ok() once the walk is over.
    if (!ok()) return;
    const int index = index_++;
    const std::string* stored = section_->find(keysOfFile(file_)[index]);
    const std::optional<double> value =
        stored ? decodeStored(*stored, savedKeyOffset(file_, index)) : std::nullopt;
    if (!value || !isStorable(*value, kind)) {
      ok_ = false;
      return;
    }
    // isStorable has already limited every kind but Real to its own range or list, so only a
    // checked value reaches the cast.
    field = static_cast<T>(*value);
  }

  std::optional<std::uint64_t> stamp() const {
    const std::string* stored = section_ ? section_->find(kStampKeys[file_]) : nullptr;
    if (stored == nullptr) return std::nullopt;
    // The main file's stamp may carry the set's checksum after it.
    const std::string_view digits = file_ == 0 ? stampDigitsOf(*stored) : *stored;
    return decodeStamp(digits, stampKeyOffset(file_));
  }

 private:
  int file_;
  IniDocument doc_;
  const IniSection* section_ = nullptr;
  int index_ = 0;
  bool ok_ = true;
};

}  // namespace

bool isStorable(double v, StoredKind kind) {
  if (!std::isfinite(v)) return false;
  switch (kind) {
    case StoredKind::Real:
      return true;
    case StoredKind::Party:
      return isWholeIn(v, 1, kParties);
    case StoredKind::Week:
      return isWholeIn(v, 1, kWeeks);
    case StoredKind::Focus:
      return isWholeIn(v, 1, kFocuses);
    case StoredKind::Manager:
      return isWholeIn(v, 1, kManagers);
    case StoredKind::Code:
      // The two special codes lie outside the range of ordinary ones and are tested by themselves;
      // kNoCode lies inside it and has to be cut out.
      return v == kNotPlanned || v == kManagersChoice ||
             (isWholeIn(v, 0, kCodes - 1) && v != kNoCode);
    case StoredKind::Flag:
      return isWholeIn(v, kFlagUnresolved, kFlagCaught);
    case StoredKind::Counter:
      return isWholeIn(v, 0, kSlots);
    case StoredKind::Debates:
      return isWholeIn(v, 0, 3);
    case StoredKind::Disaster:
      return isListed(v, kBencanaList);
    case StoredKind::Trend:
      return isListed(v, kGadgetList);
    case StoredKind::Monitor:
      return isListed(v, kKpuList);
    case StoredKind::Commission:
      return isListed(v, kKpkList);
    case StoredKind::OnDiscount:
      return isListed(v, kAdadiskonList);
    case StoredKind::Discount:
      return v == 0 || isListed(v, kDiskonList);
  }
  return false;
}

std::array<std::string, kSavedFileCount> encodeSavedSet(const Campaign& c, std::uint64_t stamp,
                                                        const CampaignLedger* ledger) {
  std::array<std::string, kSavedFileCount> texts;
  FileWriter main(0);
  forEachMainValue(c, main);
  texts[0] = main.text(stamp);
  FileWriter abstainers(1);
  forEachAbstainerValue(c, abstainers);
  texts[1] = abstainers.text(stamp);
  for (int p = 1; p <= kParties; ++p) {
    FileWriter party(p + 1);
    forEachPartySelection(c, p, party);
    forEachPartyValue(c, p, party);
    texts[p + 1] = party.text(stamp);
  }
  if (ledger) {
    texts[kLedgerFile] = encodeLedger(*ledger, stamp);
  } else {
    // Without a ledger a fresh one is still encoded, because a sealed set is read back only if all
    // six files are there with matching stamps.
    texts[kLedgerFile] = encodeLedger(*std::make_unique<CampaignLedger>(), stamp);
  }
  // Sealing comes last, since the checksum covers the finished texts; changing one afterwards
  // would make readSavedSet refuse the set.
  sealSavedSet(texts);
  return texts;
}

bool readSavedSet(Campaign& c, const SavedTexts& texts, CampaignLedger* ledger) {
  // Cleared before the first return, so after a refusal the caller's ledger holds no weeks from an
  // earlier campaign.
  if (ledger) clearLedger(*ledger);
  if (!texts[0]) return false;
  // The seal first: a set it does not match is refused before any value is read.
  SetFileTexts bytes;
  for (int f = 0; f < kSavedFileCount; ++f)
    bytes[f] = texts[f] ? std::string_view(*texts[f]) : std::string_view();
  const SealState seal = sealStateOf(bytes);
  if (seal == SealState::Broken) return false;
  const bool sealed = seal == SealState::Intact;

  // One save wrote them all: their stamps agree, or the set is pieced
  // together. A set from before the seal has no ledger of its own.
  const int files = sealed ? kSavedFileCount : kCampaignFileCount;
  std::optional<std::uint64_t> stamp;
  for (int f = 0; f < files; ++f) {
    const std::optional<std::uint64_t> own = texts[f] ? savedStampOf(f, *texts[f]) : std::nullopt;
    if (!own || (stamp && *own != *stamp)) return false;
    stamp = own;
  }
  // Only a sealed save writes a ledger: one of this save beside a main file
  // without a seal means the seal was cut away.
  if (!sealed && texts[kLedgerFile] && savedStampOf(kLedgerFile, *texts[kLedgerFile]) == stamp)
    return false;
  auto kept = std::make_unique<CampaignLedger>();
  // The ledger is decoded aside and before `c` is touched, so a bad one leaves the campaign as it
  // was. The stamp loop has already returned if a sealed set lacks this file.
  if (sealed && !decodeLedger(*texts[kLedgerFile], *kept)) return false;

  FileReader main(0, texts[0]);
  forEachMainValue(c, main);
  if (!main.ok()) return false;
  for (int w = 1; w <= kWeeks; ++w) c.tutup[w] = tutupOfWeek(w);
  for (int p = 1; p <= kParties; ++p)
    for (int n = 1; n <= kSlots; ++n) c.targetparty[p][n] = 0;

  FileReader abstainers(1, texts[1]);
  forEachAbstainerValue(c, abstainers);
  if (!abstainers.ok()) return false;

  for (int p = 1; p <= kParties; ++p) {
    FileReader party(p + 1, texts[p + 1]);
    forEachPartySelection(c, p, party);
    if (!party.ok()) return false;
    // The manager is put in force only once the selection has been read and checked. The party's
    // stored values are read afterwards, so they have the last word on any field both of them set.
    commitManager(c, p);
    forEachPartyValue(c, p, party);
    if (!party.ok()) return false;
  }
  // Handed over only when every file has been read. For an unsealed set the ledger stays as
  // cleared at the top.
  if (ledger && sealed) *ledger = *kept;
  return true;
}

bool isCompleteSavedFile(int file, const std::string& text) {
  // The range test comes first because `file` indexes the key and section tables. This judges one
  // file alone: neither the seal nor agreement with the other stamps is looked at.
  if (file < 0 || file >= kSavedFileCount || !savedStampOf(file, text)) return false;
  if (file == kLedgerFile) return decodeLedger(text, *std::make_unique<CampaignLedger>());
  const auto scratch = std::make_unique<Campaign>();
  FileReader reader(file, text);
  switch (file) {
    case 0:
      forEachMainValue(*scratch, reader);
      break;
    case 1:
      forEachAbstainerValue(*scratch, reader);
      break;
    default:
      // Both walks share one reader, whose index carries on from the two selections into the
      // values. No manager is put in force, as the scratch campaign is thrown away.
      forEachPartySelection(*scratch, file - 1, reader);
      forEachPartyValue(*scratch, file - 1, reader);
      break;
  }
  return reader.ok();
}

std::optional<std::uint64_t> savedStampOf(int file, const std::string& text) {
  if (file < 0 || file >= kSavedFileCount) return std::nullopt;
  if (file == kLedgerFile) return ledgerStampOf(text);
  return FileReader(file, text).stamp();
}

}  // namespace tw
