// Hostile clients through the proxy while a ranked campaign is played:
// 1,000 connections that send nothing, 1,000 that send a header line a
// second, and eight 100 MB chunked uploads, each taken up again as soon as
// the proxy lets it go. The health check keeps answering, every upload is
// refused, each instance's memory stays near its resting figure, and the
// campaign lands on the leaderboard. The figures go to load-figures.txt.
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "proxy_stack.h"
#include "raw_connection.h"

namespace tw::scores::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIdle = 1000;
constexpr int kSlow = 1000;
constexpr int kUploads = 8;
constexpr std::size_t kUploadBytes = 100u << 20;

void raiseOpenFileLimit() {
  rlimit r{};
  getrlimit(RLIMIT_NOFILE, &r);
  r.rlim_cur = r.rlim_max;
  setrlimit(RLIMIT_NOFILE, &r);
}

// The connections that send nothing and the ones that send a header line a
// second, all from 127.0.0.1; each one the proxy closes is opened again.
struct Crowd {
  std::atomic<int> open{0}, idleCut{0}, slowCut{0}, answered200{0};

  void hold(int port, const std::atomic<bool>& stop) {
    std::vector<RawConnection> idle, slow;
    const auto slowStart = [&](RawConnection& c) {
      c.send("GET /v1/leaderboards/tenweeks.final_tally HTTP/1.1\r\nHost: x\r\n");
    };
    for (int i = 0; i < kIdle; ++i) idle.emplace_back(port);
    for (int i = 0; i < kSlow; ++i) {
      slow.emplace_back(port);
      slowStart(slow.back());
    }
    auto nextLine = Clock::now() + std::chrono::seconds(1);
    int line = 0;
    while (!stop) {
      const auto sweep = [&](std::vector<RawConnection>& list, std::atomic<int>& cut, bool isSlow) {
        std::vector<pollfd> fds;
        for (RawConnection& c : list) fds.push_back({c.fd(), POLLIN, 0});
        ::poll(fds.data(), fds.size(), 0);
        int alive = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
          RawConnection& c = list[i];
          const bool gone = !c.open() || ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) &&
                                          (!c.receive(std::chrono::milliseconds(0)) || c.status()));
          if (c.status() == 200) ++answered200;
          if (gone) {
            ++cut;
            c = RawConnection(port);
            if (isSlow) slowStart(c);
          }
          alive += c.open() ? 1 : 0;
        }
        return alive;
      };
      open = sweep(idle, idleCut, false) + sweep(slow, slowCut, true);
      if (Clock::now() >= nextLine) {
        const std::string header = "X-Slow-" + std::to_string(line++) + ": y\r\n";
        for (RawConnection& c : slow) c.sendSome(header);
        nextLine += std::chrono::seconds(1);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
};

// An upload of 100 MB in 64 KiB chunks, sent as fast as the proxy takes it,
// until the proxy refuses it; then again a second later.
struct Uploads {
  std::mutex lock;
  int attempts = 0, accepted = 0, refused413 = 0, refused400 = 0, closed = 0, other = 0;
  std::size_t mostSent = 0;

  void run(int port, const std::atomic<bool>& stop) {
    const std::string chunk = "10000\r\n" + std::string(0x10000, '7') + "\r\n";
    while (!stop) {
      RawConnection c(port);
      std::size_t sent = 0;
      bool ended = !c.send(
          "POST /v1/campaigns HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
          "Transfer-Encoding: chunked\r\n\r\n");
      while (!ended && sent < kUploadBytes && c.status() == 0) {
        pollfd p{c.fd(), POLLOUT, 0};
        ::poll(&p, 1, 100);
        const ssize_t n = c.sendSome(chunk);
        if (n < 0) break;
        sent += static_cast<std::size_t>(n);
        ended = !c.receive(std::chrono::milliseconds(0));
      }
      // The answer, if one is on its way.
      for (int i = 0; i < 20 && c.status() == 0 && c.receive(std::chrono::milliseconds(50));) ++i;
      {
        std::lock_guard<std::mutex> hold(lock);
        ++attempts;
        mostSent = std::max(mostSent, sent);
        const int s = c.status();
        if (s >= 200 && s < 300)
          ++accepted;
        else if (s == 413)
          ++refused413;
        else if (s == 400)
          ++refused400;
        else if (s == 0)
          ++closed;
        else
          ++other;
      }
      for (int i = 0; i < 10 && !stop; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
};

TEST(ScoresHostile, SlowIdleAndEndlessClientsHoldNothingWhileARankedCampaignIsPlayed) {
  raiseOpenFileLimit();
  ProxyStack stack;
  ASSERT_TRUE(stack.started());
  // The resting figure: each instance after a campaign has warmed it up.
  {
    Player warm(stack.url(), "Pemanasan");
    ASSERT_TRUE(warm.create());
    ASSERT_TRUE(warm.play({2, 2, 2})) << warm.failure;
  }
  std::vector<long long> rest, peak;
  for (std::size_t i = 0; i < stack.instances(); ++i) {
    rest.push_back(residentBytes(stack.instance(i).pid()));
    peak.push_back(rest.back());
  }

  std::atomic<bool> stop{false};
  Crowd crowd;
  Uploads uploads;
  std::vector<double> health;
  int healthFailed = 0;
  std::vector<std::thread> threads;
  threads.emplace_back([&] { crowd.hold(stack.port(), stop); });
  for (int i = 0; i < kUploads; ++i) threads.emplace_back([&] { uploads.run(stack.port(), stop); });
  threads.emplace_back([&] {
    ScoresClient client(stack.url());
    while (!stop) {
      const auto t0 = Clock::now();
      const bool ok = client.health().ok();
      health.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      if (!ok) ++healthFailed;
      for (std::size_t i = 0; i < stack.instances(); ++i)
        peak[i] = std::max(peak[i], residentBytes(stack.instance(i).pid()));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });

  // The campaign, from the same address as every hostile client, and the
  // crowd held for a while past the proxy's header timeout (5 s), so it is
  // cut off and comes back at least once.
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Player player(stack.url(), "Tangguh");
  const bool played = player.create() && player.play({3, 11, 4});
  while (Clock::now() - t0 < std::chrono::seconds(8)) std::this_thread::sleep_for(100ms);
  const int held = crowd.open;
  stop = true;
  for (std::thread& t : threads) t.join();

  ASSERT_TRUE(played) << player.failure;
  std::string error;
  const auto board = ranked::boardFromJson(
      ScoresClient(stack.url()).leaderboard(ranked::kBoardId, 10, player.who.id).body, error);
  ASSERT_TRUE(board) << error;
  EXPECT_GE(board->rank, 1);
  bool listed = false;
  for (const ranked::BoardEntry& e : board->around)
    listed = listed || (e.mine && e.name == "Tangguh" && e.score == ranked::scoreOf(player.c));
  EXPECT_TRUE(listed);

  EXPECT_EQ(healthFailed, 0);
  ASSERT_FALSE(health.empty());
  std::sort(health.begin(), health.end());
  const double p50 = health[health.size() / 2];
  const double p99 = health[std::min(health.size() - 1, health.size() * 99 / 100)];
  // The goal is 100 ms (scripts/scores-measure.sh holds the figure to it);
  // a locked-out service would take seconds, which a busy two-core machine never does.
  EXPECT_LT(health.back(), 2000.0);

  EXPECT_GE(uploads.attempts, kUploads);
  EXPECT_EQ(uploads.accepted, 0);
  EXPECT_EQ(uploads.other, 0);
  EXPECT_LT(uploads.mostSent, kUploadBytes) << "an upload was read to its end";
  EXPECT_EQ(crowd.answered200, 0);
  EXPECT_GT(crowd.idleCut + crowd.slowCut, 0) << "the proxy cut nobody off";

  std::string memory;
  for (std::size_t i = 0; i < stack.instances(); ++i) {
    EXPECT_LT(peak[i] - rest[i], 50ll << 20) << "instance " << i;
    char part[100];
    std::snprintf(part, sizeof part, "%sinstance %zu %.1f MiB at rest, %.1f at most", i ? "; " : "",
                  i + 1, rest[i] / 1048576.0, peak[i] / 1048576.0);
    memory += part;
  }
  char line[900];
  std::snprintf(line, sizeof line,
                "hostile: %d idle and %d slow-header connections held (%d open at the end; cut "
                "and opened again %d and %d times), %d uploads of 100 MB chunked (%d refused "
                "413, %d 400, %d closed; at most %.1f MiB sent), a ranked campaign played and "
                "on the board at rank %lld; health %zu checks, p50 %.1f ms, p99 %.1f ms, max "
                "%.1f ms (goal 100 ms); memory: %s",
                kIdle, kSlow, held, crowd.idleCut.load(), crowd.slowCut.load(), uploads.attempts,
                uploads.refused413, uploads.refused400, uploads.closed,
                uploads.mostSent / 1048576.0, board->rank, health.size(), p50, p99, health.back(),
                memory.c_str());
  noteFigures(line);
}

}  // namespace
}  // namespace tw::scores::test
