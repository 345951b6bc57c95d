/*
 * Sound values index the name table directly, so its entries must keep the enum's order; the music
 * test compares against four values by name.
 */
#include "sound/synth.h"

namespace tw::synth {

const char* soundName(Sound sound) {
  static constexpr const char* kNames[kSoundCount] = {
      "sndIntro",   "snd61",      "sndWorking",  "sndLoop21",   "sndClick6A",
      "sndClick8C", "sndClick9A", "sndClick17C", "sndClick21B", "sndWarning"};
  return kNames[static_cast<int>(sound)];
}

bool isMusic(Sound sound) {
  return sound == Sound::Intro || sound == Sound::Snd61 || sound == Sound::Working ||
         sound == Sound::Loop21;
}

}  // namespace tw::synth
