/*
 * Compares the plan played in each kept week with the best one a search finds from the same state.
 * keepWeek copies states during play, begin pairs one search with one advice entry per kept week,
 * and advance works through the pairs in week order. The searches point at the kept states, so
 * these must stay unchanged until advance is done.
 */
#include "sim/players/coach.h"

namespace tw {

std::uint64_t coachSeed(std::uint64_t campaignSeed, int week) {
  return mixedSeed(mixedSeed(campaignSeed ^ 0x636F616368ULL) + static_cast<std::uint64_t>(week));
}

bool WeekAdvice::changed(int i) const {
  if (i < 0 || i >= advised.count) return false;
  if (advised.codes[i] != played.codes[i]) return true;
  return isAimedCode(advised.codes[i]) && advised.targets[i] != played.targets[i];
}

// One week's search: its own source and scratch campaign, so the weeks are
// searched one after another in any slices and give the same advice.
struct Coach::Search {
  Search(const Campaign& state, std::uint64_t seed, LookaheadSettings settings)
      : own(seed), scratch(std::make_unique<Campaign>()), week(state, own, settings, *scratch) {}
  // week takes references to own and *scratch, so both must be declared, and thus constructed,
  // before it.
  GameRandom own;
  std::unique_ptr<Campaign> scratch;
  WeekSearch week;
};

Coach::Coach(LookaheadSettings settings) : settings_(settings) {}
Coach::~Coach() = default;

void Coach::clear() {
  for (auto& state : states_) state.reset();
  searches_.clear();
  advice_.clear();
  next_ = 0;
  begun_ = false;
}

void Coach::keepWeek(const Campaign& c) {
  if (c.cw < 1 || c.cw > kWeeks) return;
  if (!states_[c.cw]) states_[c.cw] = std::make_unique<Campaign>();
  *states_[c.cw] = c;
}

bool Coach::kept(int week) const {
  return week >= 1 && week <= kWeeks && states_[week] != nullptr;
}

void Coach::begin(std::uint64_t campaignSeed) {
  searches_.clear();
  advice_.clear();
  next_ = 0;
  begun_ = true;
  for (int w = 1; w <= kWeeks; ++w) {
    if (!states_[w]) continue;
    searches_.push_back(
        std::make_unique<Search>(*states_[w], coachSeed(campaignSeed, w), settings_));
    WeekAdvice a;
    a.week = w;
    a.played = weekPlanOf(*states_[w]);
    advice_.push_back(a);
  }
}

bool Coach::advance(int candidates) {
  while (candidates > 0 && next_ < searches_.size()) {
    Search& s = *searches_[next_];
    WeekAdvice& a = advice_[next_];
    if (!s.week.done()) {
      // Only search steps use up the budget. If the last one ends a week's search, the played plan
      // is scored on the next call, so advance can still return false.
      s.week.next();
      --candidates;
      continue;
    }
    // The player's own plan over the same futures: the advice is what beats it.
    a.playedShare = s.week.shareOf(a.played);
    a.advised = a.played;
    a.advisedShare = a.playedShare;
    if (s.week.found() && s.week.bestShare() > a.playedShare) {
      a.advised = s.week.best();
      a.advisedShare = s.week.bestShare();
    }
    // Frees the search but keeps its slot, so next_ still indexes searches_ and advice_ alike.
    searches_[next_].reset();
    ++next_;
  }
  return ready();
}

}  // namespace tw
