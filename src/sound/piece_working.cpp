// sndWorking: the workroom. Calm and light for long planning: a soft gender
// line with rests to breathe, a slow pad, a low sustained bass, a distant
// gong and the quietest shaker, all behind a long soft echo.
#include "sound/score.h"

namespace tw::synth {
namespace {

// Eighths: five phrases of two bars.
constexpr const char* kGender =
    "3 . 5 . 6 - 5 . | 3 - - . 2 . 1 . "
    "2 . 3 . 5 - 6 . | 5 - - . . . . . "
    "6 . 1' . 2' - 1' . | 6 - 5 . 3 . 5 . "
    "6 - - . 5 . 3 . | 2 - - . . . . . "
    "1 . 2 . 3 - 2 . | 1 - 6, . . . . .";

// An answering voice an octave down, sparse.
constexpr const char* kGenderLow =
    ". . . . . . . . | . . . . . . 1 . "
    ". . . . . . . . | . . 3 . 2 . 3 . "
    ". . . . . . . . | . . . . . . 2 . "
    ". . . . . . . . | . . 5 . 6 . 1' . "
    ". . . . . . . . | . . . . 5 . 3 .";

constexpr const char* kPadRoot =
    "3 - - - | 2 - - - | 2 - - - | 5 - - - | 6, - - - | 1 - - - | 6, - - - | 2 - - - | 1 - - - | "
    "6, - - -";
constexpr const char* kPadFifth =
    "1' - - - | 6 - - - | 6 - - - | 2' - - - | 3 - - - | 5 - - - | 3 - - - | 6 - - - | 5 - - - | "
    "3 - - -";

constexpr const char* kBass =
    "3 - - - | 2 - - - | 2 - - - | 5 - - - | 6, - - - | 1 - - - | 6, - - - | 2 - - - | 1 - - - | "
    "6, - - -";

constexpr const char* kGong = ". . . . . . . . . . . . . . . . . . . 6";

constexpr const char* kShaker = ". h . h . h . h . h . h . h . H";

constexpr Track kTracks[] = {
    {Voice::Gender, kGender, 0.5, 0, 0.8f, -0.2f, 0.45f, Ring::Damp},
    {Voice::Gender, kGenderLow, 0.5, -1, 0.5f, 0.35f, 0.45f, Ring::Damp},
    {Voice::Pad, kPadRoot, 1.0, -1, 0.3f, -0.35f, 0.25f, Ring::Hold},
    {Voice::Pad, kPadFifth, 1.0, -1, 0.24f, 0.35f, 0.25f, Ring::Hold},
    {Voice::Bass, kBass, 1.0, -2, 0.35f, 0.0f, 0.0f, Ring::Hold},
    {Voice::Gong, kGong, 1.0, -3, 0.7f, 0.0f, 0.0f, Ring::Free},
    {Voice::Drum, kShaker, 0.5, 0, 0.22f, 0.5f, 0.1f, Ring::Free},
};

}  // namespace

const Piece& workingPiece() {
  static const Piece piece{72.0,   40,   kSlendro, 262.0, kTracks, {1.5, 1.0, 0.35f, 0.5f, 2200.0},
                           5000.0, 0.45f};
  return piece;
}

}  // namespace tw::synth
