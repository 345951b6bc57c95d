#include "sound/voices.h"

#include <algorithm>
#include <cmath>

#include "sound/dsp.h"

// Where the loader can choose, the note renderers also come in an AVX2 build
// (eight samples a step instead of four). No fused multiply-add is allowed
// in it, so both builds give the very same samples.
#if defined(__x86_64__) && defined(__linux__) && !defined(__ANDROID__) && defined(__GNUC__)
#define TW_SYNTH_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define TW_SYNTH_WIDE
#endif

namespace tw::synth {
namespace {

// Nothing rings longer than this; the loop fold and the mix buffer rely on it.
constexpr double kMaxNoteSeconds = 8.0;

Adsr drumShape(Drum drum) {
  switch (drum) {
    case Drum::Dang:
      return {0.0015, 0.20, 0.0, 0.05};
    case Drum::Dhung:
      return {0.0015, 0.12, 0.0, 0.04};
    case Drum::Tak:
      return {0.0020, 0.035, 0.0, 0.02};
    case Drum::Ket:
      return {0.0015, 0.030, 0.0, 0.02};
    case Drum::Shaker:
      return {0.0060, 0.030, 0.0, 0.02};
    case Drum::Tom:
      return {0.0020, 0.28, 0.0, 0.06};
  }
  return {};
}

Adsr shapeOf(const Note& note) {
  switch (note.voice) {
    case Voice::Saron:
      return {0.002, 0.55, 0.0, 0.05};
    case Voice::Peking:
      return {0.0015, 0.30, 0.0, 0.04};
    case Voice::Bonang:
      return {0.003, 0.45, 0.0, 0.06};
    case Voice::Gender:
      return {0.006, 0.90, 0.0, 0.18};
    case Voice::Gong:
      return {0.012, std::min(2.4, 140.0 / note.hz), 0.0, 0.4};  // low gongs ring longest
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

// Everything one note needs while it renders.
struct Context {
  const Note& note;
  int sampleRate;
  float* out;
  int frames;
};

// Runs `block(out, n)` over the note a block at a time.
template <typename Block>
void forEachBlock(Context& c, Block block) {
  for (int at = 0; at < c.frames; at += kBlock) block(c.out + at, std::min(kBlock, c.frames - at));
}

// Struck bronze key: phase modulation at an inharmonic ratio gives the
// metallic strike; the index dies away fast, leaving a near-pure ring.
TW_SYNTH_WIDE void renderBell(Context& c, double ratio, float startIndex, double indexTime,
                              float restIndex, float pureShare) {
  Osc carrier(c.note.hz, c.sampleRate), modulator(c.note.hz * ratio, c.sampleRate);
  ExpFall strike(indexTime, c.sampleRate, startIndex);
  const float fmShare = 1.0f - pureShare;
  const float perRadian = static_cast<float>(1.0 / kTwoPi);
  forEachBlock(c, [&](float* out, int n) {
    float xc[kBlock], xm[kBlock], index[kBlock];
    carrier.fill(xc, n);
    modulator.fill(xm, n);
    strike.fill(index, n);
    for (int k = 0; k < n; ++k) {
      const float shift = sinCycle(xm[k]) * (restIndex + index[k]) * perRadian;
      const float fm = sinCycle(wrapCycle(xc[k] + shift + 4.0f));
      out[k] = fmShare * fm + pureShare * sinCycle(xc[k]);
    }
  });
}

// Kettle gong: a fundamental and a slightly sharp twin beat slowly; a high
// partial gives the first instant its edge.
TW_SYNTH_WIDE void renderBonang(Context& c) {
  Osc a(c.note.hz, c.sampleRate), b(c.note.hz * 1.0035, c.sampleRate);
  Osc high(c.note.hz * 2.74, c.sampleRate);
  ExpFall highFade(0.12, c.sampleRate, 0.22f);
  forEachBlock(c, [&](float* out, int n) {
    float xa[kBlock], xb[kBlock], xh[kBlock], fade[kBlock];
    a.fill(xa, n);
    b.fill(xb, n);
    high.fill(xh, n);
    highFade.fill(fade, n);
    for (int k = 0; k < n; ++k) {
      out[k] = 0.6f * sinCycle(xa[k]) + 0.35f * sinCycle(xb[k]) + fade[k] * sinCycle(xh[k]);
    }
  });
}

// Hanging gong: the hum and its twin a few hertz apart make the slow "wave".
TW_SYNTH_WIDE void renderGong(Context& c) {
  Osc a(c.note.hz, c.sampleRate), b(c.note.hz + 2.3, c.sampleRate);
  Osc second(c.note.hz * 2.03, c.sampleRate), third(c.note.hz * 2.9, c.sampleRate);
  ExpFall secondFade(0.6, c.sampleRate, 0.2f), thirdFade(0.25, c.sampleRate, 0.1f);
  forEachBlock(c, [&](float* out, int n) {
    float xa[kBlock], xb[kBlock], x2[kBlock], x3[kBlock], f2[kBlock], f3[kBlock];
    a.fill(xa, n);
    b.fill(xb, n);
    second.fill(x2, n);
    third.fill(x3, n);
    secondFade.fill(f2, n);
    thirdFade.fill(f3, n);
    for (int k = 0; k < n; ++k) {
      out[k] = 0.6f * sinCycle(xa[k]) + 0.45f * sinCycle(xb[k]) + f2[k] * sinCycle(x2[k]) +
               f3[k] * sinCycle(x3[k]);
    }
  });
}

// Bamboo flute: two harmonics, vibrato that creeps in, a breath of noise as it speaks.
TW_SYNTH_WIDE void renderSuling(Context& c) {
  Osc tone(c.note.hz, c.sampleRate);
  Phase lfo = 0;
  const Phase lfoBlockStep = phaseStep(5.2, c.sampleRate) * static_cast<Phase>(kBlock);
  const int vibratoStart = c.sampleRate / 6;
  const float vibratoRamp = 1.0f / static_cast<float>(c.sampleRate / 3);
  Noise noise(c.note.seed);
  OnePole breathFilter;
  const float breathA = lowPassCoefficient(2200.0, c.sampleRate);
  ExpFall breath(0.08, c.sampleRate, 0.12f);
  const int chiffFrames = static_cast<int>(0.4 * c.sampleRate);
  int at = 0;
  forEachBlock(c, [&](float* out, int n) {
    // The vibrato moves slowly: one pitch a block is smooth enough.
    const float depth = at < vibratoStart
                            ? 0.0f
                            : std::min(1.0f, static_cast<float>(at - vibratoStart) * vibratoRamp);
    tone.setHz(c.note.hz * (1.0 + 0.006 * depth * sinCycle(phaseFraction(lfo))), c.sampleRate);
    lfo += lfoBlockStep;
    at += n;
    float x[kBlock], puff[kBlock];
    tone.fill(x, n);
    breath.fill(puff, n);
    for (int k = 0; k < n; ++k) {
      out[k] = sinCycle(x[k]) + 0.12f * sinCycle(wrapCycle(2.0f * x[k]));
    }
    if (at <= chiffFrames) {  // the breath is heard as the note speaks, then only the tone
      for (int k = 0; k < n; ++k) out[k] += breathFilter.lowPass(noise.next(), breathA) * puff[k];
    }
  });
}

// Soft brass: a saw through a low-pass that opens on the attack and settles
// back; never brighter than a few harmonics.
TW_SYNTH_WIDE void renderHorn(Context& c) {
  Phase p = 0;
  const Phase step = phaseStep(c.note.hz, c.sampleRate);
  OnePole first, second;
  const int openFrames = std::max(1, static_cast<int>(0.04 * c.sampleRate));
  ExpFall settle(0.3, c.sampleRate);
  const double limit = 0.2 * c.sampleRate;
  int at = 0;
  forEachBlock(c, [&](float* out, int n) {
    float settled[kBlock];
    settle.fill(settled, n);
    // The sweep is slow: one cutoff a block.
    const float open =
        at < openFrames ? static_cast<float>(at) / openFrames : 0.5f + 0.5f * settled[0];
    const float cutoff =
        lowPassCoefficient(std::min(limit, c.note.hz * (1.2 + 3.5 * open)), c.sampleRate);
    at += n;
    for (int k = 0; k < n; ++k) {
      out[k] = second.lowPass(first.lowPass(saw(p, step), cutoff), cutoff);
      p += step;
    }
  });
}

// Soft square pulse for ticking figures; the filter closes right after the tick.
// The pulse's mean is 2 * duty - 1; taking it away keeps the tick free of DC thumps.
constexpr float kDuty = 0.35f;
constexpr float kDutyOffset = 1.0f - 2.0f * kDuty;
TW_SYNTH_WIDE void renderPulse(Context& c) {
  Phase p = 0;
  const Phase step = phaseStep(c.note.hz, c.sampleRate);
  OnePole filter;
  ExpFall tick(0.06, c.sampleRate);
  const double limit = 0.2 * c.sampleRate;
  forEachBlock(c, [&](float* out, int n) {
    float closing[kBlock];
    tick.fill(closing, n);
    const float cutoff =
        lowPassCoefficient(std::min(limit, c.note.hz * (2.5 + 5.0 * closing[0])), c.sampleRate);
    for (int k = 0; k < n; ++k) {
      out[k] = filter.lowPass(pulse(p, step, kDuty) + kDutyOffset, cutoff);
      p += step;
    }
  });
}

// Two detuned triangles: soft on their own, no filter needed.
TW_SYNTH_WIDE void renderPad(Context& c) {
  Osc a(c.note.hz * 0.9975, c.sampleRate), b(c.note.hz * 1.0025, c.sampleRate);
  forEachBlock(c, [&](float* out, int n) {
    float xa[kBlock], xb[kBlock];
    a.fill(xa, n);
    b.fill(xb, n);
    for (int k = 0; k < n; ++k) out[k] = 0.5f * (triangleCycle(xa[k]) + triangleCycle(xb[k]));
  });
}

TW_SYNTH_WIDE void renderBass(Context& c) {
  Osc tone(c.note.hz, c.sampleRate);
  forEachBlock(c, [&](float* out, int n) {
    float x[kBlock];
    tone.fill(x, n);
    for (int k = 0; k < n; ++k) out[k] = sinCycle(x[k]) + 0.25f * triangleCycle(x[k]);
  });
}

// A skin tone that drops from `fromHz` to `toHz` with a puff of filtered
// noise. The falling pitch has a closed-form phase, so no running sum is needed.
TW_SYNTH_WIDE void renderSkin(Context& c, double fromHz, double toHz, double dropTime,
                              float noiseLevel, double noiseHz) {
  ExpFall drop(dropTime, c.sampleRate);
  const float dropCycles = static_cast<float>((fromHz - toHz) * dropTime);
  const float toStep = static_cast<float>(toHz / c.sampleRate);
  Noise noise(c.note.seed);
  OnePole filter;
  const float noiseA = lowPassCoefficient(noiseHz, c.sampleRate);
  ExpFall puff(0.012, c.sampleRate, noiseLevel);
  const int puffFrames = static_cast<int>(0.08 * c.sampleRate);
  int at = 0;
  forEachBlock(c, [&](float* out, int n) {
    float dropped[kBlock];
    drop.fill(dropped, n);
    const double cycles = toHz * at / c.sampleRate;
    const float base = static_cast<float>(cycles - std::floor(cycles));
    for (int k = 0; k < n; ++k) {
      const float x = base + static_cast<float>(k) * toStep + dropCycles * (1.0f - dropped[k]);
      out[k] = sinCycle(wrapCycle(x));
    }
    if (at < puffFrames) {
      float air[kBlock];
      puff.fill(air, n);
      for (int k = 0; k < n; ++k) out[k] += filter.lowPass(noise.next(), noiseA) * air[k];
    }
    at += n;
  });
}

// Slap: band-passed noise over a short wooden tone.
TW_SYNTH_WIDE void renderSlap(Context& c, double toneHz, float toneLevel, double lowHz,
                              double highHz) {
  Osc tone(toneHz, c.sampleRate);
  Noise noise(c.note.seed);
  OnePole low, high;
  const float lowA = lowPassCoefficient(lowHz, c.sampleRate);
  const float highA = lowPassCoefficient(highHz, c.sampleRate);
  ExpFall toneFade(0.02, c.sampleRate, toneLevel);
  forEachBlock(c, [&](float* out, int n) {
    float x[kBlock], fade[kBlock];
    tone.fill(x, n);
    toneFade.fill(fade, n);
    for (int k = 0; k < n; ++k) {
      const float band = high.highPass(low.lowPass(noise.next(), highA), lowA);
      out[k] = 2.0f * band + fade[k] * sinCycle(x[k]);
    }
  });
}

TW_SYNTH_WIDE void renderShaker(Context& c) {
  Noise noise(c.note.seed);
  OnePole low, high;
  const float lowA = lowPassCoefficient(2500.0, c.sampleRate);
  const float highA = lowPassCoefficient(6000.0, c.sampleRate);
  for (int i = 0; i < c.frames; ++i) {
    c.out[i] = 2.5f * high.lowPass(low.highPass(noise.next(), lowA), highA);
  }
}

TW_SYNTH_WIDE void renderDrum(Context& c) {
  switch (c.note.drum) {
    case Drum::Dang:
      return renderSkin(c, 150.0, 72.0, 0.045, 0.3f, 700.0);
    case Drum::Dhung:
      return renderSkin(c, 235.0, 140.0, 0.03, 0.2f, 1200.0);
    case Drum::Tom:
      return renderSkin(c, 170.0, 118.0, 0.08, 0.2f, 900.0);
    case Drum::Ket:
      return renderSkin(c, 560.0, 470.0, 0.02, 0.25f, 2500.0);
    case Drum::Tak:
      return renderSlap(c, 390.0, 0.35f, 800.0, 2800.0);
    case Drum::Shaker:
      return renderShaker(c);
  }
}

}  // namespace

double noteLength(const Note& note) {
  return std::min(kMaxNoteSeconds, shapeOf(note).length(note.gate));
}

TW_SYNTH_WIDE void renderNote(const Note& note, int sampleRate, float* out, int frames) {
  Context c{note, sampleRate, out, frames};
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
  // The envelope and the velocity.
  AdsrRun envelope(shapeOf(note), note.gate, sampleRate);
  float level[kBlock];
  for (int at = 0; at < frames; at += kBlock) {
    const int n = std::min(kBlock, frames - at);
    envelope.fill(level, n);
    for (int k = 0; k < n; ++k) out[at + k] *= level[k] * note.velocity;
  }
  // Then a fade to silence, so that cutting the ring never clicks: an eighth
  // of the note, at least 10 ms and at most half a second, so a gong cut
  // while it still hums fades slowly enough not to thump.
  const int fade =
      std::min(frames, std::max(sampleRate / 100, std::min(frames / 8, sampleRate / 2)));
  for (int i = 0; i < fade; ++i) out[frames - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace tw::synth
