// sndIntro: the title music. Bright and welcoming, a lively lancaran-like
// cycle in slendro: saron and peking carry the melody, bonang off-beats,
// a suling tune over the middle, kendang and shaker drive it, and the gong
// closes each sixteen beats (the last one rings across the loop).
#include "sound/score.h"

namespace tw::synth {
namespace {

// The core melody, one note a beat, four phrases of four gatra.
constexpr const char* kBalungan =
    "1 2 3 5 | 6 5 3 2 | 3 5 6 5 | 3 2 1 2 "
    "3 5 3 2 | 6, 1 2 3 | 5 6 1' 6 | 5 3 2 3 "
    "5 6 1' 2' | 1' 6 5 6 | 3 5 6 1' | 6 5 3 5 "
    "2 3 5 6 | 3 2 1 2 | 3 5 3 2 | 1 2 1 6,";

// Off-beat octaves on each gatra's goal note, in eighths.
constexpr const char* kBonang =
    ". 5 . 5' . 5 . 5' | . 2 . 2' . 2 . 2' | . 5 . 5' . 5 . 5' | . 2 . 2' . 2 . 2' "
    ". 2 . 2' . 2 . 2' | . 3 . 3' . 3 . 3' | . 6 . 6' . 6 . 6' | . 3 . 3' . 3 . 3' "
    ". 2 . 2' . 2 . 2' | . 6 . 6' . 6 . 6' | . 1 . 1' . 1 . 1' | . 5 . 5' . 5 . 5' "
    ". 6 . 6' . 6 . 6' | . 2 . 2' . 2 . 2' | . 2 . 2' . 2 . 2' | . 6, . 6 . 6, . 6";

// The flute sings the second and third phrases, lands on each goal note.
constexpr const char* kSuling =
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . 1 2 3 - "
    "5 - 3 - . 5 2 - | 1 - 2 - 5 - 3 - | 5 - 6 - 1' - 6 - | 5 3 2 - 3 - - - "
    "6 - 1' - 3' - 2' - | 1' - 6 - 5 - 6 - | 5 - 6 - 2' - 1' - | 6 - 5 3 - - 5 - "
    "3 - 5 - - - 6 - | 5 - 3 - 1 - 2 - | . . . . . . . . | . . . . . . . .";

constexpr const char* kBass =
    "5 - - 5 . 5 - . | 2 - - 2 . 2 - . | 5 - - 5 . 5 - . | 2 - - 2 . 2 - . "
    "2 - - 2 . 2 - . | 3 - - 3 . 3 - . | 6 - - 6 . 6 - . | 3 - - 3 . 3 - . "
    "2 - - 2 . 2 - . | 6 - - 6 . 6 - . | 1 - - 1 . 1 - . | 5 - - 5 . 5 - . "
    "6 - - 6 . 6 - . | 2 - - 2 . 2 - . | 2 - - 2 . 2 - . | 6, - - 6, . 6, - .";

// Kempul on the first three gatra endings of each phrase; the gong takes the fourth.
constexpr const char* kKempul =
    ". . . 5 | . . . 2 | . . . 5 | . . . . "
    ". . . 2 | . . . 3 | . . . 6 | . . . . "
    ". . . 2 | . . . 6 | . . . 1' | . . . . "
    ". . . 6 | . . . 2 | . . . 2 | . . . .";

constexpr const char* kGong = ". . . . . . . . . . . . . . . 6";

// Kendang in sixteenths: three bars of groove and a fill.
constexpr const char* kKendang =
    "B . . t . k d . | B . t . d . t k | B . . t . k d . | B . t . d . t k "
    "B . . t . k d . | B . t . d . t k | B . t k t k d . | t k t k D . D .";

constexpr const char* kShaker = "h . H h h . H h";

constexpr Track kTracks[] = {
    {Voice::Saron, kBalungan, 1.0, 0, 0.9f, -0.1f, 0.25f, Ring::Damp},
    {Voice::Peking, kBalungan, 1.0, 1, 0.45f, 0.55f, 0.3f, Ring::Damp, 2},
    {Voice::Bonang, kBonang, 0.5, 0, 0.55f, -0.6f, 0.2f, Ring::Damp},
    {Voice::Suling, kSuling, 0.5, 1, 0.5f, 0.3f, 0.4f, Ring::Hold},
    {Voice::Bass, kBass, 0.5, -2, 0.45f, 0.0f, 0.0f, Ring::Hold},
    {Voice::Gong, kKempul, 1.0, -1, 0.55f, 0.35f, 0.1f, Ring::Free},
    {Voice::Gong, kGong, 1.0, -3, 0.75f, 0.0f, 0.0f, Ring::Free},
    {Voice::Drum, kKendang, 0.25, 0, 0.7f, -0.15f, 0.0f, Ring::Free},
    {Voice::Drum, kShaker, 0.25, 0, 0.35f, 0.6f, 0.0f, Ring::Free},
};

constexpr Section kSections[] = {{64, kTracks}};

}  // namespace

const Piece& introPiece() {
  static const Piece piece{.bpm = 110.0,
                           .scale = kSlendro,
                           .baseHz = 262.0,
                           .sections = kSections,
                           .echo = {0.75, 0.5, 0.28f, 0.55f, 2800.0},
                           .brightnessHz = 8000.0};
  return piece;
}

}  // namespace tw::synth
