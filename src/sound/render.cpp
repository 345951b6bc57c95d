/*
 * Turns a sound into samples, either in slices through a job or in one call. Music is handed to a
 * piece renderer that works step by step; any other sound is rendered whole in a single step. A
 * job is stepped until it reports no more work, then its result is taken once, plain or packed.
 */
#include <optional>

#include "sound/clicks.h"
#include "sound/music.h"
#include "sound/score.h"
#include "sound/synth.h"

namespace tw::synth {
namespace {

const Piece& pieceOf(Sound sound) {
  switch (sound) {
    case Sound::Snd61:
      return fanfarePiece();
    case Sound::Working:
      return workingPiece();
    case Sound::Loop21:
      return countPiece();
    // Sounds without a case get the intro piece, so callers check isMusic first.
    default:
      return introPiece();
  }
}

// A device that reports no sensible rate still gets sound (and no division by zero).
int sensibleRate(int sampleRate) {
  return sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate ? 44100 : sampleRate;
}

}  // namespace

struct RenderJob::State {
  // Empty for a one-shot; step and both takes choose their path by this.
  std::optional<PieceRender> piece;  // music
  Music music;                       // a one-shot, or the music once taken
  bool done = false;
};

RenderJob::RenderJob(Sound sound, int sampleRate, std::size_t keptNoteBytes)
    : sound_(sound), state_(std::make_unique<State>()) {
  if (isMusic(sound))
    state_->piece.emplace(pieceOf(sound), sensibleRate(sampleRate),
                          RenderPlan{.keptNoteBytes = keptNoteBytes});
  // For a one-shot, the head only carries the checked rate to step().
  state_->music.head.sampleRate = sensibleRate(sampleRate);
}
// Defaulted here because destroying State needs its full definition.
RenderJob::~RenderJob() = default;
RenderJob::RenderJob(RenderJob&&) noexcept = default;
RenderJob& RenderJob::operator=(RenderJob&&) noexcept = default;

bool RenderJob::step() {
  State& s = *state_;
  if (s.done) return false;
  if (s.piece) {
    // The call that finishes the work already returns false, so a one-shot returns false on its
    // first call.
    s.done = !s.piece->step();
  } else {
    // A click or the warning is short: one slice.
    s.music.cycle = renderOneShot(sound_, s.music.head.sampleRate);
    s.done = true;
  }
  return !s.done;
}

bool RenderJob::done() const {
  return state_->done;
}

Music RenderJob::take() {
  State& s = *state_;
  if (s.piece) return s.piece->take();
  return std::move(s.music);
}

PackedMusic RenderJob::takePacked() {
  State& s = *state_;
  if (s.piece) return s.piece->takePacked();
  return pack(std::move(s.music));
}

Music renderMusic(Sound sound, int sampleRate) {
  RenderJob job(sound, sampleRate);
  while (job.step()) {
  }
  return job.take();
}

Pcm render(Sound sound, int sampleRate) {
  sampleRate = sensibleRate(sampleRate);
  // Only the cycle is returned; the head is dropped.
  if (isMusic(sound)) return renderPiece(pieceOf(sound), sampleRate).cycle;
  return renderOneShot(sound, sampleRate);
}

}  // namespace tw::synth
