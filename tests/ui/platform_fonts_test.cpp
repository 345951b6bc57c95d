// Both faces draw every character the game writes, "±" included.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/paths.h"
#include "platform/fonts.h"
#include "text/paragraphs.h"
#include "text/text_table.h"

namespace tw {
namespace {

// Code points of a UTF-8 text; a malformed byte yields U+FFFD.
std::set<char32_t> codePoints(const std::string& s) {
  std::set<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = s[i];
    // The lead byte's high bits give the sequence length: 110 means two bytes, 1110 three, 11110
    // four. A stray continuation byte (0x80 to 0xBF) fits none of them and gets 0.
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the string counts as malformed too. Just one byte is
    // skipped, so decoding picks up again at the next one.
    if (n == 0 || i + n > s.size()) {
      out.insert(0xFFFD);
      ++i;
      continue;
    }
    // The mask drops the length bits: "±" is C2 B1, so C2 & 0x1F leaves 2, and (2 << 6) | 0x31
    // gives 0xB1.
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.insert(cp);
    i += n;
  }
  return out;
}

std::set<char32_t> everyCharacterOfTheText() {
  std::set<char32_t> all;
  auto take = [&](const std::string& s) {
    const auto cps = codePoints(s);
    all.insert(cps.begin(), cps.end());
  };
  for (int language = 0; language < 2; ++language) {
    // These bounds are fixed here, so text added beyond them goes unchecked until they are raised.
    for (int group = 0; group < 10; ++group)
      for (int index = 0; index < 200; ++index)
        if (isTextDefined(group, index)) take(textIn(language, group, index));
    for (int page = 0; page < 26; ++page) take(tutorialPage(language, page));
    for (int type = 0; type < 22; ++type) take(agendaTypeExplanation(language, type));
    for (int entry = 1; entry <= 14; ++entry) take(verdictText(language, entry));
    for (int party = 1; party <= 3; ++party) take(partyQuote(language, party));
  }
  return all;
}

TEST(Fonts, BothFacesDrawEveryCharacterOfTheText) {
  const std::string dir = findFontsDir("");
  Fonts fonts(dir + kLargeFontFile, dir + kSmallFontFile);
  ASSERT_TRUE(fonts.loaded(Font::Large)) << dir;
  ASSERT_TRUE(fonts.loaded(Font::Small)) << dir;
  std::set<char32_t> chars = everyCharacterOfTheText();
  chars.insert(U'±');
  // An almost empty set would let the loop below pass without testing much.
  EXPECT_GT(chars.size(), 60u);
  for (char32_t ch : chars) {
    if (ch == '\n' || ch == '\r' || ch == '\t') continue;
    EXPECT_NE(ch, 0xFFFDu) << "malformed UTF-8 in the text table";
    EXPECT_TRUE(fonts.provides(Font::Small, ch)) << "U+" << std::hex << static_cast<unsigned>(ch);
    EXPECT_TRUE(fonts.provides(Font::Large, ch)) << "U+" << std::hex << static_cast<unsigned>(ch);
  }
}

}  // namespace
}  // namespace tw
