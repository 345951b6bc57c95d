#include "screens/election/coach_run.h"

#include <chrono>
#include <limits>

namespace tw {

namespace {

// Candidates between two looks at the clock or at a stop.
constexpr int kCandidatesAtATime = 4;
// What a frame spends on the search when it runs in slices.
constexpr auto kSliceBudget = std::chrono::milliseconds(4);

const std::vector<WeekAdvice> kNoAdvice;

}  // namespace

CoachRun::CoachRun(std::uint64_t campaignSeed, Mode mode) : seed_(campaignSeed), mode_(mode) {
#if defined(__EMSCRIPTEN__)
  mode_ = Mode::slices;  // a page has no threads
#endif
}

CoachRun::~CoachRun() {
  stop();
}

void CoachRun::stop() {
  stopping_ = true;
  if (worker_.joinable()) worker_.join();
  stopping_ = false;
}

void CoachRun::clear() {
  stop();
  coach_.clear();
  ready_ = false;
  started_ = false;
}

void CoachRun::keepWeek(const Campaign& c) {
  // A week played after a search began belongs to another campaign.
  if (started_) clear();
  coach_.keepWeek(c);
}

void CoachRun::start() {
  if (started_) return;
  started_ = true;
  coach_.begin(seed_);
  if (coach_.ready()) {
    ready_ = true;
    return;
  }
  if (mode_ != Mode::worker) return;
#if !defined(__EMSCRIPTEN__)
  worker_ = std::thread([this] {
    while (!stopping_.load(std::memory_order_relaxed))
      if (coach_.advance(kCandidatesAtATime)) {
        ready_.store(true, std::memory_order_release);
        return;
      }
  });
#endif
}

void CoachRun::poll() {
  if (!started_ || ready() || mode_ != Mode::slices) return;
  const auto until = std::chrono::steady_clock::now() + kSliceBudget;
  do {
    if (coach_.advance(kCandidatesAtATime)) {
      ready_ = true;
      return;
    }
  } while (std::chrono::steady_clock::now() < until);
}

void CoachRun::settle() {
  if (!started_ || ready()) return;
  if (worker_.joinable()) {
    worker_.join();
    return;
  }
  coach_.advance(std::numeric_limits<int>::max());
  ready_ = true;
}

const std::vector<WeekAdvice>& CoachRun::advice() const {
  return ready() ? coach_.advice() : kNoAdvice;
}

}  // namespace tw
