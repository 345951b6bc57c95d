#pragma once
// Text keys of the week report, voting, the count and the leaderboard.
#include "text/text_key.h"

namespace tw::key {

// "HASIL" / "RESULT OF", before the week's name.
inline constexpr TextKey kReportTitle{0, 74};
// Outcome labels of flags 0..3: funds short, success, failed, found out.
constexpr TextKey outcomeName(int flag) {
  return {0, 60 + flag};
}
// "PENGHITUNGAN SUARA" / "VOTE COUNT".
inline constexpr TextKey kVoteCountTitle{0, 78};
// "Kirim skormu ke Leaderboard" / "Submit your score to Leaderboard".
inline constexpr TextKey kSubmitScoreCaption{3, 8};
// The manager's words in the count: verdicts 1..13, and 14 the opening line.
constexpr TextKey verdict(int entry) {
  return {6, entry};
}
inline constexpr int kCountOpeningEntry = 14;

}  // namespace tw::key
