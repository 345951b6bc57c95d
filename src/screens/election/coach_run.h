#pragma once
// The coach's search run in the background after the count: on a worker
// thread on the desktop, in slices of each frame where there are no threads
// (the browser) or where frames must fall as a script says (headless runs,
// whose frame clock waits for the advice). It draws from sources of its
// own, seeded from the campaign's seed, and never from the campaign's.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "sim/players/coach.h"

namespace tw {

class CoachRun {
 public:
  enum class Mode { worker, slices };
  CoachRun(std::uint64_t campaignSeed, Mode mode);
  ~CoachRun();
  CoachRun(const CoachRun&) = delete;
  CoachRun& operator=(const CoachRun&) = delete;

  // Forgets the weeks kept and any advice (a new or a loaded campaign).
  void clear();
  // Keeps the state of week c.cw just before it resolves.
  void keepWeek(const Campaign& c);
  // Begins the search of every week kept, once per campaign (the count's
  // first entry); nothing waits on it.
  void start();
  // Each frame: in slices, a few milliseconds of the search.
  void poll();
  // Until the advice is ready (a headless run's frame clock waits).
  void settle();
  bool started() const { return started_; }
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // The advice week by week; empty until ready.
  const std::vector<WeekAdvice>& advice() const;

 private:
  void stop();

  std::uint64_t seed_;
  Mode mode_;
  Coach coach_;
  std::thread worker_;
  std::atomic<bool> ready_{false};
  std::atomic<bool> stopping_{false};
  bool started_ = false;
};

}  // namespace tw
