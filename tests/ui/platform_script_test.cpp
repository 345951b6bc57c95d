/*
 * Parses short scripts held in strings and checks what parseScript gives back, which is either a
 * list of events or an error with its line number. Good scripts show how a text line becomes one
 * event or two, with frame, kind, point and name, and how the list is ordered. Bad scripts must
 * leave that list empty. The rule for shot names is also checked directly, apart from the parser.
 */
#include <gtest/gtest.h>

#include "app/script.h"

namespace tw {
namespace {

using Kind = ScriptEvent::Kind;

TEST(Script, ReadsEveryEventAndSkipsCommentsAndBlankLines) {
  const ParsedScript s = parseScript(
      "# a run\n"
      "\n"
      "  # indented comment\n"
      "0 shot start\n"
      "10 tap 480 320.5\n"
      "20 press 1 2\n"
      "21 release -3 4\n"
      "30 key back\r\n"
      "35 describe /tmp/x/now.json\n"
      "40 end\n");
  ASSERT_TRUE(s.ok()) << s.error;
  // Seven event lines give eight events, because the tap fills indexes 1 and 2; the comments and
  // the blank line add none.
  ASSERT_EQ(s.events.size(), 8u);
  EXPECT_EQ(s.events[0].kind, Kind::Shot);
  EXPECT_EQ(s.events[0].name, "start");
  // A tap presses at its frame and releases on the next, at the same point.
  EXPECT_EQ(s.events[1].kind, Kind::Press);
  EXPECT_EQ(s.events[1].frame, 10);
  EXPECT_EQ(s.events[2].kind, Kind::Release);
  EXPECT_EQ(s.events[2].frame, 11);
  EXPECT_DOUBLE_EQ(s.events[2].at.x, 480);
  EXPECT_DOUBLE_EQ(s.events[2].at.y, 320.5);
  EXPECT_EQ(s.events[4].kind, Kind::Release);
  EXPECT_DOUBLE_EQ(s.events[4].at.x, -3);
  // The source line ends in a carriage return and a newline, so the return must not stick to the
  // word "back".
  EXPECT_EQ(s.events[5].kind, Kind::Back);
  EXPECT_EQ(s.events[6].kind, Kind::Describe);
  EXPECT_EQ(s.events[6].name, "/tmp/x/now.json");
  EXPECT_EQ(s.events[7].kind, Kind::End);
}

TEST(Script, ControlsByNameAndExpectations) {
  const ParsedScript s = parseScript(
      "1 tap @next\n"
      "3 press @type-2\n"
      "4 release @option-1\n"
      "5 expect screen workroom\n"
      "6 expect visible @news-panel\n"
      "7 expect hidden @warning\n"
      "8 key quit\n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.events.size(), 8u);
  EXPECT_TRUE(s.events[0].byName);
  EXPECT_EQ(s.events[0].name, "next");
  EXPECT_FALSE(s.events[0].tapRelease);
  EXPECT_TRUE(s.events[1].tapRelease);  // released where it was pressed
  EXPECT_EQ(s.events[2].name, "type-2");
  EXPECT_EQ(s.events[3].kind, Kind::Release);
  EXPECT_FALSE(s.events[3].tapRelease);
  EXPECT_EQ(s.events[4].kind, Kind::ExpectScreen);
  EXPECT_EQ(s.events[4].name, "workroom");
  // This is the line in the text, counted from 1, and not the frame, which is 5 here.
  EXPECT_EQ(s.events[4].line, 4);
  EXPECT_EQ(s.events[5].kind, Kind::ExpectVisible);
  EXPECT_EQ(s.events[5].name, "news-panel");
  EXPECT_EQ(s.events[6].kind, Kind::ExpectHidden);
  EXPECT_EQ(s.events[7].kind, Kind::Quit);
}

TEST(Script, EventsComeInFrameOrderKeepingTheOrderWithinAFrame) {
  // The key is written last but moves to the front for its frame 2. The tap gives a release at
  // frame 6, level with the shot, so the sort has to be stable.
  const ParsedScript s = parseScript("5 tap 1 1\n6 shot a\n2 key back\n");
  ASSERT_TRUE(s.ok());
  ASSERT_EQ(s.events.size(), 4u);
  EXPECT_EQ(s.events[0].kind, Kind::Back);
  EXPECT_EQ(s.events[1].kind, Kind::Press);
  EXPECT_EQ(s.events[2].kind, Kind::Release);  // the tap's release, listed first at frame 6
  EXPECT_EQ(s.events[3].kind, Kind::Shot);
}

TEST(Script, AMalformedLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
  };
  const Case cases[] = {
      {"tap 1 2"},
      {"-1 tap 1 2"},
      {"1.5 tap 1 2"},
      {"3"},
      {"3 tap 1"},
      {"3 tap 1 2 3"},
      {"3 tap x 2"},
      {"3 tap 1 nan"},
      {"3 press"},
      {"3 release 1"},
      {"3 key"},
      {"3 key esc"},
      {"3 key tab now"},
      {"3 wheel"},
      {"3 wheel left"},
      {"3 expect focused next"},
      {"3 shot"},
      {"3 shot ../up"},
      {"3 shot a/b"},
      {"3 shot .hidden"},
      {"3 shot a b"},
      {"3 describe"},
      {"3 describe a.json b.json"},
      {"3 end now"},
      {"3 jump 1 2"},
      {"3tap 1 2"},
      {"3 tap @"},
      {"3 tap next"},
      {"3 expect"},
      {"3 expect screen desk"},
      {"3 expect visible next"},
      {"3 expect shown @next"},
  };
  for (const Case& c : cases) {
    // The bad line comes fourth, and the comment and blank line before it count too. Good events
    // stand on both sides of it.
    const std::string text = std::string("# header\n0 shot ok\n\n") + c.line + "\n9 end\n";
    const ParsedScript s = parseScript(text);
    EXPECT_FALSE(s.ok()) << c.line;
    EXPECT_EQ(s.errorLine, 4) << c.line;
    EXPECT_FALSE(s.error.empty()) << c.line;
    // The good shot before the bad line is dropped as well, so a failed parse hands over no
    // partial script.
    EXPECT_TRUE(s.events.empty()) << c.line;
  }
}

TEST(Script, ShotNamesStayInsideTheShotsFolder) {
  // A dot within a name is accepted, while the leading dot of "shot .hidden" above is refused.
  EXPECT_TRUE(isSafeShotName("title-en_2.x"));
  EXPECT_FALSE(isSafeShotName(""));
  EXPECT_FALSE(isSafeShotName(".."));
  EXPECT_FALSE(isSafeShotName("a/b"));
  EXPECT_FALSE(isSafeShotName("a\\b"));
  EXPECT_FALSE(isSafeShotName(std::string(201, 'a')));
}

}  // namespace
}  // namespace tw
