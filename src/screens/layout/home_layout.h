#pragma once
// The title screen's places: the play control under the title artwork, the
// settings cluster at the bottom left (sound just above settings, language
// above that), the tutorial, credits and leaderboard controls at the bottom
// right, and the two views that open over the screen.
#include "platform/layout.h"

namespace tw::layout {

inline constexpr Point kTitleArt{480, 176};
inline constexpr Point kTitleArtSize{576, 234};

inline constexpr ControlSpec kPlay{{480, 408}, {180, 180}, "btn_play", {}, "play"};
inline constexpr Point kPlayCaptionOffset{0, 112};

// Controls whose picture follows a setting have no fixed art.
inline constexpr ControlSpec kLanguage{{110, 316}, {84, 84}, "", {}, "language"};
inline constexpr ControlSpec kSound{{110, 418}, {84, 84}, "", {}, "sound"};
inline constexpr ControlSpec kSettings{{110, 520}, {84, 84}, "btn_settings", {}, "settings"};
inline constexpr ControlSpec kTutorial{{650, 520}, {84, 84}, "", {}, "tutorial"};
inline constexpr ControlSpec kCredits{{750, 520}, {84, 84}, "btn_credits", {}, "credits"};
inline constexpr ControlSpec kLeaderboard{
    {850, 520}, {84, 84}, "btn_leaderboard", {}, "leaderboard"};
// The captions under the small icons.
inline constexpr Point kIconCaptionOffset{0, 52};

// The credits panel in the middle of the screen; a tap on it closes it.
inline constexpr ControlSpec kCreditsPanel{{480, 320}, {600, 420}, "", {}, "credits-panel"};
// The leaderboard view's card; the view takes every touch of the window.
inline constexpr ControlSpec kLeaderboardView{{480, 320}, {560, 460}, "", {}, "leaderboard-view"};

}  // namespace tw::layout
