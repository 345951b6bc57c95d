#pragma once
// Renders a piece into one seamless cycle of stereo PCM and the head of its
// first pass.
#include "sound/score.h"
#include "sound/stereo.h"
#include "sound/synth.h"

namespace tw::synth {

// Frames in one cycle of the piece at `sampleRate`.
int cycleFrames(const Piece& piece, int sampleRate);

// The piece before it is scaled and rounded: the cycle as it loops, and the
// first pass as it starts from silence (as long as it differs from the cycle).
struct MixedPiece {
  Bus cycle;
  Bus firstPass;
};
MixedPiece mixPiece(const Piece& piece, int sampleRate);

// Scaled to the music's loudness, its peaks kept below -1 dBFS.
Music renderPiece(const Piece& piece, int sampleRate);

}  // namespace tw::synth
