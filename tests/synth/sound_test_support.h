/*
 * Gives the synthesiser tests finished sounds to measure: rendered supplies the samples, peakOf
 * and framesOf read loudness and length from them, and the arrays name the sounds to loop over.
 */
#pragma once
// Renders shared by the synthesiser tests: each sound is rendered once per rate.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>

#include "sound/synth.h"

namespace tw::synth::test {

inline const Pcm& rendered(Sound sound, int sampleRate = 44100) {
  // Map nodes never move, so a reference handed out earlier stays valid when later renders are
  // added.
  static std::map<std::pair<int, int>, Pcm> cache;
  auto key = std::make_pair(static_cast<int>(sound), sampleRate);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, render(sound, sampleRate)).first;
  return it->second;
}

inline int peakOf(const Pcm& pcm) {
  int peak = 0;
  // Widened before abs, since 32768, the size of the lowest sample, does not fit 16 signed bits.
  for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

inline std::size_t framesOf(const Pcm& pcm) {
  // Counts two samples to a frame, whatever pcm.channels holds.
  return pcm.samples.size() / 2;
}

inline constexpr Sound kAllSounds[] = {
    Sound::Intro,   Sound::Snd61,   Sound::Working,  Sound::Loop21,   Sound::Click6A,
    Sound::Click8C, Sound::Click9A, Sound::Click17C, Sound::Click21B, Sound::Warning};
inline constexpr Sound kMusic[] = {Sound::Intro, Sound::Snd61, Sound::Working, Sound::Loop21};
inline constexpr Sound kClicks[] = {Sound::Click6A, Sound::Click8C, Sound::Click9A, Sound::Click17C,
                                    Sound::Click21B};

}  // namespace tw::synth::test
