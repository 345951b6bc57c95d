#pragma once
// The scores service as the tests run it: a process of its own on a free
// loopback port over the tests' cluster, and a player that plays a ranked
// campaign through the service the way the game does, replaying every
// answer through its own campaign.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <pqxx/pqxx>
#include <sstream>
#include <string>
#include <thread>

#include "ranked/client.h"
#include "ranked/draws.h"
#include "ranked/steps.h"
#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/polls/polls.h"
#include "sim/rivals/rivals.h"

namespace tw::scores::test {

using namespace std::chrono_literals;
using ranked::Credentials;
using ranked::Json;
using ranked::ScoresClient;
using ranked::StepKind;

inline std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// The tests' cluster: its connection string, with the password file in the
// environment for the service and for the tests' own queries.
inline std::string clusterConninfo() {
  static const std::string conninfo = [] {
    const std::string dir = TENWEEKS_SCORES_CLUSTER;
    setenv("PGPASSFILE", (dir + "/pgpass").c_str(), 1);
    return readText(dir + "/database");
  }();
  return conninfo;
}

// A key the service takes: a file only its owner reads, written whole
// before any service reads it (test programs run side by side).
inline std::string serviceKeyFile() {
  static const std::string path = [] {
    const std::string p = std::string(TENWEEKS_SCORES_CLUSTER) + "/test.key";
    const std::string mine = p + "." + std::to_string(getpid());
    std::ofstream(mine) << std::string(64, 'k') << '\n';
    chmod(mine.c_str(), 0600);
    std::rename(mine.c_str(), p.c_str());
    return p;
  }();
  return path;
}

class ServiceProcess {
 public:
  // Starts the service on `port` (0: a free one) and waits until it is healthy.
  explicit ServiceProcess(int port = 0, int threads = 16) : threads_(threads) { start(port); }
  ~ServiceProcess() { stop(SIGTERM); }

  void start(int port) {
    const std::string conninfo = clusterConninfo();
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_ = fork();
    if (pid_ == 0) {
      // The service ends with the test, however the test ends.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      setenv("TENWEEKS_SCORES_DATABASE", conninfo.c_str(), 1);
      setenv("TENWEEKS_SCORES_KEY_FILE", serviceKeyFile().c_str(), 1);
      const std::string portText = std::to_string(port), threads = std::to_string(threads_);
      execl(TENWEEKS_SCORES_BINARY, TENWEEKS_SCORES_BINARY, "--port", portText.c_str(), "--threads",
            threads.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    // "tenweeks-scores: listening on http://127.0.0.1:PORT"
    std::string line;
    char ch;
    while (read(out[0], &ch, 1) == 1 && ch != '\n') line += ch;
    close(out[0]);
    const auto colon = line.rfind(':');
    ASSERT_NE(colon, std::string::npos) << "the service did not start: " << line;
    port_ = std::stoi(line.substr(colon + 1));
    url_ = "http://127.0.0.1:" + std::to_string(port_);
    ScoresClient client(url_);
    for (int i = 0; i < 200 && !client.health().ok(); ++i) std::this_thread::sleep_for(25ms);
    ASSERT_TRUE(client.health().ok()) << "the service is not healthy";
  }
  // Ends the process with `signal` (SIGKILL: as a crash would).
  void stop(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  void restart() {
    stop(SIGKILL);
    start(port_);
  }
  const std::string& url() const { return url_; }
  int port() const { return port_; }
  pid_t pid() const { return pid_; }

 private:
  int threads_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string url_;
};

// Plays one ranked campaign through the service with the manager's choice,
// as the game's screens do: each answer's draws replayed through the
// player's own campaign. A request without an answer is asked again until
// the service is back; a kept step whose answer was lost is taken from the
// campaign's kept steps.
class Player {
 public:
  // `source`: the loopback address the player's requests leave from.
  Player(const std::string& url, std::string name, const std::string& source = "")
      : client_(url, source), name_(std::move(name)) {}

  // Every request's time, in milliseconds, also by step (create, setup,
  // workroom, press, week), and how many went unanswered.
  std::vector<double> latencies;
  std::map<std::string, std::vector<double>> stepLatencies;
  int unanswered = 0;
  std::string failure;  // empty while all goes well
  long long serviceScore = -1;
  Campaign c;
  Credentials who;

  bool create() {
    ranked::Reply r;
    do {
      r = timed("create", [&] { return client_.createCampaign(name_); });
    } while (r.retryable() && waitForService());
    if (r.status != 201) return fail("create: " + r.error);
    who = {r.body["id"].get<std::string>(), r.body["token"].get<std::string>()};
    return true;
  }

  bool play(const ranked::SetupChoices& choices, int presses = 1) {
    if (!kept(
            StepKind::setup, 0, [&](Random& r) { ranked::runSetup(c, r, choices); }, choices))
      return false;
    for (int week = 1; week <= kWeeks; ++week)
      if (!playWeek(week, presses)) return false;
    return true;
  }

  bool playWeek(int week, int presses = 1) {
    c.cw = week;
    if (!kept(StepKind::workroom, week, [&](Random& r) { enterWorkroom(c, r); })) return false;
    // As a player would, the button is pressed again while the week's plan
    // still holds a code twice after the presses it makes itself.
    for (int i = 0; i < presses || (presses > 0 && i < presses + 10 &&
                                    !ranked::checkPlan(c, ranked::planOfWeek(c)).empty());
         ++i) {
      const std::vector<int> targets = ranked::targetsOfWeek(c);
      ranked::Reply r;
      do {
        r = timed("press", [&] { return client_.press(who, week, targets); });
      } while (r.retryable() && waitForService());
      if (!r.ok()) return fail("press: " + r.error);
      if (!replay(ranked::drawsOf(r), [&](Random& rng) { pressUntilAccepted(c, rng); }))
        return false;
    }
    // A week the manager's choice cannot plan without a repeat (it happens:
    // some managers' lists are short for eight slots) is mended by hand, as
    // the planner's marked rows ask the player to.
    if (!ranked::checkPlan(c, ranked::planOfWeek(c)).empty()) mendRepeatsByHand(c);
    const ranked::WeekPlan plan = ranked::planOfWeek(c);
    if (!kept(
            StepKind::week, week, [&](Random& r) { runAgenda(c, r); }, {}, plan))
      return false;
    if (week < kWeeks) c.cw = week + 1;
    if (week == kWeeks) finalTally(c);
    return true;
  }

  ScoresClient& client() { return client_; }

  // Each row that repeats a code of an earlier row of the week takes the
  // first action code the week does not hold yet (advertising first, which
  // needs no target).
  static void mendRepeatsByHand(Campaign& c) {
    const int first = firstSlotOfWeek(c, c.cw);
    const int last = first + slotsInWeek(c, c.cw) - 1;
    auto held = [&](int code, int upTo) {
      for (int n = first; n < upTo; ++n)
        if (c.sel3[n] == code) return true;
      return false;
    };
    for (int n = first; n <= last; ++n) {
      if (!held(c.sel3[n], n)) continue;
      for (int code = 0; code < kCodes; ++code) {
        if (!isActionCode(code) || held(code, last + 1)) continue;
        c.sel1[n] = categoryOfCode(code);
        c.sel2[n] = positionOfCode(code);
        c.sel3[n] = code;
        break;
      }
    }
    copySelectionsToAgenda(c);
  }

 private:
  void took(const std::string& step, std::chrono::steady_clock::time_point t0) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    latencies.push_back(ms);
    stepLatencies[step].push_back(ms);
  }
  template <class F>
  ranked::Reply timed(const std::string& step, F call) {
    const auto t0 = std::chrono::steady_clock::now();
    ranked::Reply r = call();
    took(step, t0);
    if (r.retryable()) ++unanswered;
    return r;
  }
  // Waits a little for a service that is being restarted; false after 30 s.
  bool waitForService() {
    if (++waits_ > 300) return false;
    std::this_thread::sleep_for(100ms);
    return true;
  }
  bool fail(const std::string& why) {
    if (failure.empty()) failure = why;
    return false;
  }
  bool replay(const std::string& draws, const std::function<void(Random&)>& step) {
    try {
      ranked::DrawReplay source(draws);
      step(source);
      if (!source.finished()) return fail("draws left over");
    } catch (const std::exception& e) {
      return fail(e.what());
    }
    return true;
  }
  bool kept(StepKind kind, int week, const std::function<void(Random&)>& step,
            const ranked::SetupChoices& setup = {}, const ranked::WeekPlan& plan = {}) {
    ranked::KeptStep k;
    do {
      const auto t0 = std::chrono::steady_clock::now();
      k = ranked::takeStep(client_, who, kind, week, setup, plan);
      took(ranked::kindName(kind), t0);
      if (k.unreachable) ++unanswered;
    } while (k.unreachable && waitForService());
    if (!k.ok)
      return fail(std::string(ranked::kindName(kind)) + " " + std::to_string(week) + ": " +
                  k.error);
    if (kind == StepKind::week) {
      c.cw = week;
      ranked::placePlan(c, k.plan);
      if (k.body.contains("score") && k.body["score"].is_number_integer())
        serviceScore = k.body["score"].get<long long>();
    }
    return replay(k.draws, step);
  }

  ScoresClient client_;
  std::string name_;
  int waits_ = 0;
};

// A measured figure: printed, and kept in load-figures.txt beside the tests' cluster.
inline void noteFigures(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::ofstream(std::string(TENWEEKS_SCORES_CLUSTER) + "/../load-figures.txt", std::ios::app)
      << line << '\n';
}

// A process's resident memory, in bytes (0 when it cannot be read).
inline long long residentBytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atoll(line.c_str() + 6) * 1024;
  return 0;
}

// The steps kept of a campaign, counted in the database.
inline long long keptSteps(pqxx::work& w, const std::string& id) {
  return w.exec_params("SELECT count(*) FROM steps WHERE campaign_id = $1", id)[0][0]
      .as<long long>();
}

}  // namespace tw::scores::test
