#pragma once
// Text keys of the title, settings, game selection and selection screens.
#include "text/text_key.h"

namespace tw::key {

// Title screen controls.
inline constexpr TextKey kPlay{0, 0};      // "MAIN" / "PLAY"
inline constexpr TextKey kSettings{0, 1};  // "PENGATURAN" / "SETTING"
inline constexpr TextKey kSound{0, 2};     // "SUARA" / "SOUND"
inline constexpr TextKey kLanguage{0, 3};  // "BAHASA" / "LANGUAGE"

// Game selection.
inline constexpr TextKey kNewGame{0, 5};   // "MULAI BARU" / "NEW GAME"
inline constexpr TextKey kContinue{0, 6};  // "LANJUTKAN" / "CONTINUE"
// The saved campaign failed its plausibility check.
inline constexpr TextKey kSavedCampaignRejected{3, 1};

// Titles of the selection screens.
inline constexpr TextKey kTitleSelectParty{0, 7};    // "PILIH PARTAIMU" / "SELECT YOUR PARTY"
inline constexpr TextKey kTitleSelectManager{0, 8};  // "SELECT CAMPAIGN MANAGER"
inline constexpr TextKey kTitleSelectFocus{0, 67};   // "SELECT THE FOCUS OF YOUR PARTY"

// Party p's quotation on the party info panel, at 1 + p.
constexpr TextKey partyQuote(int party) {
  return {3, 1 + party};
}

// The title's captions under the tutorial and credits controls (group 7).
inline constexpr TextKey kTutorialCaption{7, 8};  // "TUTORIAL"
inline constexpr TextKey kCreditsCaption{7, 9};   // "KREDIT" / "CREDITS"

// The credits panel (group 7).
inline constexpr TextKey kCreditsHeading{7, 0};  // "Developer Credits"
inline constexpr TextKey kCreditsTeam{7, 1};
inline constexpr TextKey kCreditsMadeBy{7, 2};
inline constexpr TextKey kCreditsMusic{7, 3};  // "Music"
// Our two pieces of music (n = 1, 2) at 3 + n, both by the game's own
// synthesiser: "<track> - <composer>", then a line on how they are made.
inline constexpr int kMusicCredits = 2;
constexpr TextKey creditsTrack(int n) {
  return {7, 3 + n};
}
inline constexpr TextKey kCreditsComposer{7, 6};
inline constexpr TextKey kCreditsComposerNote{7, 7};

}  // namespace tw::key
