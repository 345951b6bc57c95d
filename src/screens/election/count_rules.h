#pragma once
// The count's rules that draw nothing: how long each counter runs, what it
// shows on the way, and the shares shown once it is over.
#include <string>

#include "sim/core/campaign.h"
#include "sim/polls/polls.h"

namespace tw {

// Every counter rises by 1/300 of its tally a frame; the winner's runs the
// whole 300 frames, the second's 250 and the third's 200 (`aa`, `bb`, `cc`).
inline constexpr int kCountFrames = 300;
constexpr int countDuration(int place) {
  return place == 1 ? 300 : place == 2 ? 250 : 200;
}
// The verdict comes 15 frames after the last counter.
inline constexpr int kVerdictFrames = kCountFrames + 15;

// The electorate, and the votes shown as one percent.
inline constexpr double kElectorate = 100000015;
inline constexpr double kVotesPerPercent = 1000000;

// The counter of a tally with `remaining` frames of its timer left:
// T x (1 - remaining / 300) to the nearest whole vote, then T itself, also
// to the nearest vote ("31,250,000").
std::string counterText(double tally, int remaining);

// A tally as a share of the electorate: 45% for 45 million, 45.12% and
// 45.10% for 45.12 and 45.1 million.
std::string shareText(double votes);

// The abstainers' share: what the three tallies leave of the electorate.
std::string abstainersShareText(const Campaign& c);

}  // namespace tw
