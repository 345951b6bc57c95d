#include "storage/save_format.h"

#include <cmath>
#include <type_traits>

#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "storage/ini.h"
#include "storage/number_text.h"
#include "storage/save_layout.h"

namespace tw {

namespace {

bool isWholeIn(double v, int low, int high) {
  return v >= low && v <= high && v == std::trunc(v);
}

template <std::size_t N>
bool isListed(double v, const double (&list)[N]) {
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
      return kPartyKeys[file - 1];
  }
}

// Writes one file's keys in order.
class FileWriter {
 public:
  explicit FileWriter(int file) : file_(file), section_(doc_.section(kSavedSections[file])) {}

  template <class T>
  void operator()(const T& value, StoredKind) {
    section_.set(std::string(keysOfFile(file_)[index_]),
                 encodeStored(static_cast<double>(value), savedKeyOffset(file_, index_)));
    ++index_;
  }
  std::string text() const { return writeIni(doc_); }

 private:
  int file_;
  IniDocument doc_;
  IniSection& section_;
  int index_ = 0;
};

// Reads one file's keys in order, stopping at the first bad value.
class FileReader {
 public:
  FileReader(int file, const std::optional<std::string>& text) : file_(file) {
    if (!text) return;
    doc_ = parseIni(*text);
    section_ = doc_.find(kSavedSections[file]);
  }

  bool ok() const { return section_ != nullptr && ok_; }

  template <class T>
  void operator()(T& field, StoredKind kind) {
    if (!ok()) return;
    const int index = index_++;
    double value = 0;
    if (const std::string* stored = section_->find(keysOfFile(file_)[index])) {
      const std::optional<double> decoded = decodeStored(*stored, savedKeyOffset(file_, index));
      if (!decoded) {
        ok_ = false;
        return;
      }
      value = *decoded;
    }
    if (!isStorable(value, kind)) {
      ok_ = false;
      return;
    }
    field = static_cast<T>(value);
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

std::array<std::string, kSavedFileCount> encodeSavedSet(const Campaign& c) {
  std::array<std::string, kSavedFileCount> texts;
  FileWriter main(0);
  forEachMainValue(c, main);
  texts[0] = main.text();
  FileWriter abstainers(1);
  forEachAbstainerValue(c, abstainers);
  texts[1] = abstainers.text();
  for (int p = 1; p <= kParties; ++p) {
    FileWriter party(p + 1);
    forEachPartySelection(c, p, party);
    forEachPartyValue(c, p, party);
    texts[p + 1] = party.text();
  }
  return texts;
}

bool readSavedSet(Campaign& c, const SavedTexts& texts) {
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
    commitManager(c, p);
    forEachPartyValue(c, p, party);
    if (!party.ok()) return false;
  }
  return true;
}

}  // namespace tw
