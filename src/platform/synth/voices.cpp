/*
 * Renders one note at a time into a mono float buffer. renderNote picks the note's envelope
 * through shapeOf, bundles it with the buffer in a Context, and hands that to the voice's
 * renderer, which fills each frame with oscillators or noise times the envelope. Velocity and a
 * closing fade are applied afterwards, in one place for all voices. noteLength reads the same
 * envelope table, so a caller can learn how long a note rings before choosing the frame count.
 */
#include "platform/synth/voices.h"

#include <algorithm>
#include <cmath>

#include "platform/synth/dsp.h"

namespace tw::synth {
namespace {

// Nothing rings longer than this; the loop fold and the mix buffer rely on it.
constexpr double kMaxNoteSeconds = 8.0;

// The values follow ADSR order: attack and decay in seconds, sustain level, release in seconds.
// With sustain at zero a drum dies away by itself, however long its gate is.
Adsr drumShape(Drum drum) {
  switch (drum) {
    case Drum::Dang:
      return {0.0015, 0.20, 0.0, 0.05};
    case Drum::Dhung:
      return {0.0015, 0.12, 0.0, 0.04};
    case Drum::Tak:
      return {0.0010, 0.035, 0.0, 0.02};
    case Drum::Ket:
      return {0.0010, 0.030, 0.0, 0.02};
    case Drum::Shaker:
      return {0.0060, 0.030, 0.0, 0.02};
    case Drum::Tom:
      return {0.0020, 0.28, 0.0, 0.06};
  }
  return {};
}

// Both noteLength and renderNote read their envelope here, so a change to a shape alters the sound
// and the reported length together.
Adsr shapeOf(const Note& note) {
  switch (note.voice) {
    case Voice::Saron:
      return {0.002, 0.55, 0.0, 0.05};
    case Voice::Peking:
      return {0.0015, 0.30, 0.0, 0.04};
    case Voice::Bonang:
      return {0.003, 0.45, 0.0, 0.06};
    case Voice::Gender:
      return {0.006, 0.90, 0.0, 0.25};
    case Voice::Gong:
      // Low gongs ring longer: the decay is 1.7 s at 100 Hz, and below about 65 Hz the 2.6 s cap
      // takes over.
      return {0.012, std::min(2.6, 170.0 / note.hz), 0.0, 0.4};
    case Voice::Suling:
      return {0.06, 0.30, 0.8, 0.12};
    case Voice::Horn:
      return {0.03, 0.25, 0.75, 0.12};
    case Voice::Pulse:
      return {0.004, 0.12, 0.35, 0.05};
    case Voice::Pad:
      return {0.45, 1.0, 0.85, 0.7};
    case Voice::Bass:
      return {0.005, 0.30, 0.45, 0.07};
    case Voice::Drum:
      return drumShape(note.drum);
  }
  return {};
}

// A level that falls by e every `seconds`, stepped per sample.
class Decay {
 public:
  // The exponential is worked out once, and each frame then costs one multiplication. With 0.07 s
  // at 44100 Hz the level reaches 37% of its start after 3087 frames. Both the time and the sample
  // rate must be above zero.
  Decay(double seconds, int sampleRate, float start = 1.0f)
      : level_(start), factor_(static_cast<float>(std::exp(-1.0 / (seconds * sampleRate)))) {}
  // Hands out the level before stepping it, so the first frame gets exactly `start`.
  float next() {
    const float v = level_;
    level_ *= factor_;
    return v;
  }

 private:
  float level_;
  float factor_;
};

// Everything one note needs while it renders.
struct Context {
  // Held by reference, so the note must outlive the Context.
  const Note& note;
  int sampleRate;
  float* out;
  int frames;
  // The envelope advances on every next(), so a renderer has to call it exactly once per frame or
  // the note's timing shifts.
  AdsrRun env;
  const SineTable& sine = sineTable();
};

// Struck bronze key: frequency modulation at an inharmonic ratio gives the
// metallic strike; the index dies away fast, leaving a near-pure ring.
void renderBell(Context& c, double ratio, float startIndex, double indexTime, float restIndex,
                float pureShare) {
  Phase carrier = 0, modulator = 0;
  const Phase carrierStep = phaseStep(c.note.hz, c.sampleRate);
  const Phase modulatorStep = phaseStep(c.note.hz * ratio, c.sampleRate);
  Decay strike(indexTime, c.sampleRate, startIndex);
  const float fmShare = 1.0f - pureShare;
  for (int i = 0; i < c.frames; ++i) {
    // Modulation starts at the sum of both indices and settles on restIndex. For the Saron that is
    // 2.05 at the strike, about 0.91 after 0.07 s, and 0.25 in the long run.
    const float index = restIndex + strike.next();
    // The index is in radians and phaseOffset is given cycles, hence the division: an index of
    // 2.05 swings the carrier by up to 0.33 of a cycle.
    const double cycles = c.sine(modulator) * index * (1.0 / kTwoPi);
    const float fm = c.sine(carrier + phaseOffset(cycles));
    // The plain sine reads the same phase as the modulated one, which keeps the fundamental steady
    // while the metallic part changes.
    c.out[i] = (fmShare * fm + pureShare * c.sine(carrier)) * c.env.next();
    carrier += carrierStep;
    modulator += modulatorStep;
  }
}

// Kettle gong: a fundamental and a slightly sharp twin beat slowly; a high
// partial gives the first instant its edge.
void renderBonang(Context& c) {
  Phase a = 0, b = 0, high = 0;
  const Phase aStep = phaseStep(c.note.hz, c.sampleRate);
  // A ratio makes the beating quicken with pitch: a 400 Hz kettle beats 1.4 times a second.
  const Phase bStep = phaseStep(c.note.hz * 1.0035, c.sampleRate);
  const Phase highStep = phaseStep(c.note.hz * 2.74, c.sampleRate);
  Decay highFade(0.12, c.sampleRate, 0.22f);
  for (int i = 0; i < c.frames; ++i) {
    const float v = 0.6f * c.sine(a) + 0.35f * c.sine(b) + highFade.next() * c.sine(high);
    c.out[i] = v * c.env.next();
    a += aStep;
    b += bStep;
    high += highStep;
  }
}

// Hanging gong: the hum and its twin a few hertz apart make the slow "wave".
void renderGong(Context& c) {
  Phase a = 0, b = 0, second = 0, third = 0;
  const Phase aStep = phaseStep(c.note.hz, c.sampleRate);
  // A fixed offset in hertz, unlike the Bonang's ratio, gives every gong the same 2.3 beats a
  // second whatever its pitch.
  const Phase bStep = phaseStep(c.note.hz + 2.3, c.sampleRate);
  const Phase secondStep = phaseStep(c.note.hz * 2.03, c.sampleRate);
  const Phase thirdStep = phaseStep(c.note.hz * 2.9, c.sampleRate);
  // The higher partial fades faster, so the tone darkens from the top down until the hum and its
  // twin remain.
  Decay secondFade(0.6, c.sampleRate, 0.2f);
  Decay thirdFade(0.25, c.sampleRate, 0.1f);
  for (int i = 0; i < c.frames; ++i) {
    const float v = 0.6f * c.sine(a) + 0.45f * c.sine(b) + secondFade.next() * c.sine(second) +
                    thirdFade.next() * c.sine(third);
    c.out[i] = v * c.env.next();
    a += aStep;
    b += bStep;
    second += secondStep;
    third += thirdStep;
  }
}

// Bamboo flute: a few harmonics, vibrato that creeps in, a breath of noise.
void renderSuling(Context& c) {
  Phase p = 0, lfo = 0;
  // One cycle is 2^32 phase units, so 440 Hz at 44100 Hz advances about 42.85 million a frame. It
  // stays a double because the vibrato rescales it on every frame.
  const double step = c.note.hz / c.sampleRate * 4294967296.0;
  const Phase lfoStep = phaseStep(5.2, c.sampleRate);
  const int vibratoStart = c.sampleRate / 6;
  const float vibratoRamp = 1.0f / static_cast<float>(c.sampleRate / 3);
  Noise noise(c.note.seed);
  OnePole breathFilter;
  const float breathA = lowPassCoefficient(2200.0, c.sampleRate);
  Decay breath(0.08, c.sampleRate, 0.10f);
  for (int i = 0; i < c.frames; ++i) {
    // The pitch is steady for a sixth of a second and the vibrato is at full depth a third of a
    // second later. At 48000 Hz it starts at frame 8000, is half deep at 16000 and full at 24000.
    const float depth = i < vibratoStart ? 0.0f : std::min(1.0f, (i - vibratoStart) * vibratoRamp);
    const float tone = c.sine(p) + 0.12f * c.sine(2 * p) + 0.04f * c.sine(3 * p);
    // The noise level starts at 0.13 for the breath of the attack and sinks to a constant 0.03.
    const float air = breathFilter.lowPass(noise.next(), breathA) * (0.03f + breath.next());
    c.out[i] = (tone + air) * c.env.next();
    // Full vibrato bends the pitch by 0.6% either way, about 2.6 Hz at 440 Hz. Going through a
    // 64-bit integer keeps the conversion from double in range before it is narrowed to a Phase.
    p += static_cast<Phase>(static_cast<std::int64_t>(step * (1.0 + 0.006 * depth * c.sine(lfo))));
    lfo += lfoStep;
  }
}

// Soft brass: two slightly detuned saws through a low-pass that opens on the
// attack and settles back; never brighter than a few harmonics.
void renderHorn(Context& c) {
  Phase a = 0, b = 0;
  const Phase aStep = phaseStep(c.note.hz, c.sampleRate);
  const Phase bStep = phaseStep(c.note.hz * 1.003, c.sampleRate);
  // Two one-pole filters in series roll off twice as steeply as one, and each needs its own state.
  OnePole first, second;
  const int openFrames = std::max(1, static_cast<int>(0.04 * c.sampleRate));
  Decay settle(0.3, c.sampleRate);
  // Caps the cutoff for high notes at a fifth of the sample rate, well under half of it: 8820 Hz
  // at 44100 Hz.
  const double limit = 0.2 * c.sampleRate;
  for (int i = 0; i < c.frames; ++i) {
    // settle is stepped only once the opening is over, so it takes over at 1.0, where the ramp
    // ends. The cutoff of a 220 Hz note climbs from 264 Hz to about 1034 Hz in 0.04 s, then sinks
    // towards 649 Hz.
    const float open =
        i < openFrames ? static_cast<float>(i) / openFrames : 0.5f + 0.5f * settle.next();
    const float cutoff =
        lowPassCoefficient(std::min(limit, c.note.hz * (1.2 + 3.5 * open)), c.sampleRate);
    const float raw = 0.5f * (saw(a, aStep) + saw(b, bStep));
    c.out[i] = second.lowPass(first.lowPass(raw, cutoff), cutoff) * c.env.next();
    a += aStep;
    b += bStep;
  }
}

// Soft square pulse for ticking figures; the filter closes right after the tick.
void renderPulse(Context& c) {
  Phase p = 0;
  const Phase step = phaseStep(c.note.hz, c.sampleRate);
  OnePole filter;
  Decay tick(0.06, c.sampleRate);
  const double limit = 0.2 * c.sampleRate;
  for (int i = 0; i < c.frames; ++i) {
    // The cutoff falls from 6.5 times the pitch to 1.5 times: a 400 Hz note starts at 2600 Hz and
    // closes towards 600 Hz.
    const float cutoff =
        lowPassCoefficient(std::min(limit, c.note.hz * (1.5 + 5.0 * tick.next())), c.sampleRate);
    c.out[i] = filter.lowPass(pulse(p, step, 0.35f), cutoff) * c.env.next();
    p += step;
  }
}

// The two triangles lie equally far below and above the note, so the pitch stays centred: 400 Hz
// becomes 399 and 401 Hz, beating twice a second.
void renderPad(Context& c) {
  Phase a = 0, b = 0;
  const Phase aStep = phaseStep(c.note.hz * 0.9975, c.sampleRate);
  const Phase bStep = phaseStep(c.note.hz * 1.0025, c.sampleRate);
  OnePole filter;
  const float cutoff = lowPassCoefficient(1800.0, c.sampleRate);
  for (int i = 0; i < c.frames; ++i) {
    const float v = 0.5f * (triangle(a) + triangle(b));
    c.out[i] = filter.lowPass(v, cutoff) * c.env.next();
    a += aStep;
    b += bStep;
  }
}

// The triangle shares the sine's phase, so it reinforces the fundamental and adds overtones, which
// the fixed 900 Hz low-pass then softens.
void renderBass(Context& c) {
  Phase p = 0;
  const Phase step = phaseStep(c.note.hz, c.sampleRate);
  OnePole filter;
  const float cutoff = lowPassCoefficient(900.0, c.sampleRate);
  for (int i = 0; i < c.frames; ++i) {
    const float v = c.sine(p) + 0.3f * triangle(p);
    c.out[i] = filter.lowPass(v, cutoff) * c.env.next();
    p += step;
  }
}

// A skin tone that drops from `fromHz` to `toHz` with a puff of filtered noise.
void renderSkin(Context& c, double fromHz, double toHz, double dropTime, float noiseLevel,
                double noiseHz) {
  Phase p = 0;
  Decay drop(dropTime, c.sampleRate);
  Noise noise(c.note.seed);
  OnePole filter;
  const float noiseA = lowPassCoefficient(noiseHz, c.sampleRate);
  Decay puff(0.012, c.sampleRate, noiseLevel);
  const double scale = 4294967296.0 / c.sampleRate;
  for (int i = 0; i < c.frames; ++i) {
    const float tone = c.sine(p);
    const float air = filter.lowPass(noise.next(), noiseA) * puff.next();
    c.out[i] = (tone + air) * c.env.next();
    // The pitch nears toHz exponentially. A Dang starts at 150 Hz, passes about 101 Hz after 0.045
    // s and heads for 72 Hz.
    p += static_cast<Phase>(
        static_cast<std::int64_t>((toHz + (fromHz - toHz) * drop.next()) * scale));
  }
}

// Slap: band-passed noise over a short wooden tone.
void renderSlap(Context& c, double toneHz, float toneLevel, double lowHz, double highHz) {
  Phase p = 0;
  const Phase step = phaseStep(toneHz, c.sampleRate);
  Noise noise(c.note.seed);
  OnePole low, high;
  const float lowA = lowPassCoefficient(lowHz, c.sampleRate);
  const float highA = lowPassCoefficient(highHz, c.sampleRate);
  Decay tone(0.02, c.sampleRate, toneLevel);
  for (int i = 0; i < c.frames; ++i) {
    // The low-pass takes the upper edge and the high-pass the lower one, so what lies between them
    // remains: roughly 800 to 3200 Hz for a Tak. Swapping the coefficients would remove most of
    // the band.
    const float band = high.highPass(low.lowPass(noise.next(), highA), lowA);
    c.out[i] = (2.0f * band + tone.next() * c.sine(p)) * c.env.next();
    p += step;
  }
}

// Noise alone, kept between roughly 2500 and 7500 Hz. The note's seed feeds the generator, so the
// seed is what tells one shake from another.
void renderShaker(Context& c) {
  Noise noise(c.note.seed);
  OnePole low, high;
  const float lowA = lowPassCoefficient(2500.0, c.sampleRate);
  const float highA = lowPassCoefficient(7500.0, c.sampleRate);
  for (int i = 0; i < c.frames; ++i) {
    c.out[i] = 0.8f * high.lowPass(low.highPass(noise.next(), lowA), highA) * c.env.next();
  }
}

// Selects only the tone; the matching envelope was already chosen by drumShape, so a new drum
// needs a case in both switches.
void renderDrum(Context& c) {
  switch (c.note.drum) {
    case Drum::Dang:
      return renderSkin(c, 150.0, 72.0, 0.045, 0.3f, 700.0);
    case Drum::Dhung:
      return renderSkin(c, 235.0, 140.0, 0.03, 0.2f, 1200.0);
    case Drum::Tom:
      return renderSkin(c, 120.0, 88.0, 0.08, 0.15f, 600.0);
    case Drum::Ket:
      return renderSkin(c, 560.0, 470.0, 0.02, 0.25f, 2500.0);
    case Drum::Tak:
      return renderSlap(c, 390.0, 0.35f, 800.0, 3200.0);
    case Drum::Shaker:
      return renderShaker(c);
  }
}

}  // namespace

// In seconds. A long gate is cut at the cap, and the fade at the end of renderNote covers the cut.
double noteLength(const Note& note) {
  return std::min(kMaxNoteSeconds, shapeOf(note).length(note.gate));
}

// Overwrites `out`, which must have room for `frames` floats; mixing with other notes is left to
// the caller. With zero frames nothing is written.
void renderNote(const Note& note, int sampleRate, float* out, int frames) {
  Context c{note, sampleRate, out, frames, AdsrRun(shapeOf(note), note.gate, sampleRate)};
  switch (note.voice) {
    case Voice::Saron:
      renderBell(c, 2.76, 1.8f, 0.07, 0.25f, 0.35f);
      break;
    case Voice::Peking:
      renderBell(c, 2.76, 1.4f, 0.05, 0.2f, 0.3f);
      break;
    case Voice::Gender:
      renderBell(c, 1.0, 0.6f, 0.3, 0.1f, 0.4f);
      break;
    case Voice::Bonang:
      renderBonang(c);
      break;
    case Voice::Gong:
      renderGong(c);
      break;
    case Voice::Suling:
      renderSuling(c);
      break;
    case Voice::Horn:
      renderHorn(c);
      break;
    case Voice::Pulse:
      renderPulse(c);
      break;
    case Voice::Pad:
      renderPad(c);
      break;
    case Voice::Bass:
      renderBass(c);
      break;
    case Voice::Drum:
      renderDrum(c);
      break;
  }
  // Fade the last few milliseconds to silence, so cutting the ring never clicks.
  const int fade = std::min(frames, std::max(1, sampleRate / 100));
  // No renderer looks at the velocity, so it changes loudness and leaves the timbre alone.
  for (int i = 0; i < frames; ++i) out[i] *= note.velocity;
  // Runs backwards from the last frame, which is multiplied by zero. At 44100 Hz the fade spans
  // 441 frames; a shorter note is faded over its whole length.
  for (int i = 0; i < fade; ++i) out[frames - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace tw::synth
