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
// Their captions stay clear of a 4:3 display's edges (x 53.3 and 906.7).
// The cluster's controls stand far enough apart that the keyboard's ring
// round one stays clear of the caption of the one above it.
inline constexpr ControlSpec kLanguage{{124, 288}, {84, 84}, "", {}, "language"};
inline constexpr ControlSpec kSound{{124, 404}, {84, 84}, "", {}, "sound"};
inline constexpr ControlSpec kSettings{{124, 520}, {84, 84}, "btn_settings", {}, "settings"};
inline constexpr ControlSpec kTutorial{{630, 520}, {84, 84}, "", {}, "tutorial"};
inline constexpr ControlSpec kCredits{{730, 520}, {84, 84}, "btn_credits", {}, "credits"};
inline constexpr ControlSpec kLeaderboard{
    {830, 520}, {84, 84}, "btn_leaderboard", {}, "leaderboard"};
// The captions under the small icons, below the keyboard's ring round them.
inline constexpr Point kIconCaptionOffset{0, 57};

// The credits panel in the middle of the screen, above the row of controls
// at the bottom so the credits control that closes it stays in view; a tap
// on it closes it.
inline constexpr ControlSpec kCreditsPanel{{480, 286}, {600, 380}, "", {}, "credits-panel"};
// While another game holds the data folder: a line saying so, between the
// title artwork and the play control.
inline constexpr ControlSpec kFolderInUse{{480, 302}, {720, 30}, "", {}, "folder-in-use"};

// The leaderboard view's card; the view takes every touch of the window.
inline constexpr ControlSpec kLeaderboardView{{480, 320}, {560, 460}, "", {}, "leaderboard-view"};

}  // namespace tw::layout
