// sndWorking: the workroom, where a campaign is spent. Calm and light for
// long planning: a soft gender line with rests to breathe over a slow pad, a
// low bass and a distant gong. The player may sit here for many minutes, so
// the material comes round in six passes before anything repeats: the
// opening, a sparse pass, a fuller one with the flute and the phrases
// reordered, one on the bonang, a quiet breath, and a full return.
#include "sound/score.h"

namespace tw::synth {
namespace {

// Five phrases of two bars in eighths (P1..P5), and the pad's two chords
// under each: P1 3/1' 2/6, P2 2/6 5/2', P3 6,/3 1/5, P4 6,/3 2/6, P5 1/5 6,/3.

// The melody, phrases in order.
constexpr const char* kMelody =
    "3 . 5 . 6 - 5 . | 3 - - . 2 . 1 . "
    "2 . 3 . 5 - 6 . | 5 - - . . . . . "
    "6 . 1' . 2' - 1' . | 6 - 5 . 3 . 5 . "
    "6 - - . 5 . 3 . | 2 - - . . . . . "
    "1 . 2 . 3 - 2 . | 1 - 6, . . . . .";

// An answering voice an octave down, sparse.
constexpr const char* kAnswer =
    ". . . . . . . . | . . . . . . 1 . "
    ". . . . . . . . | . . 3 . 2 . 3 . "
    ". . . . . . . . | . . . . . . 2 . "
    ". . . . . . . . | . . 5 . 6 . 1' . "
    ". . . . . . . . | . . . . 5 . 3 .";

constexpr const char* kRoot =
    "3 - - - | 2 - - - | 2 - - - | 5 - - - | 6, - - - | 1 - - - | 6, - - - | 2 - - - | "
    "1 - - - | 6, - - -";
constexpr const char* kFifth =
    "1' - - - | 6 - - - | 6 - - - | 2' - - - | 3 - - - | 5 - - - | 3 - - - | 6 - - - | "
    "5 - - - | 3 - - -";

// The melody's bones alone: the sparse passes.
constexpr const char* kSparse =
    "3 . . . 6 . . . | 3 - - . . . 1 . "
    "2 . . . 5 . . . | 5 - - . . . . . "
    "6 . . . 2' . . . | 6 - - . 3 . . . "
    "6 - - . . . 3 . | 2 - - . . . . . "
    "1 . . . 3 . . . | 1 - 6, . . . . .";

// The flute sings the middle phrases, held.
constexpr const char* kFlute =
    ". . . . . . . . | . . . . . . . . "
    "2 - 3 - 5 - 6 - | 5 - - - - - . . "
    "6 - 1' - 2' - 1' - | 6 - 5 - 3 - 5 - "
    "6 - - - 5 - 3 - | 2 - - - - - . . "
    ". . . . . . . . | . . . . . . . .";

// Phrases reordered P3 P4 P5 P1 P2.
constexpr const char* kMelodyFromP3 =
    "6 . 1' . 2' - 1' . | 6 - 5 . 3 . 5 . "
    "6 - - . 5 . 3 . | 2 - - . . . . . "
    "1 . 2 . 3 - 2 . | 1 - 6, . . . . . "
    "3 . 5 . 6 - 5 . | 3 - - . 2 . 1 . "
    "2 . 3 . 5 - 6 . | 5 - - . . . . .";
constexpr const char* kAnswerFromP3 =
    ". . . . . . . . | . . . . . . 2 . "
    ". . . . . . . . | . . 5 . 6 . 1' . "
    ". . . . . . . . | . . . . 5 . 3 . "
    ". . . . . . . . | . . . . . . 1 . "
    ". . . . . . . . | . . 3 . 2 . 3 .";
constexpr const char* kRootFromP3 =
    "6, - - - | 1 - - - | 6, - - - | 2 - - - | 1 - - - | 6, - - - | 3 - - - | 2 - - - | "
    "2 - - - | 5 - - -";
constexpr const char* kFifthFromP3 =
    "3 - - - | 5 - - - | 3 - - - | 6 - - - | 5 - - - | 3 - - - | 1' - - - | 6 - - - | "
    "6 - - - | 2' - - -";
constexpr const char* kFluteFromP3 =
    "6 - 1' - 2' - 1' - | 6 - 5 - 3 - 5 - "
    "6 - - - 5 - 3 - | 2 - - - - - . . "
    ". . . . . . . . | . . . . . . . . "
    "3 - 5 - 6 - 5 - | 3 - - - 2 - 1 - "
    "2 - 3 - 5 - 6 - | 5 - - - - - . .";

// Phrases reordered P4 P5 P1 P2 P3, bones only: the breath.
constexpr const char* kSparseFromP4 =
    "6 - - . . . 3 . | 2 - - . . . . . "
    "1 . . . 3 . . . | 1 - 6, . . . . . "
    "3 . . . 6 . . . | 3 - - . . . 1 . "
    "2 . . . 5 . . . | 5 - - . . . . . "
    "6 . . . 2' . . . | 6 - - . 3 . . .";
constexpr const char* kRootFromP4 =
    "6, - - - | 2 - - - | 1 - - - | 6, - - - | 3 - - - | 2 - - - | 2 - - - | 5 - - - | "
    "6, - - - | 1 - - -";

// Kempul on the phrase endings of the fuller passes, in beats.
constexpr const char* kKempul =
    ". . . . . . . 1 | . . . . . . . 5 | . . . . . . . 5 | . . . . . . . 2 | . . . . . . . .";
constexpr const char* kKempulFromP3 =
    ". . . . . . . 5 | . . . . . . . 2 | . . . . . . . 6, | . . . . . . . 1 | . . . . . . . .";

// The gong closes each pass; the fuller ones also mark their middle.
constexpr const char* kGong =
    ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . 6";
constexpr const char* kGongTwice = ". . . . . . . . . . . . . . . . . . . 6";

// A light tick near the end of every other bar, dry.
constexpr const char* kShaker = ". . . . . . . . . . . . . . h .";

// Gains, pans and echo sends shared by the passes; the melody sits near the
// centre, the answer, the pads and the flute spread to the sides.
constexpr Track melody(const char* pattern, float gain) {
  return {Voice::Gender, pattern, 0.5, 0, gain, -0.05f, 0.4f, Ring::Damp};
}
constexpr Track answer(const char* pattern, float gain) {
  return {Voice::Gender, pattern, 0.5, -1, gain, 0.5f, 0.45f, Ring::Damp};
}
constexpr Track padRoot(const char* pattern, float gain) {
  return {Voice::Pad, pattern, 1.0, -1, gain, -0.6f, 0.25f, Ring::Hold};
}
constexpr Track padFifth(const char* pattern, float gain) {
  return {Voice::Pad, pattern, 1.0, -1, gain, 0.6f, 0.25f, Ring::Hold};
}
constexpr Track bass(const char* pattern, float gain) {
  return {Voice::Bass, pattern, 1.0, -2, gain, 0.0f, 0.0f, Ring::Hold};
}
constexpr Track flute(const char* pattern, float gain) {
  return {Voice::Suling, pattern, 0.5, 1, gain, -0.35f, 0.4f, Ring::Hold};
}
constexpr Track kempul(const char* pattern, float gain) {
  return {Voice::Gong, pattern, 1.0, -1, gain, 0.2f, 0.1f, Ring::Free};
}
constexpr Track gong(const char* pattern, float gain) {
  return {Voice::Gong, pattern, 1.0, -3, gain, 0.0f, 0.0f, Ring::Free};
}
constexpr Track shaker(float gain) {
  return {Voice::Drum, kShaker, 0.5, 0, gain, 0.45f, 0.0f, Ring::Free};
}

// The opening: the material as it is.
constexpr Track kOpening[] = {
    melody(kMelody, 0.8f), answer(kAnswer, 0.5f), padRoot(kRoot, 0.3f), padFifth(kFifth, 0.24f),
    bass(kRoot, 0.35f),    gong(kGong, 0.7f),     shaker(0.16f),
};
// Sparse: the bones of the melody over the root alone.
constexpr Track kSparsePass[] = {
    melody(kSparse, 0.75f),
    padRoot(kRoot, 0.28f),
    gong(kGong, 0.6f),
};
// Fuller, the phrases reordered: the flute joins, the kempul marks the phrases.
constexpr Track kFuller[] = {
    melody(kMelodyFromP3, 0.75f),  answer(kAnswerFromP3, 0.45f), padRoot(kRootFromP3, 0.28f),
    padFifth(kFifthFromP3, 0.22f), bass(kRootFromP3, 0.36f),     flute(kFluteFromP3, 0.36f),
    kempul(kKempulFromP3, 0.4f),   gong(kGongTwice, 0.65f),      shaker(0.16f),
};
// The melody on the bonang's kettles, the answer on the gender.
constexpr Track kKettles[] = {
    {Voice::Bonang, kMelody, 0.5, 0, 0.75f, -0.1f, 0.35f, Ring::Damp},
    answer(kAnswer, 0.6f),
    padRoot(kRoot, 0.32f),
    padFifth(kFifth, 0.26f),
    bass(kRoot, 0.38f),
    gong(kGong, 0.7f),
};
// A breath: the bones an octave down, the pad, the gong.
constexpr Track kBreath[] = {
    {Voice::Gender, kSparseFromP4, 0.5, -1, 0.75f, -0.1f, 0.45f, Ring::Damp},
    padRoot(kRootFromP4, 0.2f),
    {Voice::Pad, kRootFromP4, 1.0, 0, 0.12f, 0.6f, 0.25f, Ring::Hold},
    gong(kGong, 0.55f),
};
// The full return, which leads round to the opening.
constexpr Track kReturn[] = {
    melody(kMelody, 0.8f),   answer(kAnswer, 0.45f),  padRoot(kRoot, 0.28f),
    padFifth(kFifth, 0.24f), bass(kRoot, 0.36f),      flute(kFlute, 0.36f),
    kempul(kKempul, 0.4f),   gong(kGongTwice, 0.65f), shaker(0.16f),
};

constexpr Section kSections[] = {
    {40, kOpening}, {40, kSparsePass}, {40, kFuller}, {40, kKettles}, {40, kBreath}, {40, kReturn},
};

}  // namespace

const Piece& workingPiece() {
  static const Piece piece{.bpm = 72.0,
                           .scale = kSlendro,
                           .baseHz = 262.0,
                           .sections = kSections,
                           .echo = {1.5, 1.0, 0.35f, 0.5f, 2200.0},
                           .brightnessHz = 5000.0};
  return piece;
}

}  // namespace tw::synth
