// The two languages of the text table kept apart: a player reading English
// never meets an Indonesian entry, nor the other way round.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "text/keys/keys_workroom.h"
#include "text/text_table.h"

namespace tw {
namespace {

struct GroupRange {
  int group, first, last;
};
// Labels, names, descriptions, messages, tutorial pages, chance fragments
// and explanations, verdicts, credits.
constexpr GroupRange kGroups[] = {{0, 0, 78}, {1, 0, 55}, {2, 1, 86}, {3, 1, 8},  {4, 0, 25},
                                  {5, 1, 25}, {6, 1, 14}, {7, 0, 7},  {8, 0, 10}, {9, 0, 65}};
constexpr int kLanguages[] = {kIndonesian, kEnglish};

// The entries that read the same in both languages: words the Indonesian
// labels borrow, two manager titles, the empty description of code 41, and
// the coach's "slot ".
bool readsTheSameInBoth(int group, int index) {
  struct Entry {
    int group, index;
  };
  constexpr Entry kSame[] = {{0, 15}, {0, 57}, {0, 76}, {1, 9}, {1, 17}, {2, 42}, {9, 62}};
  for (const Entry& e : kSame)
    if (e.group == group && e.index == index) return true;
  return false;
}

TEST(TextLanguages, EveryEntryReadsDifferentlyInTheOtherLanguage) {
  for (const GroupRange& g : kGroups)
    for (int index = g.first; index <= g.last; ++index) {
      ASSERT_TRUE(isTextDefined(g.group, index));
      const std::string& indonesian = textIn(kIndonesian, g.group, index);
      const std::string& english = textIn(kEnglish, g.group, index);
      if (readsTheSameInBoth(g.group, index))
        EXPECT_EQ(indonesian, english) << "text[" << g.group << ", " << index << "]";
      else
        EXPECT_NE(indonesian, english) << "text[" << g.group << ", " << index << "]";
    }
}

// The words of a text, lower case, letters only, two letters or more.
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : text + ' ') {
    const auto u = static_cast<unsigned char>(ch);
    if (std::isalpha(u)) {
      word += static_cast<char>(std::tolower(u));
      continue;
    }
    if (word.size() >= 2) words.push_back(word);
    word.clear();
  }
  return words;
}

// A row written in the wrong column still reads well, so the table checks
// itself: an entry's words should turn up elsewhere in its own language
// rather than only in the other one. One-word names that no other entry
// shares ("Iblis", "Devil") cannot be judged this way and pass.
TEST(TextLanguages, EveryEntryUsesTheWordsOfItsOwnLanguage) {
  using Entry = std::pair<int, int>;
  std::map<std::string, std::set<Entry>> usedIn[2];
  for (const GroupRange& g : kGroups)
    for (int index = g.first; index <= g.last; ++index)
      for (int language : kLanguages)
        for (const std::string& word : wordsOf(textIn(language, g.group, index)))
          usedIn[language][word].insert({g.group, index});

  // Whether a word appears in some other entry of the language.
  const auto usedElsewhere = [&](int language, const std::string& word, Entry self) {
    const auto found = usedIn[language].find(word);
    if (found == usedIn[language].end()) return false;
    const std::set<Entry>& entries = found->second;
    return entries.size() > 1 || entries.count(self) == 0;
  };

  for (const GroupRange& g : kGroups)
    for (int index = g.first; index <= g.last; ++index)
      for (int language : kLanguages) {
        const Entry self{g.group, index};
        const int other = 1 - language;
        int own = 0, foreign = 0;
        for (const std::string& word : wordsOf(textIn(language, g.group, index))) {
          const bool inOwn = usedElsewhere(language, word, self);
          const bool inOther = usedElsewhere(other, word, self);
          own += inOwn && !inOther;
          foreign += inOther && !inOwn;
        }
        EXPECT_LE(foreign, own) << "text[" << g.group << ", " << index << "] in language "
                                << language << " reads like the other language: "
                                << textIn(language, g.group, index);
      }
}

// The week check's two warnings each show their own message.
TEST(TextLanguages, EachWeekCheckWarningHasItsOwnMessage) {
  struct Case {
    TextKey key;
    TextKey expected;
    const char* indonesian;
    const char* english;
  };
  const Case cases[] = {
      {key::kWarningSlotEmpty,
       {3, 5},
       "Ada agenda yang masih perlu diisi",
       "An agenda item still needs to be filled in"},
      {key::kWarningSameAgenda,
       {3, 6},
       "Tak boleh ada agenda yang sama persis dalam 1 minggu",
       "One action may not appear twice in the same week"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(c.key, c.expected);
    EXPECT_EQ(textIn(kIndonesian, c.key), c.indonesian);
    EXPECT_EQ(textIn(kEnglish, c.key), c.english);
    TextTable table;
    for (int language : kLanguages) {
      scText(table, language);
      EXPECT_EQ(table.at(c.key), language == kIndonesian ? c.indonesian : c.english);
    }
  }
}

}  // namespace
}  // namespace tw
