#include "sound/clicks.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "sound/dsp.h"
#include "sound/loudness.h"
#include "sound/score.h"
#include "sound/stereo.h"

namespace tw::synth {
namespace {

enum class Tone {
  Bell,  // phase-modulated: a struck key
  Soft,  // a sine with two faint harmonics: an alert that does not sting
};

// A note of the music's slendro scale (degree 1 = 262 Hz at octave 0), so a
// click never sits out of tune against the music under it.
struct Pitch {
  int degree;
  int octave;
};
double hzOf(Pitch p) {
  return 262.0 * std::exp2((kSlendro.cents[p.degree - 1] + 1200.0 * p.octave) / 1200.0);
}

// One short tone of a one-shot: a raised-cosine attack (no click of its own),
// an exponential fade, and a short fade to silence at its end.
struct Blip {
  double startMs;
  double lengthMs;
  Pitch from;
  Pitch to;  // glides from `from` over the first glideMs
  double glideMs;
  double attackMs;
  double decayMs;  // time constant
  float level;
  Tone tone = Tone::Bell;
  float fmIndex = 0.0f;  // bell: brightness of the strike
  double fmRatio = 2.76;
};

struct OneShot {
  double lengthMs;
  std::span<const Blip> blips;
};

// Each kind of control has its own pitch, shape and length, so the ear tells
// them apart: from low to high, next/back, tap, close, play, pick.
// Tap anywhere, open a panel: a warm wooden tok.
constexpr Blip kClick6A[] = {{0, 90, {3, 1}, {3, 1}, 0, 3, 22, 1.0f, Tone::Bell, 0.9f}};
// Pick from a list or a grid (the most frequent): a light, high tick.
constexpr Blip kClick8C[] = {{0, 60, {2, 2}, {2, 2}, 0, 2.5, 11, 0.8f, Tone::Bell, 0.3f, 2.0}};
// Close: a small, soft fall, high above next and back.
constexpr Blip kClick9A[] = {{0, 90, {1, 2}, {5, 1}, 40, 3, 26, 1.0f, Tone::Bell, 0.4f, 1.0}};
// Next and back: a round low note that lifts.
constexpr Blip kClick17C[] = {{0, 100, {5, 0}, {6, 0}, 30, 3.5, 32, 1.0f, Tone::Bell, 0.8f, 2.0}};
// Play and the special buttons: two bright bell strokes, rising.
constexpr Blip kClick21B[] = {{0, 60, {1, 2}, {1, 2}, 0, 2.5, 20, 0.8f, Tone::Bell, 1.0f},
                              {32, 78, {5, 2}, {5, 2}, 0, 2.5, 26, 0.9f, Tone::Bell, 0.8f}};
// Warning: high then low, longer than a click but just as soft at its edges.
constexpr Blip kWarning[] = {{0, 165, {5, 1}, {5, 1}, 0, 10, 260, 0.9f, Tone::Soft},
                             {175, 195, {2, 1}, {2, 1}, 0, 10, 260, 0.9f, Tone::Soft}};

OneShot oneShotOf(Sound sound) {
  switch (sound) {
    case Sound::Click6A:
      return {90, kClick6A};
    case Sound::Click8C:
      return {60, kClick8C};
    case Sound::Click9A:
      return {90, kClick9A};
    case Sound::Click17C:
      return {100, kClick17C};
    case Sound::Click21B:
      return {110, kClick21B};
    default:
      return {370, kWarning};
  }
}

void renderBlip(const Blip& blip, int sampleRate, std::vector<float>& out) {
  const int start = static_cast<int>(blip.startMs * sampleRate / 1000.0);
  const int frames = static_cast<int>(blip.lengthMs * sampleRate / 1000.0);
  const int attack = std::max(1, static_cast<int>(blip.attackMs * sampleRate / 1000.0));
  const int glide = static_cast<int>(blip.glideMs * sampleRate / 1000.0);
  const int fadeOut = std::max(1, sampleRate / 200);  // 5 ms
  const float decay = static_cast<float>(std::exp(-1000.0 / (blip.decayMs * sampleRate)));
  const double fromHz = hzOf(blip.from), toHz = hzOf(blip.to);
  const float strikeFade = static_cast<float>(std::exp(-1000.0 / (8.0 * sampleRate)));
  Phase carrier = 0, modulator = 0;
  float level = 1.0f, strike = blip.fmIndex;
  for (int i = 0; i < frames && start + i < static_cast<int>(out.size()); ++i) {
    const double hz = i < glide ? fromHz + (toHz - fromHz) * i / glide : toHz;
    const Phase step = phaseStep(hz, sampleRate);
    float v;
    if (blip.tone == Tone::Bell) {
      const float cycles =
          sinCycle(phaseFraction(modulator)) * strike * static_cast<float>(1.0 / kTwoPi);
      v = sinCycle(phaseFraction(carrier + phaseOffset(cycles)));
      modulator += phaseStep(hz * blip.fmRatio, sampleRate);
      strike *= strikeFade;
    } else {
      const float x = phaseFraction(carrier);
      v = sinCycle(x) + 0.22f * sinCycle(wrapCycle(2.0f * x)) +
          0.08f * sinCycle(wrapCycle(3.0f * x));
    }
    carrier += step;
    float shape = level;
    if (i < attack) shape *= 0.5f - 0.5f * std::cos(static_cast<float>(kTwoPi / 2) * i / attack);
    if (frames - i < fadeOut) shape *= static_cast<float>(frames - i) / fadeOut;
    out[static_cast<std::size_t>(start + i)] += blip.level * shape * v;
    level *= decay;
  }
}

}  // namespace

Pcm renderOneShot(Sound sound, int sampleRate) {
  const OneShot shot = oneShotOf(sound);
  std::vector<float> mono(static_cast<std::size_t>(shot.lengthMs * sampleRate / 1000.0));
  for (const Blip& blip : shot.blips) renderBlip(blip, sampleRate, mono);
  Bus bus(mono.size());
  bus.add(mono.data(), static_cast<int>(mono.size()), 0, 1.0f, 0.0f);
  // Scaled to the loudness of every one-shot, over its own length.
  const double loudness = loudnessOverLength(bus.left, bus.right, sampleRate);
  const float peak = bus.peak();
  const float gain =
      peak > 0.0f ? std::min(gainFor(loudness, kOneShotLoudness), kPeakCeiling / peak) : 0.0f;
  return toPcm(bus, gain, sampleRate);
}

}  // namespace tw::synth
