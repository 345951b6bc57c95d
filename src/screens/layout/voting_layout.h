#pragma once
// Election day: the ballot box low in the middle, each card sinking from
// above it into the slot of its lid; the whole screen takes the press.
#include "platform/geometry.h"

namespace tw::layout {

inline constexpr Point kBallotBoxCentre{480, 392};
inline constexpr Point kBallotBoxSize{360, 320};
inline constexpr Point kBallotCardSize{150, 110};
// A card's centre when it appears, just above the lid; it sinks one unit a
// frame from here into the slot.
inline constexpr Point kBallotCardStart{480, 232};
inline constexpr double kVotingPromptY = 580;

}  // namespace tw::layout
