// The English column reads as English: no text holds a double space, and none
// is one of the old texts that docs/english-texts.md lists as corrected.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "text/text_table.h"

namespace tw {
namespace {

// The old column of the list: the second quoted cell of each "| g:i | ... |" row.
std::vector<std::string> oldTexts() {
  std::ifstream in(std::string(TENWEEKS_SOURCE_DIR) + "/docs/english-texts.md");
  std::vector<std::string> old;
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 3 || line[0] != '|' || !std::isdigit(static_cast<unsigned char>(line[2])))
      continue;
    const std::size_t open = line.find(" | \"");
    const std::size_t close = line.find("\" | \"", open + 4);
    if (open == std::string::npos || close == std::string::npos) continue;
    std::string text = line.substr(open + 4, close - open - 4);
    for (std::size_t at = text.find("\\|"); at != std::string::npos; at = text.find("\\|", at))
      text.erase(at, 1);
    old.push_back(text);
  }
  return old;
}

// Every English entry the table defines.
std::vector<std::string> englishColumn() {
  std::vector<std::string> all;
  for (int group = 0; group < 64; ++group)
    for (int index = 0; index < 1000; ++index)
      if (isTextDefined(group, index)) all.push_back(textIn(kEnglish, group, index));
  return all;
}

TEST(EnglishTexts, NoneHoldsADoubleSpace) {
  const std::vector<std::string> english = englishColumn();
  ASSERT_FALSE(english.empty());
  for (const std::string& text : english)
    EXPECT_EQ(text.find("  "), std::string::npos) << '"' << text << '"';
}

TEST(EnglishTexts, NoneIsAnOldTextOfTheCorrectedList) {
  const std::vector<std::string> old = oldTexts();
  ASSERT_FALSE(old.empty()) << "docs/english-texts.md lists no corrected text";
  const std::vector<std::string> english = englishColumn();
  const std::set<std::string> shown(english.begin(), english.end());
  for (const std::string& text : old) EXPECT_EQ(shown.count(text), 0u) << '"' << text << '"';
}

}  // namespace
}  // namespace tw
