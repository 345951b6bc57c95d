// The pseudo-language: every text of the table longer by 40% and accented, and drawable by
// both faces (the committed walk plays in it from the command line: ui.walk_in_pseudo_language).
#include <gtest/gtest.h>

#include <string>

#include "app/paths.h"
#include "platform/fonts.h"
#include "text/pseudo_text.h"
#include "text/text_table.h"

namespace tw {
namespace {

// Code points of UTF-8 text; empty when it is not valid UTF-8.
std::u32string codePoints(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return U"\uFFFD";
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return U"\uFFFD";
      cp = (cp << 6) | (c & 0x3F);
    }
    out += cp;
    i += n;
  }
  return out;
}

TEST(PseudoLanguage, WordsGrowByFillerInTheirCaseAndSpacesDigitsAndPunctuationStay) {
  const struct {
    const char* english;
    const char* pseudo;
  } cases[] = {
      {"", ""},
      {"PLAY", "PLÁÝÀÈ"},
      {"WEEK 10", "WÉÉKÀÈÌ 10"},
      {"HIJACK PARTY ELITE ", "HÍJÁÇKÀÈÌ PÁRTÝÒÙ ÉLÍTÉÀÈÌ "},
      {"( tap to continue )", "( tápàè töìò çöñtíñüéùàèì )"},
      // no word with a letter: every word takes filler
      {"\u00b1 4%", "\u00b1à 4%è"},
  };
  for (const auto& c : cases) EXPECT_EQ(pseudoText(c.english), c.pseudo) << c.english;
}

TEST(PseudoLanguage, EveryTextIsLongerAccentedAndDrawnByBothFaces) {
  const std::string dir = findFontsDir("");
  Fonts fonts(dir + kLargeFontFile, dir + kSmallFontFile);
  ASSERT_TRUE(fonts.loaded(Font::Large) && fonts.loaded(Font::Small)) << dir;
  TextTable table;
  usePseudoLanguage(table);
  scText(table, kIndonesian);  // a language switch keeps the pseudo-language
  ASSERT_TRUE(table.pseudo());
  int texts = 0;
  for (int group = 0; group < 20; ++group)
    for (int index = 0; index < 200; ++index) {
      if (!isTextDefined(group, index)) continue;
      SCOPED_TRACE(testing::Message() << "text[" << group << ", " << index << "]");
      const std::u32string english = codePoints(textIn(kEnglish, group, index));
      const std::u32string pseudo = codePoints(table.at(group, index));
      ASSERT_NE(pseudo, U"\uFFFD") << "not UTF-8: " << table.at(group, index);
      EXPECT_GE(pseudo.size() * 5, english.size() * 7);
      // No plain vowel is left: each became its accented form.
      EXPECT_EQ(pseudo.find_first_of(U"aeiouAEIOU"), std::u32string::npos);
      for (char32_t ch : pseudo) {
        if (ch == '\n') continue;
        EXPECT_TRUE(fonts.provides(Font::Small, ch) && fonts.provides(Font::Large, ch))
            << "U+" << std::hex << static_cast<unsigned>(ch);
      }
      ++texts;
    }
  EXPECT_GT(texts, 300);
}

}  // namespace
}  // namespace tw
