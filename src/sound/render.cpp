#include "sound/clicks.h"
#include "sound/music.h"
#include "sound/score.h"
#include "sound/synth.h"

namespace tw::synth {

Pcm render(Sound sound, int sampleRate) {
  // A device that reports no sensible rate still gets sound (and no division by zero).
  if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) sampleRate = 44100;
  switch (sound) {
    case Sound::Intro:
      return renderPiece(introPiece(), sampleRate);
    case Sound::Snd61:
      return renderPiece(fanfarePiece(), sampleRate);
    case Sound::Working:
      return renderPiece(workingPiece(), sampleRate);
    case Sound::Loop21:
      return renderPiece(countPiece(), sampleRate);
    default:
      return renderOneShot(sound, sampleRate);
  }
}

}  // namespace tw::synth
