// The service behind nginx as deployed (deploy/nginx.conf): each address
// held to its share with a clear 429 and the health check to none, slow,
// idle and endless clients cut off by the proxy, and a failed instance
// taken out with its requests served by another.
#include <atomic>

#include "proxy_stack.h"
#include "raw_connection.h"

namespace tw::scores::test {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for an answer or the end of the connection, up to `wait`.
void awaitAnswer(RawConnection& c, std::chrono::milliseconds wait) {
  const auto until = Clock::now() + wait;
  while (Clock::now() < until && c.status() == 0 && c.receive(std::chrono::milliseconds(50))) {
  }
}

TEST(ScoresProxy, EachAddressIsHeldToItsShareWithAClear429AndTheHealthCheckToNone) {
  ProxyStack stack;
  ASSERT_TRUE(stack.started());
  // Forty players at once from one address, four requests each: well over
  // 20 a second with bursts of 40.
  std::atomic<int> served{0}, refused{0}, healthy{0}, other{0};
  std::string reason;
  std::mutex reasonLock;
  std::vector<std::thread> threads;
  for (int t = 0; t < 40; ++t)
    threads.emplace_back([&, t] {
      ScoresClient crowd(stack.url(), "127.0.5.1");
      ScoresClient neighbour(stack.url(), "127.0.5.2");
      for (int i = 0; i < 4; ++i) {
        // A request the service answers at once (no such campaign).
        const ranked::Reply r = crowd.get("/v1/campaigns/none");
        if (r.status == 404) ++served;
        if (r.status == 429) {
          ++refused;
          std::lock_guard<std::mutex> hold(reasonLock);
          reason = r.error;
        }
        // The health check from the same address is never held back.
        if (crowd.health().ok()) ++healthy;
        if (t < 3 && neighbour.get("/v1/campaigns/none").status == 404) ++other;
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_GE(served.load(), 40);
  EXPECT_GT(refused.load(), 0);
  EXPECT_EQ(served + refused, 160);
  EXPECT_NE(reason.find("too many requests"), std::string::npos) << reason;
  EXPECT_EQ(healthy.load(), 160);
  EXPECT_EQ(other.load(), 12) << "another address is not held back";

  // 80 requests under way at once from one address (headers sent, bodies
  // not yet), begun at 20 a second so the rate holds none back: past 64
  // they are refused at once.
  // Each body starts with white space, a byte a second, so the proxy's
  // body timeout does not end the requests meanwhile.
  const std::string json = R"({"name": "Antri"})";
  constexpr std::size_t kBody = 40;
  std::vector<RawConnection> open;
  std::vector<std::size_t> sent;
  for (int i = 0; i < 80; ++i) {
    open.emplace_back(stack.port(), "127.0.6.1");
    sent.push_back(0);
    ASSERT_TRUE(open.back().send(
        "POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
        "Content-Length: " +
        std::to_string(kBody) + "\r\n\r\n"));
    if (i % 20 == 19)
      for (std::size_t k = 0; k < open.size(); ++k)
        if (open[k].send(" ")) ++sent[k];
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  int held = 0;
  for (RawConnection& c : open) {
    c.receive(std::chrono::milliseconds(1));
    if (c.status() == 429) ++held;
  }
  EXPECT_GE(held, 16 - 2) << "at most 64 requests under way per address";
  EXPECT_LE(held, 16 + 2);
  EXPECT_TRUE(ScoresClient(stack.url(), "127.0.6.1").health().ok());
  // The bodies come: the requests held open go through.
  int created = 0;
  for (std::size_t k = 0; k < open.size(); ++k) {
    RawConnection& c = open[k];
    if (c.status() != 0) continue;
    c.send(std::string(kBody - json.size() - sent[k], ' ') + json);
    awaitAnswer(c, std::chrono::milliseconds(3000));
    if (c.status() == 201) ++created;
  }
  EXPECT_GE(created, 62);
}

TEST(ScoresProxy, SlowIdleAndEndlessClientsAreCutOffByTheProxy) {
  ProxyStack stack;
  ASSERT_TRUE(stack.started());
  const std::string chunk = std::string("4000\r\n") + std::string(0x4000, ' ') + "\r\n";
  struct Case {
    const char* what;
    std::string head;
    std::string repeat;  // sent over and over after the head ("" nothing)
    std::chrono::milliseconds pause;
    double withinSeconds;  // cut off by then
  };
  const Case cases[] = {
      {"headers a line at a time", "GET /v1/leaderboards/x HTTP/1.1\r\nHost: x\r\n",
       "X-Slow: y\r\n", std::chrono::milliseconds(400), 9},
      {"a connection that sends nothing", "", "", std::chrono::milliseconds(100), 9},
      {"a body that pauses",
       "POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n", "",
       std::chrono::milliseconds(100), 9},
      {"an endless chunked body",
       "POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
       "Transfer-Encoding: chunked\r\n\r\n",
       chunk, std::chrono::milliseconds(0), 5},
      {"a body said to be 100 MB long",
       "POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
       "Content-Length: 104857600\r\n\r\n",
       std::string(0x4000, ' '), std::chrono::milliseconds(0), 5},
  };
  struct Outcome {
    double seconds = 0;
    std::size_t sent = 0;
    int status = 0;
    bool cut = false;
  };
  std::vector<Outcome> outcomes(std::size(cases));
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    threads.emplace_back([&, i] {
      const Case& c = cases[i];
      Outcome& o = outcomes[i];
      RawConnection client(stack.port(), "127.0.7.1");
      const auto t0 = Clock::now();
      if (!client.send(c.head)) return;
      while (!o.cut && Clock::now() - t0 < std::chrono::seconds(15) && o.sent < (100u << 20)) {
        if (!c.repeat.empty()) {
          const ssize_t n = client.sendSome(c.repeat);
          if (n < 0) break;
          o.sent += static_cast<std::size_t>(n);
        }
        o.cut = !client.receive(c.pause.count() ? c.pause : std::chrono::milliseconds(1)) ||
                client.status() != 0;
      }
      o.cut = o.cut || !client.receive(std::chrono::milliseconds(0));
      o.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
      o.status = client.status();
    });
  for (std::thread& t : threads) t.join();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Outcome& o = outcomes[i];
    EXPECT_TRUE(o.cut) << cases[i].what;
    EXPECT_LT(o.seconds, cases[i].withinSeconds) << cases[i].what;
    EXPECT_LT(o.sent, 32u << 20) << cases[i].what;
    EXPECT_TRUE(o.status == 0 || o.status == 400 || o.status == 408 || o.status == 413)
        << cases[i].what << ": " << o.status;
  }
}

TEST(ScoresProxy, AFailedInstanceIsTakenOutAndItsRequestsGoToAnother) {
  ProxyStack stack;
  ASSERT_TRUE(stack.started());
  Player early(stack.url(), "Pindah");
  ASSERT_TRUE(early.create());
  ASSERT_TRUE(ranked::takeStep(early.client(), early.who, StepKind::setup, 0, {1, 3, 5}).ok);

  // One instance crashes: reads and new campaigns all go to the other.
  stack.instance(0).stop(SIGKILL);
  ScoresClient client(stack.url());
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(client.campaign(early.who).status, 200) << i;
    EXPECT_EQ(client.leaderboard(ranked::kBoardId, 3).status, 200) << i;
    EXPECT_EQ(client.createCampaign("Lain " + std::to_string(i)).status, 201) << i;
  }
  Player player(stack.url(), "Bertahan");
  ASSERT_TRUE(player.create());
  ASSERT_TRUE(player.play({2, 6, 9})) << player.failure;

  // Started again, it takes requests once more: the other may go.
  stack.instance(0).start(stack.instance(0).port());
  std::this_thread::sleep_for(std::chrono::milliseconds(3500));  // past the proxy's fail_timeout
  stack.instance(1).stop(SIGKILL);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(client.campaign(player.who).status, 200) << i;
  EXPECT_EQ(client.campaign(player.who).body["score"].get<long long>(), ranked::scoreOf(player.c));
}

}  // namespace
}  // namespace tw::scores::test
