// The committed whole-campaign scripts: each plays from the title through
// ten weeks, voting and the count back to the title by named controls, with a
// shot of every screen and panel it passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screens_support.h"
#include "sim/core/campaign.h"
#include "sim/core/flow.h"

namespace tw {
namespace {

std::string committedScript(const std::string& name) {
  std::ifstream in(std::string(TENWEEKS_UI_TEST_DIR) + "/scripts/" + name);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The names of the script's "<frame> shot <name>" lines.
std::vector<std::string> shotNames(const std::string& script) {
  std::vector<std::string> names;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string frame, event, name;
    if (words >> frame >> event >> name && frame[0] != '#' && event == "shot")
      names.push_back(name);
  }
  return names;
}

// A slot the script planned by hand: its code and the party it aims at.
struct HandPick {
  int week, row, code, target;
};

struct CampaignScript {
  const char* file;
  int party;
  std::vector<HandPick> picks;
};

class CommittedCampaign : public ::testing::TestWithParam<CampaignScript> {};

TEST_P(CommittedCampaign, PlaysTenWeeksToTheCountAndBackToTheTitle) {
  const CampaignScript& s = GetParam();
  const std::string script = committedScript(s.file);
  ASSERT_FALSE(script.empty());
  HeadlessGameOptions o;
  o.seed = 5;
  HeadlessGame game(o);
  ASSERT_EQ(game.run(script), 0) << game.error();
  EXPECT_EQ(game.screen(), ScreenId::home);
  EXPECT_EQ(game.settings().tutorial, 0) << "ended, or switched off on the title";

  const std::vector<std::string> shots = shotNames(script);
  EXPECT_EQ(std::set<std::string>(shots.begin(), shots.end()).size(), shots.size())
      << "every shot has a name of its own";
  for (const std::string& shot : shots) {
    const auto file = std::filesystem::path(game.dataDir()) / (shot + ".png");
    EXPECT_TRUE(std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 0)
        << shot;
  }

  // Every week ran a plan the next control accepted, whoever made it.
  const Campaign& c = game.campaign();
  ASSERT_EQ(c.selparty, s.party);
  for (int week = 1; week <= kWeeks; ++week) {
    std::set<int> codes;
    const int first = firstSlotOfWeek(c, week);
    for (int slot = first; slot < first + slotsInWeek(c, week); ++slot) {
      EXPECT_TRUE(isActionCode(c.agenda[s.party][slot])) << "week " << week << " slot " << slot;
      EXPECT_NE(c.flagenda[s.party][slot], kFlagUnresolved) << "week " << week << " slot " << slot;
      codes.insert(c.agenda[s.party][slot]);
    }
    EXPECT_EQ(static_cast<int>(codes.size()), slotsInWeek(c, week)) << "week " << week;
  }
  for (const HandPick& pick : s.picks) {
    const int slot = firstSlotOfWeek(c, pick.week) + pick.row - 1;
    EXPECT_EQ(c.agenda[s.party][slot], pick.code) << "week " << pick.week << " row " << pick.row;
    EXPECT_EQ(c.targetparty[s.party][slot], pick.target)
        << "week " << pick.week << " row " << pick.row;
  }
}

// The rows picked through the lists: week 1 on the tutorial's planning page
// aimed at the love party, week 2 at the flower party, week 3 at the love
// party, week 10's eight rows at the flower party.
const std::vector<HandPick> kTutorialCampaignPicks = {
    {1, 1, 27, 3},  {1, 2, 7, 3},   {1, 3, 45, 3},                  // debate, social media, cadres
    {2, 1, 33, 2},  {2, 2, 13, 2},  {2, 3, 9, 2},   {2, 4, 57, 2},  // black campaign .. from cadres
    {3, 1, 48, 3},  {3, 2, 19, 3},  {3, 3, 3, 3},   {3, 4, 60, 3},  {10, 1, 0, 2},  {10, 2, 4, 2},
    {10, 3, 12, 2}, {10, 4, 28, 2}, {10, 5, 30, 2}, {10, 6, 51, 2}, {10, 7, 58, 2}, {10, 8, 63, 2},
};

INSTANTIATE_TEST_SUITE_P(Scripts, CommittedCampaign,
                         ::testing::Values(CampaignScript{"campaign_tutorial_by_hand.txt", 1,
                                                          kTutorialCampaignPicks},
                                           CampaignScript{"campaign_managers_choice.txt", 3, {}}),
                         [](const ::testing::TestParamInfo<CampaignScript>& info) {
                           return info.index == 0 ? std::string("TutorialByHand")
                                                  : std::string("ManagersChoice");
                         });

}  // namespace
}  // namespace tw
