// Script names of the screens before the campaign: every object that takes
// touches has one, well formed and unique on its screen, and a script can
// find each control by its name and tap it there.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <vector>

#include "screens_support.h"

namespace tw {
namespace {

// Lower case letters and digits in words joined by single hyphens.
bool wellFormed(const std::string& name) {
  if (name.empty() || name.front() == '-' || name.back() == '-') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == '-' ? name[i + 1] == '-' : !(std::islower(c) || std::isdigit(c))) return false;
  }
  return true;
}

std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(stem + "-" + std::to_string(i));
  return names;
}

std::vector<std::string> plus(std::vector<std::string> names, std::vector<std::string> more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

struct ScreenCase {
  const char* label;
  ScreenId screen;
  std::string setup;               // brings the controls into view
  std::vector<std::string> names;  // the controls then shown
};

TEST(ScriptNames, EveryControlHasAUniqueNameAndScriptsReachItByName) {
  const ScreenCase cases[] = {
      {"title, settings open",
       ScreenId::home,
       "0 tap @settings\n20 end\n",
       {"play", "settings", "sound", "language", "tutorial", "credits", "leaderboard"}},
      {"title, credits open", ScreenId::home, "0 tap @credits\n12 end\n", {"credits-panel"}},
      {"title, leaderboard view",
       ScreenId::home,
       "0 tap @leaderboard\n3 end\n",
       {"leaderboard-view"}},
      {"game selection", ScreenId::selectgame, "2 end\n", {"back", "new-game", "continue"}},
      {"party", ScreenId::selectparty, "2 end\n", {"back", "party-1", "party-2", "party-3"}},
      {"party chosen", ScreenId::selectparty, "0 tap @party-2\n30 end\n", {"party-panel", "next"}},
      {"focus", ScreenId::selectfocus, "0 tap @focus-1\n12 end\n",
       plus({"back", "next"}, numbered("focus", 20))},
      {"manager", ScreenId::selectmanager, "12 end\n",
       plus({"back", "next"}, numbered("manager", 16))},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessGame game(test::startingAt(c.screen));
    ASSERT_EQ(game.run(c.setup), 0) << game.error();
    ASSERT_EQ(game.screen(), c.screen);
    const Screen& screen = *game.app().screen();

    std::set<std::string> seen;
    for (const Object* o : screen.objects()) {
      if (o->hitArea.empty()) continue;
      EXPECT_TRUE(wellFormed(o->name)) << '"' << o->name << '"';
      EXPECT_TRUE(seen.insert(o->name).second) << o->name << " twice";
    }

    std::string expectations;
    for (const std::string& name : c.names) {
      expectations += "0 expect visible @" + name + "\n";
      // A tap by name lands on the control itself, not on one lying over it.
      const Object* control = screen.findVisible(name);
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(screen.objectAt(control->shownArea().centre()), control) << name;
    }
    EXPECT_EQ(game.run(expectations + "0 end\n"), 0) << game.error();
  }
}

}  // namespace
}  // namespace tw
