#pragma once
// The party selection's places: the three logos, the chosen one's place on
// the left, and the party info panel beside it.
#include "platform/layout.h"
#include "screens/layout/common_layout.h"

namespace tw::layout {

// Logos of parties 1..3; the chosen logo moves to the first one's place.
inline constexpr ControlSpec kPartyLogo[3] = {
    {{256, 320}, {200, 200}, "logo_party1", {}, "party-1"},
    {{480, 320}, {200, 200}, "logo_party2", {}, "party-2"},
    {{704, 320}, {200, 200}, "logo_party3", {}, "party-3"},
};
inline constexpr const ControlSpec& partyLogo(int party) {
  return kPartyLogo[party - 1];
}
inline constexpr double kChosenLogoX = 256;
// A party's name stands this far above its logo.
inline constexpr double kPartyNameLift = 180;

// The party info panel; a tap on it cancels the choice.
inline constexpr ControlSpec kPartyPanel{{592, 320}, {440, 400}, "panel_party", {}, "party-panel"};

}  // namespace tw::layout
