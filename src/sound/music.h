#pragma once
// Renders a piece into one seamless cycle of stereo PCM and the head of its
// first pass.
#include <cstddef>
#include <memory>

#include "sound/packed_pcm.h"
#include "sound/score.h"
#include "sound/stereo.h"
#include "sound/synth.h"

namespace tw::synth {

// Frames in one cycle of the piece at `sampleRate`.
int cycleFrames(const Piece& piece, int sampleRate);

// Scaled to the music's loudness, its peaks kept below -1 dBFS.
Music renderPiece(const Piece& piece, int sampleRate);

// How a render goes about its work; nothing here changes a sample.
struct RenderPlan {
  // The render works through the cycle a window of this many frames at a
  // time and holds no more than a window of any bus.
  std::size_t windowFrames = std::size_t{1} << 12;
  // The low-pass's state at the cycle's start is guessed from an echo
  // started from silence this long before the cycle's last second, and
  // checked: a guess that misses costs a second measuring pass.
  double guessSeconds = 24.0;
  // Room for the sounds the piece uses most, each rendered whole once and
  // kept while the piece renders rather than rendered wherever it sounds.
  std::size_t keptNoteBytes = 0;
};

// The same render a slice at a time, for a thread that has other work
// between slices: step() does one slice (well under a millisecond of work on
// a phone) and the result is what renderPiece() gives, sample for sample.
class PieceRender {
 public:
  PieceRender(const Piece& piece, int sampleRate, const RenderPlan& plan = {});
  ~PieceRender();
  PieceRender(PieceRender&&) noexcept;
  PieceRender& operator=(PieceRender&&) noexcept;

  // Does the next slice; false once the music is done.
  bool step();
  bool done() const;
  // The music, once done: as the player keeps it, or unpacked.
  PackedMusic takePacked();
  Music take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tw::synth
