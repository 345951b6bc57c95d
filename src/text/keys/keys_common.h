#pragma once
// Text keys that many screens use.
#include "text/text_key.h"

namespace tw::key {

// "MINGGU 1" .. "MINGGU 10" / "WEEK 1" .. "WEEK 10": week w at 18 + w.
inline constexpr TextKey kWeekBefore1{0, 18};
constexpr TextKey weekName(int week) {
  return offsetKey(kWeekBefore1, week);
}
// Party names: 0 the abstainers, 1..3 the parties.
inline constexpr TextKey kAbstainers{1, 0};
constexpr TextKey partyName(int party) {
  return {1, party};
}
// Agenda category c (1..5) at 28 + c; agenda type t (0..21) at 34 + t.
constexpr TextKey categoryName(int category) {
  return {0, 28 + category};
}
constexpr TextKey agendaTypeName(int type) {
  return {0, 34 + type};
}
// Voter segment s (1 first-time, 2 swing, 3 critical) at 55 + s.
constexpr TextKey segmentName(int segment) {
  return {0, 55 + segment};
}
// Manager m (1..16): name at 3 + m, perk at 39 + m; focus area f (1..20) at 19 + f.
constexpr TextKey managerName(int manager) {
  return {1, 3 + manager};
}
constexpr TextKey managerPerk(int manager) {
  return {1, 39 + manager};
}
constexpr TextKey focusName(int focus) {
  return {1, 19 + focus};
}

// "PERINGKAT" / "LEADERBOARD": the leaderboard control and view.
inline constexpr TextKey kLeaderboard{0, 4};

// "( sentuh untuk melanjutkan )" / "( tap to continue )".
inline constexpr TextKey kTapToContinue{3, 7};

}  // namespace tw::key
