// tenweeks-sim: plays whole campaigns without a screen.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "batch.h"
#include "explain.h"
#include "options.h"
#include "sim/core/autoplay.h"
#include "sim/ledger/ledger.h"
#include "sim/players/coach.h"
#include "sim/players/players.h"
#include "summary.h"
#include "trace/draw_log.h"
#include "trace/input_file.h"
#include "trace/json_report.h"
#include "trace_report.h"

namespace {

using namespace tw;
using namespace tw::simtool;
using namespace tw::trace;

// Passes every hook on to each report in turn.
class Reports final : public AutoplayObserver {
 public:
  void add(AutoplayObserver* report) {
    if (report) reports_[count_++] = report;
  }
  void afterSetUp(const Campaign& c) override {
    for (int i = 0; i < count_; ++i) reports_[i]->afterSetUp(c);
  }
  void beforeResolve(const Campaign& c) override {
    for (int i = 0; i < count_; ++i) reports_[i]->beforeResolve(c);
  }
  void afterWeek(const Campaign& c, int week) override {
    for (int i = 0; i < count_; ++i) reports_[i]->afterWeek(c, week);
  }
  void afterTally(const Campaign& c, int verdict) override {
    for (int i = 0; i < count_; ++i) reports_[i]->afterTally(c, verdict);
  }
  bool empty() const { return count_ == 0; }

 private:
  AutoplayObserver* reports_[3]{};
  int count_ = 0;
};

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openOrComplain(const std::string& name, const char* mode) {
  File f(std::fopen(name.c_str(), mode));
  if (!f) std::fprintf(stderr, "tenweeks-sim: cannot open %s\n", name.c_str());
  return f;
}

// An output of the run with the name its messages give it.
struct Output {
  std::FILE* file;
  std::string name;
};

// Whether anything written to an output so far was lost.
bool anyLost(const std::vector<Output>& outputs) {
  for (const Output& o : outputs)
    if (std::ferror(o.file)) return true;
  return false;
}

// Flushes every output; false, with a line naming each one that lost
// something, when any did. A full disk or /dev/full must not pass for a
// finished run.
bool allWritten(const std::vector<Output>& outputs) {
  bool ok = true;
  for (const Output& o : outputs) {
    errno = 0;
    if (std::fflush(o.file) == 0 && !std::ferror(o.file)) continue;
    const int error = errno;
    std::fprintf(stderr, "tenweeks-sim: cannot write %s%s%s\n", o.name.c_str(), error ? ": " : "",
                 error ? std::strerror(error) : "");
    ok = false;
  }
  return ok;
}

// Two of --draws, --replay and --json naming one file: the writer would
// empty it before the reader has read it, or the writers mix their lines.
bool namesOneFileTwice(const Options& o) {
  const std::pair<const char*, const std::string*> named[] = {
      {"--draws", &o.drawsFile}, {"--replay", &o.replayFile}, {"--json", &o.jsonFile}};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = i + 1; j < 3; ++j)
      if (trace::sameFile(*named[i].second, *named[j].second)) {
        std::fprintf(stderr, "tenweeks-sim: %s and %s name the same file %s; %s\n", named[i].first,
                     named[j].first, named[i].second->c_str(), kUsage);
        return true;
      }
  return false;
}

// Keeps each week's state for the coach, for the campaign it is told to.
class CoachKeeper final : public AutoplayObserver {
 public:
  void beforeResolve(const Campaign& c) override {
    if (keeping) coach.keepWeek(c);
  }
  Coach coach;
  bool keeping = false;
};

// The player's planner for a campaign of this seed; none for the manager's
// choice, which autoplay presses itself.
std::unique_ptr<PlayerPlanner> plannerFor(const Options& o, std::uint64_t seed) {
  switch (o.player) {
    case Player::manager:
      return nullptr;
    case Player::random:
      return std::make_unique<RandomPlanner>();
    case Player::lookahead:
      return std::make_unique<LookaheadPlanner>(lookaheadSeed(seed),
                                                LookaheadSettings{o.plans, o.forks});
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tenweeks-sim: %s; %s\n", error.c_str(), kUsage);
    return 2;
  }
  if (options->help) {
    std::printf("%s\n\n%s", kUsage, kHelp);
    return 0;
  }

  if (namesOneFileTwice(*options)) return 2;
  File drawsOut, replayIn, jsonOut;
  if (!options->replayFile.empty()) {
    replayIn.reset(trace::openInputFile(options->replayFile, trace::kMaxDrawLogBytes, error));
    if (!replayIn) {
      std::fprintf(stderr, "tenweeks-sim: %s; %s\n", error.c_str(), kUsage);
      return 2;
    }
  }
  if (!options->drawsFile.empty() && !(drawsOut = openOrComplain(options->drawsFile, "w")))
    return 1;
  if (!options->jsonFile.empty() && !(jsonOut = openOrComplain(options->jsonFile, "w"))) return 1;
  std::vector<Output> outputs = {{stdout, "the standard output"}};
  if (drawsOut) outputs.push_back({drawsOut.get(), options->drawsFile});
  if (jsonOut) outputs.push_back({jsonOut.get(), options->jsonFile});

  std::unique_ptr<ReplayRandom> replay;
  if (replayIn) replay = std::make_unique<ReplayRandom>(replayIn.get(), options->replayFile);

  // The causes are written down only for the reports that tell them.
  std::unique_ptr<CampaignLedger> ledger;
  if (jsonOut || options->explain) ledger = std::make_unique<CampaignLedger>();
  std::unique_ptr<TraceReport> trace;
  std::unique_ptr<JsonReport> json;
  Reports reports;
  if (options->trace) reports.add((trace = std::make_unique<TraceReport>(stdout)).get());
  if (jsonOut)
    reports.add((json = std::make_unique<JsonReport>(jsonOut.get(), ledger.get())).get());
  // The coach tells the first campaign's story too.
  std::unique_ptr<CoachKeeper> coach;
  if (options->explain) reports.add((coach = std::make_unique<CoachKeeper>()).get());
  // Records and reports follow the campaigns one after another.
  const bool inOrder = drawsOut || replay || !reports.empty() || options->explain;

  const PlayOne play = [&](Campaign& c, long index) {
    const std::uint64_t seed = campaignSeed(options->seed, index);
    GameRandom generator(seed);
    Random* source = replay ? static_cast<Random*>(replay.get()) : &generator;
    std::unique_ptr<RecordingRandom> recorder;
    if (drawsOut)
      source = (recorder = std::make_unique<RecordingRandom>(*source, drawsOut.get())).get();
    const std::unique_ptr<PlayerPlanner> planner = plannerFor(*options, seed);
    const AutoplayChoices choices{options->party, options->focus, options->manager, planner.get()};
    if (coach) coach->keeping = index == 0;
    const AutoplayResult result =
        autoplayCampaign(c, *source, choices, reports.empty() ? nullptr : &reports, ledger.get());
    if (index == 0 && options->explain) {
      printStory(stdout, c, *ledger, result.verdict, seed);
      coach->coach.begin(seed);
      coach->coach.advance(std::numeric_limits<int>::max());
      printCoach(stdout, coach->coach);
      std::printf("\n");
    }
    return outcomeOf(c, result);
  };

  Summary summary;
  const auto start = std::chrono::steady_clock::now();
  try {
    // Once an output has lost lines, the rest of the run is wasted.
    const bool finished = playBatch(options->campaigns, inOrder ? 1 : options->jobs, play,
                                    [&](const CampaignOutcome& o) {
                                      summary.add(o);
                                      return !anyLost(outputs);
                                    });
    if (!finished) {
      allWritten(outputs);
      return 1;
    }
  } catch (const ReplayMismatch& mismatch) {
    std::fflush(stdout);
    std::fprintf(stderr, "tenweeks-sim: replay stopped: %s\n", mismatch.what());
    return 3;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (options->trace) std::printf("\n");
  summary.print(stdout);
  if (!allWritten(outputs)) return 1;
  std::fprintf(stderr, "%ld campaigns in %.3f s (%.0f campaigns/s)\n", options->campaigns, seconds,
               seconds > 0 ? static_cast<double>(options->campaigns) / seconds : 0.0);
  // Closing may still report a lost write.
  for (File* f : {&drawsOut, &jsonOut}) {
    if (*f && std::fclose(f->release()) != 0) {
      std::fprintf(stderr, "tenweeks-sim: cannot write %s: %s\n",
                   f == &drawsOut ? options->drawsFile.c_str() : options->jsonFile.c_str(),
                   std::strerror(errno));
      return 1;
    }
  }
  return 0;
}
