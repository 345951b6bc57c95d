// The scores service under load: 200 ranked campaigns played at once
// against one service and one database, then the same with the service
// killed in the middle and started again, and 1,000 at once through the
// proxy with one of two instances killed and started again. The figures go
// to load-figures.txt beside the tests' cluster.
#include <algorithm>
#include <atomic>
#include <numeric>
#include <tuple>

#include "proxy_stack.h"

namespace tw::scores::test {
namespace {

constexpr int kCampaigns = 200;

struct Figures {
  double seconds = 0;
  long long requests = 0;
  int unanswered = 0;
  double p50 = 0, p99 = 0, max = 0;
  std::string perStep;  // "setup p50 1.2 ms p99 3.4 ms; ..."
};

// The median and the 99th percentile of `all`, sorted in place.
std::pair<double, double> percentiles(std::vector<double>& all) {
  if (all.empty()) return {0, 0};
  std::sort(all.begin(), all.end());
  return {all[all.size() / 2], all[std::min(all.size() - 1, all.size() * 99 / 100)]};
}

long long databaseBytes() {
  pqxx::connection db(clusterConninfo());
  pqxx::work w(db);
  return w
      .exec(
          "SELECT pg_total_relation_size('campaigns') + pg_total_relation_size('steps') + "
          "pg_total_relation_size('scores')")[0][0]
      .as<long long>();
}

// Plays `players` to the end, each on a thread of its own; `during` runs
// on this thread meanwhile.
Figures playAll(std::vector<std::unique_ptr<Player>>& players,
                const std::function<void()>& during = {}) {
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < players.size(); ++i)
    threads.emplace_back([&players, i] {
      Player& p = *players[i];
      if (!p.create()) return;
      const int party = 1 + static_cast<int>(i % 3);
      p.play({party, 1 + static_cast<int>(i % 20), 1 + static_cast<int>(i % 16)});
    });
  if (during) during();
  for (std::thread& t : threads) t.join();
  Figures f;
  f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::vector<double> all;
  for (const auto& p : players) {
    all.insert(all.end(), p->latencies.begin(), p->latencies.end());
    f.unanswered += p->unanswered;
  }
  f.requests = static_cast<long long>(all.size());
  std::tie(f.p50, f.p99) = percentiles(all);
  if (!all.empty()) f.max = all.back();
  for (const char* step : {"create", "setup", "workroom", "press", "week"}) {
    std::vector<double> times;
    for (const auto& p : players) {
      const auto it = p->stepLatencies.find(step);
      if (it != p->stepLatencies.end())
        times.insert(times.end(), it->second.begin(), it->second.end());
    }
    const auto [p50, p99] = percentiles(times);
    char part[120];
    std::snprintf(part, sizeof part, "%s%s p50 %.1f ms p99 %.1f ms", f.perStep.empty() ? "" : "; ",
                  step, p50, p99);
    f.perStep += part;
  }
  return f;
}

// Every campaign finished once: 21 kept steps, one score, the service's
// score the player's own.
void expectEveryCampaignFinishedOnce(const std::vector<std::unique_ptr<Player>>& players) {
  pqxx::connection db(clusterConninfo());
  pqxx::work w(db);
  for (const auto& p : players) {
    ASSERT_EQ(p->failure, "") << p->who.id;
    EXPECT_EQ(keptSteps(w, p->who.id), 21) << p->who.id;
    const pqxx::result weeks = w.exec_params(
        "SELECT count(*), count(DISTINCT week) FROM steps WHERE campaign_id = $1 AND kind = 'week'",
        p->who.id);
    EXPECT_EQ(weeks[0][0].as<int>(), 10);
    EXPECT_EQ(weeks[0][1].as<int>(), 10);
    const pqxx::result score =
        w.exec_params("SELECT score FROM scores WHERE campaign_id = $1", p->who.id);
    ASSERT_EQ(score.size(), 1u) << p->who.id;
    EXPECT_EQ(score[0][0].as<long long>(), ranked::scoreOf(p->c)) << p->who.id;
  }
}

// The campaigns that had a request go unanswered and asked it again.
int campaignsThatAskedAgain(const std::vector<std::unique_ptr<Player>>& players) {
  int n = 0;
  for (const auto& p : players) n += p->unanswered > 0 ? 1 : 0;
  return n;
}

// `count` players; with `ownAddresses` each plays from a loopback address
// of its own, as players on their own devices would reach the proxy.
std::vector<std::unique_ptr<Player>> players(const std::string& url, const std::string& prefix,
                                             int count = kCampaigns, bool ownAddresses = false) {
  std::vector<std::unique_ptr<Player>> list;
  for (int i = 0; i < count; ++i) {
    const std::string source =
        ownAddresses ? "127.1." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1) : "";
    list.push_back(std::make_unique<Player>(url, prefix + std::to_string(i), source));
  }
  return list;
}

// Waits until the weeks resolved of the campaigns named `prefix...` reach `weeks`.
void awaitResolvedWeeks(const std::string& prefix, long long weeks) {
  pqxx::connection db(clusterConninfo());
  for (int i = 0; i < 3000; ++i) {
    pqxx::work w(db);
    const long long resolved =
        w.exec_params(
             "SELECT count(*) FROM steps s JOIN campaigns c ON c.id = s.campaign_id "
             "WHERE starts_with(c.name, $1) AND s.kind = 'week'",
             prefix)[0][0]
            .as<long long>();
    w.commit();
    if (resolved >= weeks) return;
    std::this_thread::sleep_for(20ms);
  }
}

TEST(ScoresLoad, TwoHundredCampaignsAtOnceAreEachPlayedToTheEndAndScoredOnce) {
  ServiceProcess service;
  const long long bytesBefore = databaseBytes();
  auto list = players(service.url(), "load ");
  const Figures f = playAll(list);
  expectEveryCampaignFinishedOnce(list);
  EXPECT_EQ(f.unanswered, 0) << "requests lost";
  const long long bytesAfter = databaseBytes();
  char line[400];
  std::snprintf(line, sizeof line,
                "load: %d campaigns, %lld requests in %.2f s: %.0f weeks/s, %.0f requests/s; "
                "latency per request p50 %.1f ms, p99 %.1f ms, max %.1f ms; database %.1f KiB "
                "per campaign",
                kCampaigns, f.requests, f.seconds, kCampaigns * kWeeks / f.seconds,
                f.requests / f.seconds, f.p50, f.p99, f.max,
                (bytesAfter - bytesBefore) / 1024.0 / kCampaigns);
  noteFigures(line);
}

TEST(ScoresLoad, AServiceKilledInTheMiddleIsStartedAgainAndNoWeekIsResolvedTwice) {
  ServiceProcess service;
  // Names of this run alone, so the count below sees only its campaigns.
  const std::string prefix = "restart " + std::to_string(getpid()) + " ";
  auto list = players(service.url(), prefix);
  std::atomic<bool> restarted{false};
  const Figures f = playAll(list, [&] {
    // Kill once about half the weeks are resolved.
    awaitResolvedWeeks(prefix, kCampaigns * kWeeks / 2);
    service.restart();
    restarted = true;
  });
  EXPECT_TRUE(restarted);
  expectEveryCampaignFinishedOnce(list);
  const int recovered = campaignsThatAskedAgain(list);
  char line[300];
  std::snprintf(line, sizeof line,
                "restart: %d campaigns in %.2f s with the service killed and started again; "
                "%d requests went unanswered, in %d campaigns, each asked again; every week "
                "resolved once",
                kCampaigns, f.seconds, f.unanswered, recovered);
  noteFigures(line);
}

TEST(ScoresLoad, AThousandCampaignsThroughTheProxyFinishWithAnInstanceKilledAndStartedAgain) {
  constexpr int kPlayers = 1000;
  ProxyStack stack;
  ASSERT_TRUE(stack.started());
  const std::string prefix = "proxy " + std::to_string(getpid()) + " ";
  auto list = players(stack.url(), prefix, kPlayers, true);
  std::atomic<bool> restarted{false};
  const Figures f = playAll(list, [&] {
    awaitResolvedWeeks(prefix, kPlayers * kWeeks / 2);
    // A crash, and the instance back a second later on its port.
    stack.instance(0).stop(SIGKILL);
    std::this_thread::sleep_for(1s);
    stack.instance(0).start(stack.instance(0).port());
    restarted = true;
  });
  EXPECT_TRUE(restarted);
  expectEveryCampaignFinishedOnce(list);
  const int recovered = campaignsThatAskedAgain(list);
  char line[900];
  std::snprintf(line, sizeof line,
                "proxy: %d campaigns through nginx and 2 instances, one killed and started again, "
                "%lld requests in %.2f s (%.0f requests/s); %d answers asked again, in %d "
                "campaigns; every week resolved once; per request p50 %.1f ms, p99 %.1f ms, max "
                "%.1f ms; per step: %s",
                kPlayers, f.requests, f.seconds, f.requests / f.seconds, f.unanswered, recovered,
                f.p50, f.p99, f.max, f.perStep.c_str());
  noteFigures(line);
}

}  // namespace
}  // namespace tw::scores::test
