// The scores service against its database: a ranked campaign played to the
// end, the refusals that change nothing, and the leaderboard's ranks.
#include "harness.h"

namespace tw::scores::test {
namespace {

class ScoresService : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { service_ = new ServiceProcess(); }
  static void TearDownTestSuite() {
    delete service_;
    service_ = nullptr;
  }
  static const std::string& url() { return service_->url(); }
  static ServiceProcess* service_;
};
ServiceProcess* ScoresService::service_ = nullptr;

TEST_F(ScoresService, ARankedCampaignEndsWithTheSameTallyOnBothSidesAndOnTheBoard) {
  Player player(url(), "Sari Dewi");
  ASSERT_TRUE(player.create());
  ASSERT_TRUE(player.play({2, 4, 12}, 2)) << player.failure;
  const long long mine = ranked::scoreOf(player.c);
  EXPECT_GT(mine, 0);
  EXPECT_EQ(player.serviceScore, mine);

  const ranked::Reply log = player.client().campaign(player.who);
  ASSERT_TRUE(log.ok());
  EXPECT_TRUE(log.body["finished"].get<bool>());
  EXPECT_EQ(log.body["score"].get<long long>(), mine);
  EXPECT_EQ(log.body["steps"].size(), 21u);

  // The kept steps rebuild the same campaign.
  std::string error;
  const auto steps = ranked::stepsOf(log, error);
  ASSERT_TRUE(steps) << error;
  Campaign rebuilt;
  ranked::rebuild(rebuilt, *steps);
  EXPECT_EQ(rebuilt.mytotalvote, player.c.mytotalvote);

  const ranked::Reply board = player.client().leaderboard(ranked::kBoardId, 10, player.who.id);
  ASSERT_TRUE(board.ok()) << board.error;
  const auto view = ranked::boardFromJson(board.body, error);
  ASSERT_TRUE(view) << error;
  ASSERT_GE(view->rank, 1);
  bool found = false;
  for (const ranked::BoardEntry& e : view->around)
    if (e.mine) {
      found = true;
      EXPECT_EQ(e.name, "Sari Dewi");
      EXPECT_EQ(e.score, mine);
      EXPECT_EQ(e.rank, view->rank);
    }
  EXPECT_TRUE(found);

  // A finished campaign takes no further step.
  EXPECT_EQ(player.client().workroom(player.who, 10).status, 409);
  EXPECT_EQ(player.client().plan(player.who, 10, ranked::planOfWeek(player.c)).status, 409);
}

TEST_F(ScoresService, RefusalsChangeNothing) {
  Player a(url(), "Budi");
  ASSERT_TRUE(a.create());
  Player other(url(), "Other");
  ASSERT_TRUE(other.create());
  ScoresClient& client = a.client();
  const Credentials& who = a.who;
  ASSERT_TRUE(ranked::takeStep(client, who, StepKind::setup, 0, {1, 7, 3}).ok);
  // Week 1 resolved, week 2's workroom open.
  std::string error;
  {
    const auto steps = ranked::stepsOf(client.campaign(who), error);
    ranked::rebuild(a.c, *steps);
  }
  ASSERT_TRUE(a.playWeek(1)) << a.failure;
  a.c.cw = 2;
  {
    const ranked::KeptStep k = ranked::takeStep(client, who, StepKind::workroom, 2);
    ASSERT_TRUE(k.ok);
    ranked::DrawReplay replay(k.draws);
    enterWorkroom(a.c, replay);
    GameRandom local(5);  // any legal plan will do
    pressUntilAccepted(a.c, local);
  }
  const ranked::WeekPlan legal = ranked::planOfWeek(a.c);
  ASSERT_EQ(ranked::checkPlan(a.c, legal), "");
  ranked::WeekPlan repeated = legal;
  repeated[1].code = repeated[0].code;
  ranked::WeekPlan hijack = legal;
  hijack[0].code = kNoCode;
  ranked::WeekPlan ownTarget = legal;
  ownTarget[0].target = 1;
  ranked::WeekPlan short_ = legal;
  short_.pop_back();
  const std::string weekPath = "/v1/campaigns/" + who.id + "/weeks/2/plan";
  const std::string legalBody = ranked::toJson(legal).dump();

  const auto kept = [&] {
    const ranked::Reply r = client.campaign(who);
    return r.body["steps"].dump();
  };
  const std::string before = kept();
  struct Case {
    const char* what;
    std::function<ranked::Reply()> request;
    int status;
  };
  const Case cases[] = {
      {"a forged plan: a code twice", [&] { return client.plan(who, 2, repeated); }, 422},
      {"a forged plan: the missing level", [&] { return client.plan(who, 2, hijack); }, 422},
      {"a forged plan: aimed at itself", [&] { return client.plan(who, 2, ownTarget); }, 422},
      {"a forged plan: a slot short", [&] { return client.plan(who, 2, short_); }, 422},
      {"a replayed week", [&] { return client.plan(who, 1, legal); }, 409},
      {"a skipped week", [&] { return client.plan(who, 3, legal); }, 409},
      {"a skipped workroom", [&] { return client.workroom(who, 3); }, 409},
      {"the open workroom again", [&] { return client.workroom(who, 2); }, 409},
      {"the set-up again",
       [&] {
         return client.setup(who, {2, 2, 2});
       },
       409},
      {"a plan for another campaign",
       [&] {
         return client.plan({other.who.id, who.token}, 2, legal);
       },
       403},
      {"no token",
       [&] {
         return client.plan({who.id, ""}, 2, legal);
       },
       403},
      {"a campaign that does not exist",
       [&] {
         return client.plan({std::string(32, 'f'), who.token}, 2, legal);
       },
       404},
      {"an oversized body",
       [&] { return client.postRaw(weekPath, who.token, legalBody + std::string(20000, ' ')); },
       413},
      {"malformed JSON", [&] { return client.postRaw(weekPath, who.token, "{\"plan\": [{"); }, 400},
      {"JSON of another shape", [&] { return client.postRaw(weekPath, who.token, "[1, 2]"); }, 400},
      {"a target past the parties",
       [&] {
         return client.press(who, 2, {0, 4, 0, 0});
       },
       400},
      {"a hint for last week's slot", [&] { return client.hint(who, 2, 1, 30, 0); }, 422},
      // A week outside the campaign's ten is no step at all, not one out of turn.
      {"a plan for week 0", [&] { return client.plan(who, 0, legal); }, 404},
      {"a plan for week 11", [&] { return client.plan(who, 11, legal); }, 404},
      {"the workroom of week 0", [&] { return client.workroom(who, 0); }, 404},
      {"the workroom of week 11", [&] { return client.workroom(who, 11); }, 404},
      {"a press in week 11",
       [&] {
         return client.press(who, 11, {0, 2, 2, 2});
       },
       404},
      {"a hint in week 0", [&] { return client.hint(who, 0, 1, 30, 2); }, 404},
  };
  for (const Case& c : cases) {
    const ranked::Reply r = c.request();
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.error;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
  EXPECT_EQ(kept(), before);
  // The other campaign was not touched either.
  EXPECT_EQ(client.campaign(other.who).body["steps"].size(), 0u);
  // And the legal plan still goes through, once.
  EXPECT_EQ(client.plan(who, 2, legal).status, 200);
  EXPECT_EQ(client.plan(who, 2, legal).status, 409);
}

TEST_F(ScoresService, NamesAreValidatedAndStoredAsGiven) {
  ScoresClient client(url());
  EXPECT_EQ(client.createCampaign("  Ayu  ").status, 201);
  EXPECT_EQ(client.createCampaign("").status, 422);
  EXPECT_EQ(client.createCampaign(std::string(25, 'x')).status, 422);
  EXPECT_EQ(client.createCampaign("a\nb").status, 422);
  // Invisible characters alone are no name on a board.
  EXPECT_EQ(client.createCampaign("\u200b\u200b\u200b").status, 422);
  EXPECT_EQ(client.createCampaign("\ufeff").status, 422);
  EXPECT_EQ(client.createCampaign(" - ").status, 422);
  EXPECT_EQ(client.postRaw("/v1/campaigns", "", R"({"name": 7})").status, 400);
  // A name that looks like SQL is only a name.
  const ranked::Reply r = client.createCampaign("'; DROP TABLE scores;--");
  ASSERT_EQ(r.status, 201);
  const Credentials who{r.body["id"].get<std::string>(), r.body["token"].get<std::string>()};
  EXPECT_EQ(client.campaign(who).body["name"].get<std::string>(), "'; DROP TABLE scores;--");
  EXPECT_TRUE(client.leaderboard(ranked::kBoardId, 3).ok());
}

TEST_F(ScoresService, RanksShareTiesAndNeighboursSurroundTheAskedEntry) {
  // A board of its own, filled in the database: 900, 800, 800, 800, 700, 600.
  const std::string board = "test.ties." + std::to_string(getpid());
  std::vector<std::string> ids;
  {
    pqxx::connection db(clusterConninfo());
    pqxx::work w(db);
    const long long scores[] = {800, 900, 800, 700, 800, 600};
    for (std::size_t i = 0; i < std::size(scores); ++i) {
      char id[33];
      std::snprintf(id, sizeof id, "%08x%024zx", static_cast<unsigned>(getpid()), i);
      ids.push_back(id);
      w.exec_params(
          "INSERT INTO campaigns (id, token_hash, secret, name, board, finished) "
          "VALUES ($1, '', '', $2, $3, true)",
          ids.back(), "P" + std::to_string(i), board);
      w.exec_params(
          "INSERT INTO scores (campaign_id, board, name, score, achieved_at) "
          "VALUES ($1, $3, $2, $4, now() + make_interval(secs => $5))",
          ids.back(), "P" + std::to_string(i), board, scores[i], static_cast<int>(i));
    }
    w.commit();
  }
  ScoresClient client(url());
  std::string error;
  const auto top = ranked::boardFromJson(client.leaderboard(board, 10).body, error);
  ASSERT_TRUE(top) << error;
  ASSERT_EQ(top->top.size(), 6u);
  const long long ranks[] = {1, 2, 2, 2, 5, 6};
  // Equal scores rank alike and list in the order they were reached.
  const char* names[] = {"P1", "P0", "P2", "P4", "P3", "P5"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(top->top[i].rank, ranks[i]) << i;
    EXPECT_EQ(top->top[i].name, names[i]) << i;
  }
  EXPECT_EQ(top->entries, 6);
  const auto three = ranked::boardFromJson(client.leaderboard(board, 3).body, error);
  EXPECT_EQ(three->top.size(), 3u);

  // Around the last of the three tied entries: two above, two below.
  const auto around = ranked::boardFromJson(client.leaderboard(board, 1, ids[4]).body, error);
  ASSERT_TRUE(around) << error;
  EXPECT_EQ(around->rank, 2);
  ASSERT_EQ(around->around.size(), 5u);
  EXPECT_EQ(around->around[0].name, "P0");
  EXPECT_TRUE(around->around[2].mine);
  EXPECT_EQ(around->around[4].name, "P5");
  const auto first = ranked::boardFromJson(client.leaderboard(board, 1, ids[1]).body, error);
  EXPECT_EQ(first->around.size(), 3u);  // nothing above the first
  const auto byName = ranked::boardFromJson(
      client.get("/v1/leaderboards/" + board + "?top=1&around=P3").body, error);
  EXPECT_EQ(byName->rank, 5);

  // 1 and 100 are the bounds of `top`: both answer.
  const auto hundred = ranked::boardFromJson(client.leaderboard(board, 100).body, error);
  ASSERT_TRUE(hundred) << error;
  EXPECT_EQ(hundred->top.size(), 6u);
  EXPECT_EQ(client.leaderboard(board, 1).status, 200);
  EXPECT_EQ(client.leaderboard(board, 0).status, 400);
  EXPECT_EQ(client.leaderboard(board, 101).status, 400);
  EXPECT_EQ(client.get("/v1/leaderboards/" + board + "?top=ten").status, 400);
  EXPECT_EQ(client.leaderboard("no/such", 5).status, 404);
  EXPECT_TRUE(client.leaderboard("test.empty.board", 5).body["entries"].empty());
}

TEST_F(ScoresService, HealthWaitsForTheDatabaseAndTheLogSaysWhyOnce) {
  // A service over a database that does not answer starts, and says so.
  int fds[2], log[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(pipe(log), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(log[1], 2);
    close(log[0]);
    setenv("TENWEEKS_SCORES_DATABASE", "host=127.0.0.1 port=1 connect_timeout=1", 1);
    setenv("TENWEEKS_SCORES_KEY_FILE", serviceKeyFile().c_str(), 1);
    execl(TENWEEKS_SCORES_BINARY, TENWEEKS_SCORES_BINARY, "--port", "0",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string line;
  char ch;
  while (read(fds[0], &ch, 1) == 1 && ch != '\n') line += ch;
  close(fds[0]);
  ScoresClient client("http://127.0.0.1:" + line.substr(line.rfind(':') + 1));
  const ranked::Reply health = client.health();
  EXPECT_EQ(health.status, 503);
  EXPECT_EQ(client.createCampaign("Ayu").status, 503);
  // Several attempts later (one each quarter second), one line with libpq's reason.
  std::this_thread::sleep_for(1500ms);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(log[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(log[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  close(log[0]);
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = said.find("does not answer", at)) != std::string::npos; ++at)
    ++lines;
  EXPECT_EQ(lines, 1u) << said;
  EXPECT_NE(said.find("Connection refused"), std::string::npos) << said;
}

}  // namespace
}  // namespace tw::scores::test
