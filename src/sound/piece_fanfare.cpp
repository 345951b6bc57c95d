// snd61: the week opening. A short rising fanfare on soft horns, answered a
// step higher, then a quiet phrase that settles back so the call can begin
// again; peking sparkle, a pad beneath, kendang rolls and the gong.
#include "sound/score.h"

namespace tw::synth {
namespace {

// Eighths: call, answer, settle.
constexpr const char* kHorn =
    "1 . 2 3 5 - - - | 3 . 5 6 1' - - - | 6 . 1' 2' 3' - - - | 2' - 1' - 2' - - - "
    "2' . 1' 6 5 - - - | 6 . 5 3 5 - - - | 3 . 5 6 1' - 2' - | 3' - - - - - - . "
    ". . . . . . . . | 2' - - - 1' - - - | 6 - - - 5 - - - | 3 - - - 2 - - .";

// A second horn a fifth-like three steps below, on the long notes only.
constexpr const char* kHornLow =
    ". . . . 1 - - - | . . . . 3 - - - | . . . . 5 - - - | . . . . 5 - - . "
    ". . . . 1 - - - | . . . . 1 - - - | . . . . 3 - 5 - | 6 - - - - - - . "
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . .";

// Rising runs in eighths, one bar each.
constexpr const char* kPeking =
    "1 2 3 5 6 5 3 2 | 3 5 6 1' 6 5 3 5 | 6 1' 2' 3' 2' 1' 6 5 | 2' 1' 6 5 6 1' 2' . "
    "2' 1' 6 5 3 5 6 5 | 6 5 3 2 3 5 6 5 | 3 5 6 1' 2' 1' 6 1' | 3' 2' 1' 6 5 6 1' . "
    ". . . . . . . . | 2' . 1' . 6 . . . | 6 . 5 . 3 . . . | 3 . 2 . 1 . . .";

// The bed, one chord a bar (root and the note three steps above).
constexpr const char* kPadRoot =
    "1 - - - | 3 - - - | 6, - - - | 2 - - - | 2 - - - | 3 - - - | 3 - - - | 6, - - - "
    "2 - - - | 1 - - - | 6, - - - | 2 - - -";
constexpr const char* kPadFifth =
    "5 - - - | 1' - - - | 3 - - - | 6 - - - | 6 - - - | 1' - - - | 1' - - - | 3 - - - "
    "6 - - - | 5 - - - | 3 - - - | 6 - - -";

constexpr const char* kGong = ". . . . . . . . . . . . . . . 6";

// Sixteenths: a dang on each bar, a tak roll into the last bar of a phrase.
constexpr const char* kKendang =
    "B . . . d . d . | B . t . d . . . | B . . . d . d . | t k t k T k T k "
    "B . . . d . d . | B . t . d . . . | B . . . d . d . | t k t k T k T k "
    "b . . . . . . . | d . . . . . . . | b . . . . . . . | d . . . d . k .";

constexpr Track kTracks[] = {
    {Voice::Horn, kHorn, 0.5, 0, 0.75f, 0.0f, 0.35f, Ring::Hold},
    {Voice::Horn, kHornLow, 0.5, -1, 0.4f, 0.5f, 0.2f, Ring::Hold},
    {Voice::Peking, kPeking, 0.5, 1, 0.3f, -0.45f, 0.35f, Ring::Damp},
    {Voice::Pad, kPadRoot, 1.0, -1, 0.32f, -0.6f, 0.2f, Ring::Hold},
    {Voice::Pad, kPadFifth, 1.0, -1, 0.25f, 0.6f, 0.2f, Ring::Hold},
    {Voice::Gong, kGong, 1.0, -3, 0.6f, 0.0f, 0.0f, Ring::Free},
    {Voice::Drum, kKendang, 0.25, 0, 0.55f, -0.2f, 0.05f, Ring::Free},
};

constexpr Section kSections[] = {{48, kTracks}};

}  // namespace

const Piece& fanfarePiece() {
  static const Piece piece{.bpm = 92.0,
                           .scale = kSlendro,
                           .baseHz = 262.0,
                           .sections = kSections,
                           .echo = {0.75, 0.5, 0.3f, 0.5f, 2600.0},
                           .brightnessHz = 7000.0};
  return piece;
}

}  // namespace tw::synth
