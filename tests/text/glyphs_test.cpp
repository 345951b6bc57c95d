// The browser build carries the two faces cut to the characters in
// web/glyphs.txt: every character of every text, in both languages, must be
// among them, or the page would draw it as an empty box.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "text/text_table.h"

namespace tw {
namespace {

// The code points of UTF-8 text.
std::set<char32_t> codePoints(const std::string& text) {
  std::set<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.insert(point);
    i += static_cast<std::size_t>(length);
  }
  return points;
}

TEST(Glyphs, EveryTextIsWrittenInTheWebBuildsCharacters) {
  std::ifstream file(std::string(TENWEEKS_SOURCE_DIR) + "/web/glyphs.txt");
  ASSERT_TRUE(file) << "web/glyphs.txt";
  std::stringstream kept;
  kept << file.rdbuf();
  const std::set<char32_t> glyphs = codePoints(kept.str());
  int texts = 0;
  for (int group = 0; group < 20; ++group)
    for (int index = 0; index < 400; ++index) {
      if (!isTextDefined(group, index)) continue;
      for (int language : {kIndonesian, kEnglish}) {
        ++texts;
        const std::string& text = textIn(language, group, index);
        for (char32_t c : codePoints(text)) {
          if (c == '\n') continue;
          EXPECT_TRUE(glyphs.count(c))
              << "U+" << std::hex << static_cast<unsigned>(c) << " in text[" << std::dec << group
              << ", " << index << "]: " << text;
        }
      }
    }
  EXPECT_GT(texts, 0);
}

}  // namespace
}  // namespace tw
