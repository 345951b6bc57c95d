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
    default:
      return introPiece();
  }
}

// A device that reports no sensible rate still gets sound (and no division by zero).
int sensibleRate(int sampleRate) {
  return sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate ? 44100 : sampleRate;
}

}  // namespace

Music renderMusic(Sound sound, int sampleRate) {
  sampleRate = sensibleRate(sampleRate);
  if (!isMusic(sound)) return {{sampleRate, 2, {}}, renderOneShot(sound, sampleRate)};
  return renderPiece(pieceOf(sound), sampleRate);
}

Pcm render(Sound sound, int sampleRate) {
  sampleRate = sensibleRate(sampleRate);
  if (isMusic(sound)) return renderPiece(pieceOf(sound), sampleRate).cycle;
  return renderOneShot(sound, sampleRate);
}

}  // namespace tw::synth
