// Assembles both languages of the text table from the fixed rows and the paragraphs.
#include "text/text_table.h"

#include <string>
#include <vector>

#include "text/paragraphs.h"
#include "text/text_rows.h"

namespace tw {
namespace {

constexpr int kGroupCount = 10;
// Highest index + 1 of each group.
constexpr int kGroupSize[kGroupCount] = {79, 56, 88, 22, 26, 26, 15, 10, 11, 57};
constexpr int kLanguageCount = 2;

constexpr int kTutorialPages = 26;
constexpr int kAgendaTypes = 22;
constexpr int kVerdicts = 13;
constexpr int kQuotedParties = 3;

const std::string kUndefined;

struct Entries {
  std::vector<std::string> text[kLanguageCount][kGroupCount];
  std::vector<bool> defined[kGroupCount];
  // Start of each group's entries, per language: what a TextTable points at.
  const std::string* groupStarts[kLanguageCount][kGroupCount]{};

  Entries() {
    for (int g = 0; g < kGroupCount; ++g) {
      for (auto& language : text) language[g].resize(kGroupSize[g]);
      defined[g].resize(kGroupSize[g]);
    }
    for (const TextRow& row : labelRows()) put(0, row);
    for (const TextRow& row : nameRows()) put(1, row);
    for (const TextRow& row : descriptionRows()) put(2, row);
    for (const TextRow& row : messageRows()) put(3, row);
    for (const TextRow& row : chanceFragmentRows()) put(5, row);
    for (const TextRow& row : countOpeningRows()) put(6, row);
    for (const TextRow& row : creditRows()) put(7, row);
    for (const TextRow& row : rankedRows()) put(8, row);
    for (const TextRow& row : debriefRows()) put(9, row);
    for (int p = 1; p <= kQuotedParties; ++p)
      put(3, {1 + p, partyQuote(kIndonesian, p), partyQuote(kEnglish, p)});
    for (int n = 0; n < kTutorialPages; ++n)
      put(4, {n, tutorialPage(kIndonesian, n), tutorialPage(kEnglish, n)});
    for (int t = 0; t < kAgendaTypes; ++t)
      put(5, {4 + t, agendaTypeExplanation(kIndonesian, t), agendaTypeExplanation(kEnglish, t)});
    for (int v = 1; v <= kVerdicts; ++v)
      put(6, {v, verdictText(kIndonesian, v), verdictText(kEnglish, v)});
    for (int l = 0; l < kLanguageCount; ++l)
      for (int g = 0; g < kGroupCount; ++g) groupStarts[l][g] = text[l][g].data();
  }

  void put(int group, const TextRow& row) {
    text[kIndonesian][group][row.index] = row.indonesian ? row.indonesian : "";
    text[kEnglish][group][row.index] = row.english ? row.english : "";
    defined[group][row.index] = true;
  }
};

const Entries& entries() {
  static const Entries built;
  return built;
}

bool inTable(int group, int index) {
  return group >= 0 && group < kGroupCount && index >= 0 && index < kGroupSize[group];
}

// Any code other than Indonesian reads English.
int tableLanguage(int language) {
  return language == kIndonesian ? kIndonesian : kEnglish;
}

}  // namespace

const std::string& TextTable::at(int group, int index) const {
  if (groups_ == nullptr || !inTable(group, index)) return kUndefined;
  return groups_[group][index];
}

void scText(TextTable& table, int language) {
  table.language_ = tableLanguage(language);
  table.groups_ = entries().groupStarts[table.language_];
}

bool isTextDefined(int group, int index) {
  return inTable(group, index) && entries().defined[group][index];
}

const std::string& textIn(int language, int group, int index) {
  if (!inTable(group, index)) return kUndefined;
  return entries().text[tableLanguage(language)][group][index];
}

}  // namespace tw
