#pragma once
// Renders a piece into one seamless cycle of stereo PCM.
#include "sound/score.h"
#include "sound/stereo.h"
#include "sound/synth.h"

namespace tw::synth {

// Frames in one cycle of the piece at `sampleRate`.
int cycleFrames(const Piece& piece, int sampleRate);

// The finished cycle before it is scaled and rounded (for renderPiece, and
// for weighing one track against the others).
Bus mixPiece(const Piece& piece, int sampleRate);

Pcm renderPiece(const Piece& piece, int sampleRate);

}  // namespace tw::synth
