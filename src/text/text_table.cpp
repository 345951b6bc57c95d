// Assembles every language of the text table from the entries generated from po/*.po.
#include "text/text_table.h"

#include <string>
#include <string_view>
#include <vector>

#include "text/pseudo_text.h"
#include "text/text_entries.h"

namespace tw {
namespace {

using po::kGroupCount;
using po::kGroupSize;
using po::kLanguageCount;

static_assert(std::string_view(po::kLanguageCodes[kIndonesian]) == "id" &&
                  std::string_view(po::kLanguageCodes[kEnglish]) == "en",
              "po/LINGUAS keeps the codes of the saved settings: id first, then en");

const std::string kUndefined;

// One language's entries, each group's texts in a row; `groupStarts` is what a TextTable
// points at.
struct Language {
  std::vector<std::string> text[kGroupCount];
  const std::string* groupStarts[kGroupCount]{};

  Language() {
    for (int g = 0; g < kGroupCount; ++g) text[g].resize(kGroupSize[g]);
  }
  // Must run after the last resize: assigning to a string leaves its address alone, while resizing
  // a vector could move the strings and leave these pointers dangling.
  void pointAtGroups() {
    for (int g = 0; g < kGroupCount; ++g) groupStarts[g] = text[g].data();
  }
};

struct Entries {
  Language languages[kLanguageCount];
  // Shared by the languages; tells an entry whose text is empty from a gap in the numbering, which
  // also reads "".
  std::vector<bool> defined[kGroupCount];

  Entries() {
    for (int g = 0; g < kGroupCount; ++g) defined[g].resize(kGroupSize[g]);
    for (const po::Entry& entry : po::kEntries) {
      for (int l = 0; l < kLanguageCount; ++l)
        languages[l].text[entry.group][entry.index] = entry.text[l];
      defined[entry.group][entry.index] = true;
    }
    for (Language& language : languages) language.pointAtGroups();
  }
};

// Built on the first call and kept until the program ends, so pointers and references handed out
// stay valid across language switches.
const Entries& entries() {
  static const Entries built;
  return built;
}

// The pseudo-language, made from the English the first time it is shown.
const Language& pseudoLanguage() {
  static const Language built = [] {
    Language pseudo;
    const Language& english = entries().languages[kEnglish];
    for (int g = 0; g < kGroupCount; ++g)
      for (int i = 0; i < kGroupSize[g]; ++i) pseudo.text[g][i] = pseudoText(english.text[g][i]);
    pseudo.pointAtGroups();
    // Moving a vector hands over its buffer, so groupStarts still points at the right strings; a
    // copied Language would point into its source.
    return pseudo;
  }();
  return built;
}

bool inTable(int group, int index) {
  return group >= 0 && group < kGroupCount && index >= 0 && index < kGroupSize[group];
}

// A code without a language of its own reads English.
int tableLanguage(int language) {
  return language >= 0 && language < kLanguageCount ? language : kEnglish;
}

}  // namespace

const std::string& TextTable::at(int group, int index) const {
  // groups_ stays null until scText runs, so a table not yet filled reads "" everywhere.
  if (groups_ == nullptr || !inTable(group, index)) return kUndefined;
  return groups_[group][index];
}

void scText(TextTable& table, int language) {
  // Keeps the resolved code: -1 is stored as 1, so language() then reports English.
  table.language_ = tableLanguage(language);
  table.groups_ = table.pseudo_ ? pseudoLanguage().groupStarts
                                : entries().languages[table.language_].groupStarts;
}

void usePseudoLanguage(TextTable& table) {
  // Set before the call, as scText reads the flag to choose the groups.
  table.pseudo_ = true;
  scText(table, table.language_);
}

bool isTextDefined(int group, int index) {
  return inTable(group, index) && entries().defined[group][index];
}

// Takes no TextTable, so it gives the language's own words even while a table shows the
// pseudo-language.
const std::string& textIn(int language, int group, int index) {
  if (!inTable(group, index)) return kUndefined;
  return entries().languages[tableLanguage(language)].text[group][index];
}

}  // namespace tw
