#include "sound/voices.h"

#include <algorithm>
#include <cmath>
#include <variant>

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

// Each voice is a small state that fills the note one block at a time, from
// the note's first sample on; the blocks always fall at the same places, so
// a note rendered in stretches is the note rendered at once.

// Struck bronze key: phase modulation at an inharmonic ratio gives the
// metallic strike; the index dies away fast, leaving a near-pure ring.
struct Bell {
  Bell(const Note& note, int sampleRate, double ratio, float startIndex, double indexTime,
       float restIndex, float pureShare)
      : carrier(note.hz, sampleRate),
        modulator(note.hz * ratio, sampleRate),
        strike(indexTime, sampleRate, startIndex),
        restIndex(restIndex),
        pureShare(pureShare),
        fmShare(1.0f - pureShare) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    const float perRadian = static_cast<float>(1.0 / kTwoPi);
    float xc[kBlock], xm[kBlock], index[kBlock];
    carrier.fill(xc, n);
    modulator.fill(xm, n);
    strike.fill(index, n);
    for (int k = 0; k < n; ++k) {
      const float shift = sinCycle(xm[k]) * (restIndex + index[k]) * perRadian;
      const float fm = sinCycle(wrapCycle(xc[k] + shift + 4.0f));
      out[k] = fmShare * fm + pureShare * sinCycle(xc[k]);
    }
  }
  Osc carrier, modulator;
  ExpFall strike;
  float restIndex, pureShare, fmShare;
};

// Kettle gong: a fundamental and a slightly sharp twin beat slowly; a high
// partial gives the first instant its edge.
struct Bonang {
  Bonang(const Note& note, int sampleRate)
      : a(note.hz, sampleRate),
        b(note.hz * 1.0035, sampleRate),
        high(note.hz * 2.74, sampleRate),
        highFade(0.12, sampleRate, 0.22f) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    float xa[kBlock], xb[kBlock], xh[kBlock], fade[kBlock];
    a.fill(xa, n);
    b.fill(xb, n);
    high.fill(xh, n);
    highFade.fill(fade, n);
    for (int k = 0; k < n; ++k) {
      out[k] = 0.6f * sinCycle(xa[k]) + 0.35f * sinCycle(xb[k]) + fade[k] * sinCycle(xh[k]);
    }
  }
  Osc a, b, high;
  ExpFall highFade;
};

// Hanging gong: the hum and its twin a few hertz apart make the slow "wave".
struct Gong {
  Gong(const Note& note, int sampleRate)
      : a(note.hz, sampleRate),
        b(note.hz + 2.3, sampleRate),
        second(note.hz * 2.03, sampleRate),
        third(note.hz * 2.9, sampleRate),
        secondFade(0.6, sampleRate, 0.2f),
        thirdFade(0.25, sampleRate, 0.1f) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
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
  }
  Osc a, b, second, third;
  ExpFall secondFade, thirdFade;
};

// Bamboo flute: two harmonics, vibrato that creeps in, a breath of noise as it speaks.
struct Suling {
  Suling(const Note& note, int sampleRate)
      : hz(note.hz),
        sampleRate(sampleRate),
        tone(note.hz, sampleRate),
        lfoBlockStep(phaseStep(5.2, sampleRate) * static_cast<Phase>(kBlock)),
        vibratoStart(sampleRate / 6),
        vibratoRamp(1.0f / static_cast<float>(sampleRate / 3)),
        noise(note.seed),
        breathA(lowPassCoefficient(2200.0, sampleRate)),
        breath(0.08, sampleRate, 0.12f),
        chiffFrames(static_cast<int>(0.4 * sampleRate)) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    // The vibrato moves slowly: one pitch a block is smooth enough.
    const float depth = at < vibratoStart
                            ? 0.0f
                            : std::min(1.0f, static_cast<float>(at - vibratoStart) * vibratoRamp);
    tone.setHz(hz * (1.0 + 0.006 * depth * sinCycle(phaseFraction(lfo))), sampleRate);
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
  }
  double hz;
  int sampleRate;
  Osc tone;
  Phase lfo = 0;
  Phase lfoBlockStep;
  int vibratoStart;
  float vibratoRamp;
  Noise noise;
  OnePole breathFilter;
  float breathA;
  ExpFall breath;
  int chiffFrames;
  int at = 0;
};

// Soft brass: a saw through a low-pass that opens on the attack and settles
// back; never brighter than a few harmonics.
struct Horn {
  Horn(const Note& note, int sampleRate)
      : hz(note.hz),
        sampleRate(sampleRate),
        step(phaseStep(note.hz, sampleRate)),
        openFrames(std::max(1, static_cast<int>(0.04 * sampleRate))),
        settle(0.3, sampleRate),
        limit(0.2 * sampleRate) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    float settled[kBlock];
    settle.fill(settled, n);
    // The sweep is slow: one cutoff a block.
    const float open =
        at < openFrames ? static_cast<float>(at) / openFrames : 0.5f + 0.5f * settled[0];
    const float cutoff = lowPassCoefficient(std::min(limit, hz * (1.2 + 3.5 * open)), sampleRate);
    at += n;
    for (int k = 0; k < n; ++k) {
      out[k] = second.lowPass(first.lowPass(saw(p, step), cutoff), cutoff);
      p += step;
    }
  }
  double hz;
  int sampleRate;
  Phase p = 0;
  Phase step;
  OnePole first, second;
  int openFrames;
  ExpFall settle;
  double limit;
  int at = 0;
};

// Soft square pulse for ticking figures; the filter closes right after the tick.
// The pulse's mean is 2 * duty - 1; taking it away keeps the tick free of DC thumps.
constexpr float kDuty = 0.35f;
constexpr float kDutyOffset = 1.0f - 2.0f * kDuty;
struct Pulse {
  Pulse(const Note& note, int sampleRate)
      : hz(note.hz),
        sampleRate(sampleRate),
        step(phaseStep(note.hz, sampleRate)),
        tick(0.06, sampleRate),
        limit(0.2 * sampleRate) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    float closing[kBlock];
    tick.fill(closing, n);
    const float cutoff =
        lowPassCoefficient(std::min(limit, hz * (2.5 + 5.0 * closing[0])), sampleRate);
    for (int k = 0; k < n; ++k) {
      out[k] = filter.lowPass(pulse(p, step, kDuty) + kDutyOffset, cutoff);
      p += step;
    }
  }
  double hz;
  int sampleRate;
  Phase p = 0;
  Phase step;
  OnePole filter;
  ExpFall tick;
  double limit;
};

// Two detuned triangles: soft on their own, no filter needed.
struct Pad {
  Pad(const Note& note, int sampleRate)
      : a(note.hz * 0.9975, sampleRate), b(note.hz * 1.0025, sampleRate) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    float xa[kBlock], xb[kBlock];
    a.fill(xa, n);
    b.fill(xb, n);
    for (int k = 0; k < n; ++k) out[k] = 0.5f * (triangleCycle(xa[k]) + triangleCycle(xb[k]));
  }
  Osc a, b;
};

struct Bass {
  Bass(const Note& note, int sampleRate) : tone(note.hz, sampleRate) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    float x[kBlock];
    tone.fill(x, n);
    for (int k = 0; k < n; ++k) out[k] = sinCycle(x[k]) + 0.25f * triangleCycle(x[k]);
  }
  Osc tone;
};

// A skin tone that drops from `fromHz` to `toHz` with a puff of filtered
// noise. The falling pitch has a closed-form phase, so no running sum is needed.
struct Skin {
  Skin(const Note& note, int sampleRate, double fromHz, double toHz, double dropTime,
       float noiseLevel, double noiseHz)
      : sampleRate(sampleRate),
        toHz(toHz),
        drop(dropTime, sampleRate),
        dropCycles(static_cast<float>((fromHz - toHz) * dropTime)),
        toStep(static_cast<float>(toHz / sampleRate)),
        noise(note.seed),
        noiseA(lowPassCoefficient(noiseHz, sampleRate)),
        puff(0.012, sampleRate, noiseLevel),
        puffFrames(static_cast<int>(0.08 * sampleRate)) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    float dropped[kBlock];
    drop.fill(dropped, n);
    const double cycles = toHz * at / sampleRate;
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
  }
  int sampleRate;
  double toHz;
  ExpFall drop;
  float dropCycles;
  float toStep;
  Noise noise;
  OnePole filter;
  float noiseA;
  ExpFall puff;
  int puffFrames;
  int at = 0;
};

// Slap: band-passed noise over a short wooden tone.
struct Slap {
  Slap(const Note& note, int sampleRate, double toneHz, float toneLevel, double lowHz,
       double highHz)
      : tone(toneHz, sampleRate),
        noise(note.seed),
        lowA(lowPassCoefficient(lowHz, sampleRate)),
        highA(lowPassCoefficient(highHz, sampleRate)),
        toneFade(0.02, sampleRate, toneLevel) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    float x[kBlock], fade[kBlock];
    tone.fill(x, n);
    toneFade.fill(fade, n);
    for (int k = 0; k < n; ++k) {
      const float band = high.highPass(low.lowPass(noise.next(), highA), lowA);
      out[k] = 2.0f * band + fade[k] * sinCycle(x[k]);
    }
  }
  Osc tone;
  Noise noise;
  OnePole low, high;
  float lowA, highA;
  ExpFall toneFade;
};

struct Shaker {
  Shaker(const Note& note, int sampleRate)
      : noise(note.seed),
        lowA(lowPassCoefficient(2500.0, sampleRate)),
        highA(lowPassCoefficient(6000.0, sampleRate)) {}
  TW_SYNTH_WIDE void fill(float* out, int n) {
    for (int k = 0; k < n; ++k)
      out[k] = 2.5f * high.lowPass(low.highPass(noise.next(), lowA), highA);
  }
  Noise noise;
  OnePole low, high;
  float lowA, highA;
};

using VoiceState =
    std::variant<Bell, Bonang, Gong, Suling, Horn, Pulse, Pad, Bass, Skin, Slap, Shaker>;

VoiceState drumVoice(const Note& note, int sampleRate) {
  switch (note.drum) {
    case Drum::Dang:
      return Skin(note, sampleRate, 150.0, 72.0, 0.045, 0.3f, 700.0);
    case Drum::Dhung:
      return Skin(note, sampleRate, 235.0, 140.0, 0.03, 0.2f, 1200.0);
    case Drum::Tom:
      return Skin(note, sampleRate, 170.0, 118.0, 0.08, 0.2f, 900.0);
    case Drum::Ket:
      return Skin(note, sampleRate, 560.0, 470.0, 0.02, 0.25f, 2500.0);
    case Drum::Tak:
      return Slap(note, sampleRate, 390.0, 0.35f, 800.0, 2800.0);
    case Drum::Shaker:
      return Shaker(note, sampleRate);
  }
  return Shaker(note, sampleRate);
}

VoiceState voiceOf(const Note& note, int sampleRate) {
  switch (note.voice) {
    case Voice::Saron:
      return Bell(note, sampleRate, 2.76, 1.8f, 0.07, 0.25f, 0.35f);
    case Voice::Peking:
      return Bell(note, sampleRate, 2.76, 1.4f, 0.05, 0.2f, 0.3f);
    case Voice::Gender:
      return Bell(note, sampleRate, 1.0, 0.6f, 0.3, 0.1f, 0.4f);
    case Voice::Bonang:
      return Bonang(note, sampleRate);
    case Voice::Gong:
      return Gong(note, sampleRate);
    case Voice::Suling:
      return Suling(note, sampleRate);
    case Voice::Horn:
      return Horn(note, sampleRate);
    case Voice::Pulse:
      return Pulse(note, sampleRate);
    case Voice::Pad:
      return Pad(note, sampleRate);
    case Voice::Bass:
      return Bass(note, sampleRate);
    case Voice::Drum:
      return drumVoice(note, sampleRate);
  }
  return Bass(note, sampleRate);
}

}  // namespace

double noteLength(const Note& note) {
  return std::min(kMaxNoteSeconds, shapeOf(note).length(note.gate));
}

struct NoteRender::State {
  State(const Note& note, int sampleRate, int frames)
      : voice(voiceOf(note, sampleRate)),
        envelope(shapeOf(note), note.gate, sampleRate),
        velocity(note.velocity),
        frames(frames),
        // A fade to silence at the end, so that cutting the ring never
        // clicks: an eighth of the note, at least 10 ms and at most half a
        // second, so a gong cut while it still hums fades slowly enough not
        // to thump.
        fade(std::min(frames, std::max(sampleRate / 100, std::min(frames / 8, sampleRate / 2)))) {}
  VoiceState voice;
  AdsrRun envelope;
  float velocity;
  int frames;
  int fade;
  int at = 0;  // samples rendered so far
};

NoteRender::NoteRender(const Note& note, int sampleRate, int frames)
    : state_(std::make_unique<State>(note, sampleRate, std::max(0, frames))) {}
NoteRender::~NoteRender() = default;
NoteRender::NoteRender(NoteRender&&) noexcept = default;
NoteRender& NoteRender::operator=(NoteRender&&) noexcept = default;

bool NoteRender::done() const {
  return state_->at >= state_->frames;
}

int NoteRender::next(float* out, int frames) {
  State& s = *state_;
  // Whole blocks only, but for the note's last one.
  const int left = s.frames - s.at;
  const int count = left <= frames ? left : frames - frames % kBlock;
  float level[kBlock];
  for (int done = 0; done < count; done += kBlock) {
    const int n = std::min(kBlock, count - done);
    float* block = out + done;
    std::visit([&](auto& voice) { voice.fill(block, n); }, s.voice);
    // The envelope and the velocity.
    s.envelope.fill(level, n);
    for (int k = 0; k < n; ++k) block[k] *= level[k] * s.velocity;
    // Then the fade to silence over the last samples.
    const int fadeFrom = s.frames - s.fade;
    for (int k = std::max(0, fadeFrom - (s.at + done)); k < n; ++k) {
      const int i = s.frames - 1 - (s.at + done + k);
      block[k] *= static_cast<float>(i) / s.fade;
    }
  }
  s.at += count;
  return count;
}

void renderNote(const Note& note, int sampleRate, float* out, int frames) {
  NoteRender(note, sampleRate, frames).next(out, frames);
}

}  // namespace tw::synth
