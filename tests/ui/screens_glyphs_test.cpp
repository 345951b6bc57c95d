// The browser build carries the two faces cut to the characters in
// web/glyphs.txt, and a character missing there draws nothing. The list is
// built afresh here from what the game can draw: every text of the table in
// both languages, the marks the code writes beside them, and printable
// ASCII (numbers as every formatting path writes them, players' names on
// the board); it must be web/glyphs.txt exactly. No other character may be
// written by the code itself, and the formatting paths write none outside
// the list.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "screens/election/debrief_rules.h"
#include "screens/leaderboard_overlay.h"
#include "screens/planner/agenda_rules.h"
#include "text/marks.h"
#include "text/presentation.h"
#include "text/text_table.h"

namespace tw {
namespace {

// The code points of UTF-8 text.
std::set<char32_t> codePoints(std::string_view text) {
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

std::string hex(char32_t c) {
  std::ostringstream out;
  out << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
  return out.str();
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::set<char32_t> drawableCharacters() {
  std::set<char32_t> all;
  for (char32_t c = 0x20; c < 0x7F; ++c) all.insert(c);
  for (int group = 0; group < 20; ++group)
    for (int index = 0; index < 400; ++index) {
      if (!isTextDefined(group, index)) continue;
      for (int language : {kIndonesian, kEnglish})
        for (char32_t c : codePoints(textIn(language, group, index))) all.insert(c);
    }
  for (std::string_view mark : marks::kAll)
    for (char32_t c : codePoints(mark)) all.insert(c);
  all.erase('\n');
  return all;
}

const std::filesystem::path kSource = TENWEEKS_SOURCE_DIR;

TEST(Glyphs, TheWebBuildsListIsWhatTheGameCanDraw) {
  const std::string file = readFile(kSource / "web" / "glyphs.txt");
  ASSERT_FALSE(file.empty()) << "web/glyphs.txt";
  std::set<char32_t> listed = codePoints(file);
  listed.erase('\n');
  const std::set<char32_t> drawable = drawableCharacters();
  for (char32_t c : drawable) EXPECT_TRUE(listed.count(c)) << hex(c) << " is missing";
  for (char32_t c : listed) EXPECT_TRUE(drawable.count(c)) << hex(c) << " is never drawn";
}

TEST(Glyphs, TheFormattingPathsWriteOnlyListedCharacters) {
  const std::set<char32_t> drawable = drawableCharacters();
  const std::string written[] = {
      scAddcomma(-1234567),       scAddcomma(4321.5),     signedThousands(-87'000),
      signedThousands(1'234'000), priceText(187'500'000), dayCountDate(46'000),
  };
  for (const std::string& s : written) {
    for (char32_t c : codePoints(s)) EXPECT_TRUE(drawable.count(c)) << hex(c) << " in " << s;
  }
  EXPECT_NE(signedThousands(-87'000).find(marks::kMinus), std::string::npos)
      << "a loss is written with the minus sign, which the list holds";
}

// "\\x80" to "\\xFF" in a line of code: a byte beyond ASCII written as an
// escape. (Looked for by hand: GCC 12's <regex> trips its own
// maybe-uninitialized warning in the sanitizer build.)
bool holdsHighByteEscape(const std::string& code) {
  const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = code.find("\\x"); at != std::string::npos; at = code.find("\\x", at + 1)) {
    if (at + 3 >= code.size()) break;
    const char high = static_cast<char>(std::toupper(static_cast<unsigned char>(code[at + 2])));
    if (std::string_view("89ABCDEF").find(high) != std::string_view::npos && isHex(code[at + 3]))
      return true;
  }
  return false;
}

TEST(Glyphs, TheCodeWritesNoCharacterBeyondASCIIOutsideTheMarks) {
  // A string in the code with a character beyond ASCII (raw or escaped)
  // would escape the list: those live in text/marks.h or in po/.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    // The marks themselves, and the tests' pseudo-language (a command-line
    // language of the desktop build, never the page's).
    const auto name = entry.path().filename();
    if (name == "marks.h" || name == "pseudo_text.cpp") continue;
    std::istringstream lines(readFile(entry.path()));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      const std::size_t comment = line.find("//");
      const std::string code = line.substr(0, comment);
      if (code.find('"') == std::string::npos) continue;
      const bool raw = std::any_of(code.begin(), code.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      EXPECT_FALSE(raw || holdsHighByteEscape(code))
          << entry.path().lexically_relative(kSource).string() << ":" << number << ": " << line;
    }
  }
}

}  // namespace
}  // namespace tw
