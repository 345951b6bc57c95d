// sndLoop21: the vote count. Suspense in pelog: a ticking pulse on the
// tonic that leans on the half step above, a heartbeat dang, toms that
// gather phrase by phrase, a drone on the uneasy fourth, and a bonang motif
// that circles without resolving. The last phrase is the fullest; the loop
// falls back to the bare pulse and builds again.
#include "sound/score.h"

namespace tw::synth {
namespace {

// Eighths, four phrases of four bars.
constexpr const char* kPulse =
    "1 . 1 1 . 1 1 . | 1 . 1 1 . 1 2 . | 1 . 1 1 . 1 1 . | 1 . 1 1 . 1 2 . "
    "1 . 1 1 . 1 2 . | 1 . 1 1 . 1 2 . | 6, . 6, 6, . 6, 7, . | 6, . 6, 6, . 7, 1 . "
    "1 . 1 1 . 1 2 . | 1 . 1 1 . 2 3 . | 6, . 6, 6, . 6, 7, . | 6, . 6, 7, . 1 2 . "
    "1 1 1 1 2 1 1 1 | 1 1 1 1 2 1 2 2 | 3 3 3 3 2 2 2 2 | 1 1 7, 7, 6, 6, 7, 7,";

// The heartbeat: two dang strokes every two beats, in sixteenths.
constexpr const char* kHeart = "B . . b . . . . | . . . . . . . .";
// The same beat an octave up, where a phone's or a laptop's speaker plays it.
constexpr const char* kHeartAbove = "D . . d . . . . | . . . . . . . .";
constexpr const char* kHeartKnock = "K . . k . . . . | . . . . . . . .";

// Toms and kendang, sixteenths: silent, then gathering.
constexpr const char* kToms =
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . "
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . o . o . "
    ". . . . o . . . | . . o . . . . . | . . . . o . . . | . . o . . . o . "
    ". . . . o . . . | . . o . . . . . | . . . . o . . . | . . o . t . o O "
    ". . t . o . . . | . . o . t . . . | . . t . o . . . | . . o . t . t k "
    ". . t . o . . . | . . o . t . . . | . . t . o . t . | o . o . T . o O "
    "o . t k o . t . | o . o . t k t . | o . t k o . t . | o . o . T . t k "
    "o . t k o . t . | o . o . t k t . | o o t k o o t k | O . O . O o o o";

constexpr const char* kShaker = "h h H h h h H h";

// The motif enters in the second half and never lands on the tonic.
constexpr const char* kBonang =
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . "
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . "
    "3 . 2 . 1 . . . | 3 . 2 . 7, . . . | 5 . 3 . 2 . . . | 5 . 3 . 7, . . . "
    "3 . 5 . 6 . . . | 5 . 3 . 2 . . . | 3 . 2 . 3 . 5 . | 6 . 5 . 3 . 2 .";

constexpr const char* kDroneRoot = "1 - - - - - - - - - - - - - - -";
constexpr const char* kDroneFourth = "5, - - - - - - - - - - - - - - -";

constexpr const char* kGong = ". . . . . . . . . . . . . . . 1";

constexpr Track kTracks[] = {
    {Voice::Pulse, kPulse, 0.5, 0, 0.45f, -0.2f, 0.3f, Ring::Hold},
    {Voice::Drum, kHeart, 0.25, 0, 0.25f, 0.0f, 0.0f, Ring::Free},
    {Voice::Drum, kHeartAbove, 0.25, 0, 0.6f, 0.0f, 0.0f, Ring::Free},
    {Voice::Drum, kHeartKnock, 0.25, 0, 0.4f, 0.0f, 0.0f, Ring::Free},
    {Voice::Drum, kToms, 0.25, 0, 0.4f, 0.35f, 0.1f, Ring::Free},
    {Voice::Drum, kShaker, 0.25, 0, 0.3f, 0.6f, 0.0f, Ring::Free},
    {Voice::Bonang, kBonang, 0.5, 1, 0.35f, -0.6f, 0.45f, Ring::Damp},
    {Voice::Pad, kDroneRoot, 1.0, 0, 0.2f, -0.55f, 0.2f, Ring::Hold},
    {Voice::Pad, kDroneFourth, 1.0, 1, 0.14f, 0.55f, 0.2f, Ring::Hold},
    {Voice::Gong, kGong, 1.0, -2, 0.3f, 0.0f, 0.0f, Ring::Free},
};

constexpr Section kSections[] = {{64, kTracks}};

}  // namespace

const Piece& countPiece() {
  static const Piece piece{.bpm = 120.0,
                           .scale = kPelog,
                           .baseHz = 262.0,
                           .sections = kSections,
                           .echo = {0.75, 0.5, 0.3f, 0.45f, 2500.0},
                           .brightnessHz = 7000.0};
  return piece;
}

}  // namespace tw::synth
