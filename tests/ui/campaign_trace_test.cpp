// A whole campaign played through the screens, the manager's choice planning
// every week, is the simulator's campaign of the same seed and choices: the
// same draws in the same order, the same JSON lines, the same final count.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/headless_game.h"
#include "campaign_scripts.h"
#include "screens/election/debrief_screen.h"
#include "shared_folder.h"
#include "sim/core/autoplay.h"
#include "sim/polls/polls.h"
#include "trace/draw_log.h"
#include "trace/json_report.h"

namespace tw {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
  return out;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Where two records part: "" when they agree, else the first line that
// differs, from a little before the first character that does.
std::string firstDifference(const std::string& game, const std::string& sim) {
  const auto g = lines(game), s = lines(sim);
  for (std::size_t i = 0; i < std::max(g.size(), s.size()); ++i) {
    const std::string a = i < g.size() ? g[i] : "(the end)";
    const std::string b = i < s.size() ? s[i] : "(the end)";
    if (a == b) continue;
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at > 40 ? at - 40 : 0;
    return "line " + std::to_string(i + 1) + ", from character " + std::to_string(from + 1) +
           ":\n  game      " + a.substr(from, 100) + "\n  simulator " + b.substr(from, 100);
  }
  return "";
}

struct SimulatorRecord {
  std::string draws;
  std::string json;
  std::unique_ptr<Campaign> campaign = std::make_unique<Campaign>();
  std::unique_ptr<CampaignLedger> ledger = std::make_unique<CampaignLedger>();
  AutoplayResult result;
};

// What tenweeks-sim --campaigns 1 --draws --json writes for this seed and these choices.
SimulatorRecord simulate(std::uint64_t seed, const AutoplayChoices& choices) {
  SimulatorRecord rec;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> draws(std::tmpfile(), std::fclose),
      json(std::tmpfile(), std::fclose);
  GameRandom generator(seed);
  trace::RecordingRandom recorder(generator, draws.get());
  trace::JsonReport report(json.get(), rec.ledger.get());
  rec.result = autoplayCampaign(*rec.campaign, recorder, choices, &report, rec.ledger.get());
  rec.draws = contents(draws.get());
  rec.json = contents(json.get());
  return rec;
}

using test::countScript;
using test::setUpScript;
using test::weekScript;

TEST(CampaignTrace, AWholeCampaignThroughTheScreensIsTheSimulatorsCampaign) {
  constexpr std::uint64_t kSeed = 11;
  const AutoplayChoices choices{2, 4, 12};
  const SimulatorRecord sim = simulate(kSeed, choices);
  ASSERT_EQ(sim.result.weeksRunWithRepeatedCode, 0);  // every week ran a plan the game accepts

  test::SharedFolder records;
  ASSERT_FALSE(records.path.empty());
  HeadlessGameOptions o;
  o.seed = kSeed;
  o.drawsFile = records.path + "/draws.txt";
  o.jsonFile = records.path + "/campaign.json";
  {
    HeadlessGame game(o);
    ASSERT_EQ(game.run(setUpScript(choices.party, choices.focus, choices.manager)), 0)
        << game.error();
    for (int week = 1; week <= kWeeks; ++week)
      ASSERT_EQ(game.run(weekScript()), 0) << "week " << week << ": " << game.error();
    ASSERT_EQ(game.run(countScript()), 0) << game.error();

    const Campaign& c = game.campaign();
    EXPECT_EQ(c.voterAall, sim.campaign->voterAall);
    EXPECT_EQ(c.voterBall, sim.campaign->voterBall);
    EXPECT_EQ(c.voterCall, sim.campaign->voterCall);
    EXPECT_EQ(c.kondisi, sim.campaign->kondisi);
    EXPECT_EQ(verdictEntry(c), sim.result.verdict);

    // Its debrief tells the story the simulator's ledger tells.
    ASSERT_EQ(game.run("320 tap @debrief\n325 expect screen debrief\n326 end\n"), 0)
        << game.error();
    const Debrief told = dynamic_cast<DebriefScreen&>(*game.app().screen()).debrief();
    const Debrief simulated = debriefOf(*sim.campaign, *sim.ledger, game.context().text);
    ASSERT_EQ(told.gains.size(), simulated.gains.size());
    ASSERT_FALSE(told.gains.empty());
    for (std::size_t i = 0; i < told.gains.size(); ++i)
      EXPECT_EQ(told.gains[i].words, simulated.gains[i].words);
    ASSERT_EQ(told.losses.size(), simulated.losses.size());
    for (std::size_t i = 0; i < told.losses.size(); ++i)
      EXPECT_EQ(told.losses[i].words, simulated.losses[i].words);
    EXPECT_EQ(told.closing, simulated.closing);
  }  // the game closes its records

  const std::string draws = readFile(o.drawsFile), json = readFile(o.jsonFile);
  EXPECT_EQ(firstDifference(draws, sim.draws), "");
  // The set-up, ten weeks and the final count, line for line, each but the
  // count followed by the lines of its causes.
  int causes = 0;
  for (const std::string& line : lines(json)) causes += line.rfind("{\"ledger\":", 0) == 0;
  EXPECT_EQ(lines(json).size() - causes, 12u);
  EXPECT_EQ(causes, kParties + kSlots * kParties + kWeeks);
  EXPECT_EQ(firstDifference(json, sim.json), "");
}

TEST(CampaignTrace, TheCountWritesItsFinalLineOnceHoweverOftenTheDebriefReturnsToIt) {
  constexpr std::uint64_t kSeed = 5;
  const AutoplayChoices choices{3, 7, 16};
  const SimulatorRecord sim = simulate(kSeed, choices);
  test::SharedFolder records;
  ASSERT_FALSE(records.path.empty());
  HeadlessGameOptions o;
  o.seed = kSeed;
  o.jsonFile = records.path + "/campaign.json";
  o.start = ScreenId::count;
  // The campaign played before the count, past the record: only the count writes.
  o.prepare = [choices](GameContext& g) {
    autoplayCampaign(g.campaign, g.random, choices, nullptr, &g.ledger);
  };
  {
    HeadlessGame game(o);
    ASSERT_EQ(game.run("320 tap @debrief\n325 expect screen debrief\n330 tap @back\n"
                       "335 expect screen count\n340 tap @debrief\n345 expect screen debrief\n"
                       "350 key back\n355 expect screen count\n356 end\n"),
              0)
        << game.error();
  }
  const std::vector<std::string> written = lines(readFile(o.jsonFile));
  ASSERT_EQ(written.size(), 1u) << readFile(o.jsonFile);
  EXPECT_EQ(written[0].rfind("{\"final\":", 0), 0u) << written[0];
  EXPECT_EQ(written[0], lines(sim.json).back());
}

}  // namespace
}  // namespace tw
