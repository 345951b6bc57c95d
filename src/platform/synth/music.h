#pragma once
// Renders a piece into one seamless cycle of stereo PCM.
#include "platform/synth/score.h"
#include "platform/synth/synth.h"

namespace tw::synth {

// Frames in one cycle of the piece at `sampleRate`.
int cycleFrames(const Piece& piece, int sampleRate);

Pcm renderPiece(const Piece& piece, int sampleRate);

}  // namespace tw::synth
