/*
 * Turns a campaign's cause ledger into one INI text and back. Writing stores the count of each
 * recorded week, then one line of numbers per entry; reading walks the same weeks and entries to
 * rebuild them. Both directions take their key names and offsets from the same small functions and
 * visit an entry's figures through forEachFigure, so changing one of these changes how existing
 * files read. decodeLedger does not look at the stamp, which ledgerStampOf reads separately for
 * the caller to compare.
 */
#include "storage/ledger_format.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "storage/ini.h"
#include "storage/number_text.h"
#include "storage/save_keys.h"
#include "storage/set_stamp.h"

namespace tw {

namespace {

// Seven leading fields, then the figures forEachFigure visits: 4 parties by 4 segments and 5 rows
// of 4, so 16 + 20 = 36. A line with more or fewer values is refused.
constexpr int kEntryFields = 7 + 36;

// Key indexes: the week counts first, then every possible entry.
int countIndex(int week) {
  return week;
}
// The week counts take indexes 0 to kWeeks, so entries begin at kWeeks + 1, each week owning a
// block of kMaxWeekEntries. An entry number at or past that limit would share offsets with the
// next week's block.
int entryIndex(int week, int entry) {
  return kWeeks + 1 + week * kMaxWeekEntries + entry;
}
std::string countKey(int week) {
  return "lgminggu" + std::to_string(week);
}
std::string entryKey(int week, int entry) {
  return "lgw" + std::to_string(week) + "e" + std::to_string(entry);
}

// Every figure of an entry, in stored order, const or not.
template <class Figures, class Visit>
void forEachFigure(Figures& f, Visit&& visit) {
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s) visit(f.voters[q][s]);
  for (auto* row : {&f.fund, &f.rep, &f.leader, &f.elite, &f.cadre})
    for (int q = 0; q <= kParties; ++q) visit((*row)[q]);
}

// NaN fails the comparisons, and a value that passes lies between two ints, so the casts made
// after this test cannot overflow.
bool isWholeIn(double v, int low, int high) {
  return v >= low && v <= high && v == std::trunc(v);
}

bool decodeEntry(std::string_view text, long long offset, LedgerEntry& e) {
  std::vector<double> values;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::optional<double> v = decodeStored(text.substr(0, space), offset);
    if (!v || !std::isfinite(*v)) return false;
    values.push_back(*v);
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
  if (values.size() != kEntryFields) return false;
  // What the debrief and the record index with must stay in its tables.
  if (!isWholeIn(values[0], 0, static_cast<int>(Cause::drift)) ||
      !isWholeIn(values[1], 0, kParties) || !isWholeIn(values[2], 0, kSlots) ||
      !isWholeIn(values[3], kNotPlanned, kManagersChoice) || !isWholeIn(values[4], 0, 3) ||
      !isWholeIn(values[5], 0, kParties) || !isWholeIn(values[6], kFlagUnresolved, kFlagCaught))
    return false;
  e.cause = static_cast<Cause>(static_cast<int>(values[0]));
  e.party = static_cast<int>(values[1]);
  e.slot = static_cast<int>(values[2]);
  e.code = static_cast<int>(values[3]);
  e.level = static_cast<int>(values[4]);
  e.target = static_cast<int>(values[5]);
  e.flag = static_cast<int>(values[6]);
  // The figures follow the seven fields: voters[2][1] is figure 2 * 4 + 1 = 9, so it comes from
  // values[16]. The size check above keeps k inside the vector.
  std::size_t k = 7;
  forEachFigure(e.change, [&](double& figure) { figure = values[k++]; });
  return true;
}

}  // namespace

std::string encodeLedger(const CampaignLedger& ledger, std::uint64_t stamp) {
  IniDocument doc;
  IniSection& section = doc.section(kSavedSections[kLedgerFile]);
  for (int w = 0; w <= kWeeks; ++w) {
    const WeekLedger& week = ledger.weeks[w];
    // A week skipped here has no count key at all, unlike a recorded week without entries, which
    // stores a count of 0. decodeLedger relies on that difference to set `recorded`.
    if (!week.recorded) continue;
    section.set(countKey(w), encodeStored(week.count, ledgerKeyOffset(countIndex(w))));
    for (int e = 0; e < week.count; ++e) {
      const LedgerEntry& entry = week.entries[e];
      const long long offset = ledgerKeyOffset(entryIndex(w, e));
      std::string line;
      auto put = [&](double v) {
        if (!line.empty()) line += ' ';
        line += encodeStored(v, offset);
      };
      put(static_cast<int>(entry.cause));
      for (int v : {entry.party, entry.slot, entry.code, entry.level, entry.target, entry.flag})
        put(v);
      forEachFigure(entry.change, put);
      section.set(entryKey(w, e), line);
    }
  }
  section.set(std::string(kStampKeys[kLedgerFile]),
              encodeStamp(stamp, stampKeyOffset(kLedgerFile)));
  return writeIni(doc);
}

bool decodeLedger(const std::string& text, CampaignLedger& ledger) {
  clearLedger(ledger);
  const IniDocument doc = parseIni(text);
  const IniSection* section = doc.find(kSavedSections[kLedgerFile]);
  if (section == nullptr) return false;
  for (int w = 0; w <= kWeeks; ++w) {
    const std::string* count = section->find(countKey(w));
    if (count == nullptr) continue;
    const std::optional<double> n = decodeStored(*count, ledgerKeyOffset(countIndex(w)));
    WeekLedger& week = ledger.weeks[w];
    if (!n || !isWholeIn(*n, 0, kMaxWeekEntries)) {
      // Weeks already read are dropped too, so a failure leaves an empty ledger and not the first
      // part of one.
      clearLedger(ledger);
      return false;
    }
    week.recorded = true;
    week.count = static_cast<int>(*n);
    for (int e = 0; e < week.count; ++e) {
      const std::string* line = section->find(entryKey(w, e));
      if (line == nullptr ||
          !decodeEntry(*line, ledgerKeyOffset(entryIndex(w, e)), week.entries[e])) {
        clearLedger(ledger);
        return false;
      }
    }
  }
  return true;
}

std::optional<std::uint64_t> ledgerStampOf(const std::string& text) {
  const IniDocument doc = parseIni(text);
  const IniSection* section = doc.find(kSavedSections[kLedgerFile]);
  const std::string* stored = section ? section->find(kStampKeys[kLedgerFile]) : nullptr;
  return stored ? decodeStamp(*stored, stampKeyOffset(kLedgerFile)) : std::nullopt;
}

}  // namespace tw
