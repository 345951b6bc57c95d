#pragma once
// Renders a piece into one seamless cycle of stereo PCM and the head of its
// first pass.
#include <cstddef>
#include <memory>

#include "sound/score.h"
#include "sound/stereo.h"
#include "sound/synth.h"

namespace tw::synth {

// Frames in one cycle of the piece at `sampleRate`.
int cycleFrames(const Piece& piece, int sampleRate);

// Scaled to the music's loudness, its peaks kept below -1 dBFS.
Music renderPiece(const Piece& piece, int sampleRate);

// The same render a slice at a time, for a thread that has other work
// between slices: step() does one slice (well under a millisecond of work on
// a phone) and the result is what renderPiece() gives, sample for sample.
class PieceRender {
 public:
  // The render works through the cycle a window of `windowFrames` at a
  // time and holds no more than a window of any bus; the size of the
  // windows changes no sample.
  static constexpr std::size_t kWindowFrames = std::size_t{1} << 12;
  PieceRender(const Piece& piece, int sampleRate, std::size_t windowFrames = kWindowFrames);
  ~PieceRender();
  PieceRender(PieceRender&&) noexcept;
  PieceRender& operator=(PieceRender&&) noexcept;

  // Does the next slice; false once the music is done.
  bool step();
  bool done() const;
  // The music, once done.
  Music take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tw::synth
