// The music kept rendered on each screen holds what the screen plays: the
// audio frees the rest, so a piece missing here would start late.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/music_kept.h"
#include "screens_support.h"

namespace tw {
namespace {

TEST(MusicKept, EachScreenKeepsWhatItPlays) {
  const std::pair<const char*, HeadlessGameOptions> screens[] = {
      {"splash", test::startingAt(ScreenId::splash)},
      {"title", test::startingAt(ScreenId::home)},
      {"game selection", test::startingAt(ScreenId::selectgame)},
      {"week opening", test::campaignStage(ScreenId::peralihan)},
      {"workroom", test::campaignStage(ScreenId::workroom)},
      {"week report", test::campaignStage(ScreenId::result, {.planned = true})},
      {"last week's report", test::campaignStage(ScreenId::result, {.week = 10, .planned = true})},
      {"count", test::finishedCampaign(ScreenId::count)},
      {"debrief", test::finishedCampaign(ScreenId::debrief)},
  };
  for (const auto& [name, options] : screens) {
    SCOPED_TRACE(name);
    HeadlessGame game(options);
    ASSERT_EQ(game.run(test::wait(30)), 0);
    const std::vector<synth::Sound> kept = musicKeptOn(game.screen(), game.campaign().cw);
    for (const Audio::Started& s : game.context().audio.started()) {
      if (!synth::isMusic(s.sound)) continue;
      EXPECT_NE(std::find(kept.begin(), kept.end(), s.sound), kept.end())
          << synth::soundName(s.sound);
    }
  }
}

}  // namespace
}  // namespace tw
