/*
 * Pairs a starting state with a short input script, so that one loop can open each case in its own
 * headless game, run the script and check what is then on screen. The starting states come in
 * layers: each helper takes the options of the one below and wraps their `prepare` in a longer
 * one, so set-up runs from the innermost layer outwards. The scripts count frames from the start
 * of the run and name controls by their script names, so renaming a control or slowing a panel's
 * opening can break a case here.
 */
#pragma once
// The states that bring every screen's controls and panels into view, for
// the tests that hold a rule over all of them.
#include <string>
#include <vector>

#include "screens_support.h"
#include "storage/savegame.h"

namespace tw::test {

// A campaign of `party` in week 3, the tutorial off, with a saved copy for
// the continue control's label.
inline HeadlessGameOptions campaignAt(ScreenId screen, int party = 3, int language = kEnglish) {
  HeadlessGameOptions o = campaignStage(screen, {.choices = {party, 4, 7}, .language = language});
  // Taken out by value before `o.prepare` is replaced: the new function must call the old one, not
  // itself, and outlives this local `o`.
  const auto prepare = o.prepare;
  o.prepare = [prepare](GameContext& g) {
    prepare(g);
    // Saved last, since the campaign is only built by the `prepare` call above.
    scSavegame(g.campaign, g.storageDir);
  };
  return o;
}

// The same, the tutorial on.
inline HeadlessGameOptions tutorialAt(ScreenId screen) {
  HeadlessGameOptions o = campaignAt(screen);
  const auto prepare = o.prepare;
  o.prepare = [prepare](GameContext& g) {
    prepare(g);
    // Must follow `prepare`, which writes the stage's default of 0 into this setting.
    g.settings.tutorial = 1;
  };
  return o;
}

struct StateCase {
  // Not owned, so give it a string literal; it names the failing case in the test's trace.
  const char* label;
  HeadlessGameOptions options;
  std::string script;  // brings the controls into view
};

inline std::vector<StateCase> statesWithEveryControl() {
  // Waits must outlast what they wait for: the count's verdict and its leaderboard control come at
  // frame 315, so those scripts tap at 400; the tutorial starts after 20 frames, so its script
  // ends at 40.
  return {
      {"title, settings open", startingAt(ScreenId::home), "0 tap @settings\n20 end\n"},
      {"title, credits open", startingAt(ScreenId::home), "0 tap @credits\n12 end\n"},
      {"title, leaderboard view", startingAt(ScreenId::home), "0 tap @leaderboard\n3 end\n"},
      {"game selection, saved week", campaignAt(ScreenId::selectgame), "6 end\n"},
      {"party", startingAt(ScreenId::selectparty), "2 end\n"},
      {"party chosen", startingAt(ScreenId::selectparty, 3), "0 tap @party-3\n32 end\n"},
      {"focus chosen", startingAt(ScreenId::selectfocus, 3), "0 tap @focus-20\n12 end\n"},
      {"manager chosen", startingAt(ScreenId::selectmanager, 3), "0 tap @manager-7\n12 end\n"},
      {"workroom", campaignAt(ScreenId::workroom), "2 end\n"},
      {"workroom, party info", campaignAt(ScreenId::workroom), "0 tap @party-info\n12 end\n"},
      {"workroom, news", campaignAt(ScreenId::workroom), "0 tap @news\n12 end\n"},
      {"workroom, survey question", campaignAt(ScreenId::workroom),
       "0 tap @survey\n12 tap @question-3\n16 end\n"},
      {"workroom, statistics", campaignAt(ScreenId::workroom), "0 tap @statistics\n12 end\n"},
      {"workroom, data", campaignAt(ScreenId::workroom), "0 tap @data\n12 end\n"},
      {"workroom, warning", campaignAt(ScreenId::workroom), "0 tap @next\n12 end\n"},
      {"workroom in Indonesian", campaignAt(ScreenId::workroom, 3, kIndonesian), "2 end\n"},
      {"planner", campaignAt(ScreenId::workroom), "0 tap @agenda\n14 end\n"},
      {"planner, a list open and a hint", campaignAt(ScreenId::workroom),
       "0 tap @agenda\n14 tap @category-1\n16 tap @option-3\n18 press @type-1\n19 release "
       "@type-1\n21 tap @option-3\n30 tap @level-1\n40 end\n"},
      {"planner, the last row's list", campaignAt(ScreenId::workroom),
       "0 tap @agenda\n14 tap @category-3\n18 end\n"},
      {"tutorial", tutorialAt(ScreenId::workroom), "40 end\n"},
      // The verdict's controls stay shown under the view.
      {"count, verdict and leaderboard view", campaignAt(ScreenId::count),
       "400 tap @leaderboard\n404 end\n"},
      {"debrief", campaignAt(ScreenId::count), "400 tap @debrief\n420 end\n"},
      {"count, verdict of party 1", campaignAt(ScreenId::count, 1), "400 end\n"},
      {"debrief", campaignAt(ScreenId::count), "400 tap @debrief\n404 end\n"},
  };
}

}  // namespace tw::test
