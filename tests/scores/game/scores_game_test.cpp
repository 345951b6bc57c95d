// Ranked campaigns through the game's screens against the scores service:
// the game's count is the service's score, a service restarted within
// seconds is waited for, a connection lost for longer resumes at its week
// with nothing resolved twice, and a service out of reach is said plainly
// with the unranked game still offered.
#include "app/headless_game.h"
#include "campaign_scripts.h"
#include "harness.h"
#include "text/text_keys.h"

namespace tw::scores::test {
namespace {

using tw::test::anywhere;
using tw::test::CampaignKind;
using tw::test::countScript;
using tw::test::setUpScript;
using tw::test::weekScript;

// The campaign's kept steps on the service, by the credentials the game keeps.
ranked::Reply campaignOf(const std::string& url, const Credentials& who) {
  ScoresClient client(url);
  return client.campaign(who);
}

Credentials credentialsIn(const std::string& dataDir) {
  const Json j = Json::parse(readText(dataDir + "/ranked_campaign.json"), nullptr, false);
  if (!j.is_object()) return {};
  return {j.value("id", ""), j.value("token", "")};
}

TEST(RankedGame, ACampaignThroughTheScreensEndsWithTheServicesScoreOnTheBoard) {
  ServiceProcess service;
  HeadlessGameOptions o;
  o.scoresUrl = service.url();
  o.playerName = "Layar";
  HeadlessGame game(o);
  ASSERT_EQ(game.run(setUpScript(2, 4, 12, CampaignKind::ranked)), 0) << game.error();
  const Credentials who = credentialsIn(game.dataDir());
  ASSERT_FALSE(who.id.empty());
  // The game keeps the token for itself alone.
  struct stat st {};
  ASSERT_EQ(stat((game.dataDir() + "/ranked_campaign.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
  for (int w = 1; w <= kWeeks; ++w)
    ASSERT_EQ(game.run(weekScript()), 0) << "week " << w << game.error();
  ASSERT_EQ(game.run("0 expect screen voting\n0 tap " + anywhere() +
                     "\n5 expect screen count\n330 tap @leaderboard\n335 expect visible "
                     "@global-board\n336 end\n"),
            0)
      << game.error();

  const ranked::Reply log = campaignOf(service.url(), who);
  ASSERT_TRUE(log.ok());
  ASSERT_TRUE(log.body["finished"].get<bool>());
  EXPECT_EQ(log.body["score"].get<long long>(), ranked::scoreOf(game.campaign()));
  const ranked::BoardView* board = game.context().ranked->board();
  ASSERT_NE(board, nullptr);
  EXPECT_GE(board->rank, 1);
  // The unranked saved campaign was never written by the ranked one.
  EXPECT_FALSE(std::filesystem::exists(game.dataDir() + "/savegame.ini"));
}

// Plays the weeks from `week` to the end and the count.
void playToTheCountFrom(HeadlessGame& game, int week) {
  for (int w = week; w <= kWeeks; ++w)
    ASSERT_EQ(game.run(weekScript()), 0) << "week " << w << game.error();
  ASSERT_EQ(game.run(countScript()), 0);
}

// The campaign kept on the service: every step once, and the game's own tally as its score.
void expectKeptOnceWithTheGamesScore(HeadlessGame& game, const std::string& url,
                                     const Credentials& who) {
  const ranked::Reply log = campaignOf(url, who);
  ASSERT_TRUE(log.ok());
  EXPECT_EQ(log.body["steps"].size(), 21u);
  EXPECT_EQ(log.body["score"].get<long long>(), ranked::scoreOf(game.campaign()));
}

TEST(RankedGame, AServiceRestartedWithinSecondsIsWaitedForWithReconnectingOnScreen) {
  auto service = std::make_unique<ServiceProcess>();
  const std::string url = service->url();
  HeadlessGameOptions o;
  o.scoresUrl = url;
  o.playerName = "Sabar";
  HeadlessGame game(o);
  ASSERT_EQ(game.run(setUpScript(3, 2, 7, CampaignKind::ranked)), 0) << game.error();
  for (int w = 1; w <= 2; ++w) ASSERT_EQ(game.run(weekScript()), 0) << game.error();
  const Credentials who = credentialsIn(game.dataDir());
  // Week 3 planned, then the service goes down as the player taps Next.
  ASSERT_EQ(game.run("0 expect screen peralihan\n0 tap " + anywhere() +
                     "\n5 expect screen workroom\n5 tap @agenda\n20 tap @managers-choice\n"
                     "25 tap @close\n40 end\n"),
            0)
      << game.error();
  service->stop(SIGKILL);
  // Frame by frame until the week's resolution is asked (and unanswered):
  // a run settles what is asked only at the start of its frames.
  ASSERT_EQ(game.run("0 tap @next\n1 end\n"), 0) << game.error();
  for (int frame = 0; frame < 30 && !game.context().ranked->waiting(); ++frame)
    ASSERT_EQ(game.run("0 end\n"), 0) << game.error();
  ASSERT_TRUE(game.context().ranked->waiting());
  const auto t0 = std::chrono::steady_clock::now();
  while (!game.context().ranked->reconnecting() && std::chrono::steady_clock::now() - t0 < 5s)
    std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(game.context().ranked->reconnecting());
  EXPECT_EQ(game.app().waitingNote(), game.context().text.at(key::kScoresReconnecting));
  EXPECT_EQ(game.app().message(), "");
  // Back two seconds later on the same port: the week goes on where it was.
  std::this_thread::sleep_for(2s);
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  service = std::make_unique<ServiceProcess>(port);
  ASSERT_EQ(game.run("1 expect screen result\n15 tap " + anywhere() + "\n20 tap " + anywhere() +
                     "\n25 expect screen peralihan\n26 end\n"),
            0)
      << game.error();
  EXPECT_EQ(game.app().message(), "");
  EXPECT_EQ(game.app().waitingNote(), "");
  playToTheCountFrom(game, 4);
  expectKeptOnceWithTheGamesScore(game, url, who);
}

TEST(RankedGame, AServiceGoneLongerThanTheWindowResumesAtItsWeekAndNothingIsResolvedTwice) {
  auto service = std::make_unique<ServiceProcess>();
  const std::string url = service->url();
  HeadlessGameOptions o;
  o.scoresUrl = url;
  o.playerName = "Putus";
  // The game asks a lost service again for 30 s; a shorter window here.
  o.reconnectSeconds = 1;
  HeadlessGame game(o);
  ASSERT_EQ(game.run(setUpScript(1, 9, 5, CampaignKind::ranked)), 0) << game.error();
  for (int w = 1; w <= 3; ++w) ASSERT_EQ(game.run(weekScript()), 0) << game.error();
  const Credentials who = credentialsIn(game.dataDir());

  // The service goes away between week 3's report and week 4's workroom.
  service->stop(SIGKILL);
  ASSERT_EQ(game.run("0 expect screen peralihan\n0 tap " + anywhere() + "\n5 end\n"), 0)
      << game.error();
  EXPECT_EQ(game.screen(), ScreenId::selectgame);
  EXPECT_EQ(game.app().message(), game.context().text.at(key::kScoresLost));
  EXPECT_EQ(game.context().ranked->resumableWeek(), 4);

  // Back again on the same port: the ranked control resumes week 4.
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  service = std::make_unique<ServiceProcess>(port);
  ASSERT_EQ(
      game.run("0 tap " + anywhere() + "\n10 tap @ranked\n30 expect screen peralihan\n31 end\n"), 0)
      << game.error();
  EXPECT_EQ(game.campaign().cw, 4);
  playToTheCountFrom(game, 4);
  expectKeptOnceWithTheGamesScore(game, url, who);
}

TEST(RankedGame, AServiceOutOfReachIsSaidPlainlyAndTheUnrankedGameStaysOffered) {
  HeadlessGameOptions o;
  o.scoresUrl = "http://127.0.0.1:9";  // nothing listens there
  HeadlessGame game(o);
  ASSERT_EQ(game.run("250 tap @play\n300 expect screen selectgame\n300 tap @ranked\n310 end\n"), 0)
      << game.error();
  EXPECT_EQ(game.screen(), ScreenId::selectgame);
  EXPECT_EQ(game.app().message(), game.context().text.at(key::kScoresUnreachable));
  ASSERT_EQ(game.run("0 tap " + anywhere() +
                     "\n10 tap @new-game\n40 expect screen selectparty\n41 end\n"),
            0)
      << game.error();
  EXPECT_FALSE(game.context().ranked->playing());
}

}  // namespace
}  // namespace tw::scores::test
