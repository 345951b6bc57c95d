/*
 * Measures 16-bit stereo sound: loudness, peaks, the loss through a small speaker, and stereo
 * balance. measure converts the samples to floats once, feeds them to libebur128 for loudness and
 * peaks, then works out correlation and balance itself. Short sounds take a different loudness
 * path, and the filtered copy follows the same path so that the two figures can be subtracted.
 */
#include "sound_meter.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace tw::sounds {
namespace {

constexpr double kGatingBlockSeconds = 0.4;

struct StateDeleter {
  // ebur128_destroy takes the address of the pointer and nulls it; here that is the local
  // parameter.
  void operator()(ebur128_state* st) const { ebur128_destroy(&st); }
};
using State = std::unique_ptr<ebur128_state, StateDeleter>;

// Amplitude to decibels: 0.5 gives about -6.02, and 0 gives minus infinity without calling log10.
double toDb(double gain) {
  return gain > 0 ? 20.0 * std::log10(gain) : -std::numeric_limits<double>::infinity();
}

// Loudness of float samples: integrated for long sounds, over the whole
// length for short ones (the integrated measure gates a sound shorter than
// one block away entirely).
double loudnessOf(const std::vector<float>& interleaved, int sampleRate, bool shortSound,
                  double* range) {
  const std::size_t frames = interleaved.size() / 2;
  const unsigned long ms = static_cast<unsigned long>(1000.0 * frames / sampleRate);
  int mode = EBUR128_MODE_I | (range ? EBUR128_MODE_LRA : 0);
  State st(ebur128_init(2, static_cast<unsigned long>(sampleRate), mode));
  // Must come before the frames are added, because changing the window discards the history. The
  // default is 400 ms, too little for a sound of 1 s, and the max keeps the window above zero for
  // sounds under a millisecond.
  if (shortSound) ebur128_set_max_window(st.get(), std::max(1ul, ms));
  ebur128_add_frames_float(st.get(), interleaved.data(), frames);
  double out = -HUGE_VAL;
  if (shortSound) {
    ebur128_loudness_window(st.get(), std::max(1ul, ms), &out);
  } else {
    ebur128_loudness_global(st.get(), &out);
    if (range) ebur128_loudness_range(st.get(), range);
  }
  return out;
}

std::vector<float> toFloat(Stereo sound) {
  std::vector<float> out(sound.samples.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = sound.samples[i] / 32768.0f;
  return out;
}

// The limit is three gating blocks, 1.2 s, so a 1 s sound counts as short and a 2 s sound does
// not.
bool isShort(Stereo sound) {
  return static_cast<double>(sound.frames()) / sound.sampleRate < 3 * kGatingBlockSeconds;
}

}  // namespace

double peakDb(Stereo sound, std::size_t from, std::size_t to) {
  int highest = 0;
  // Frame bounds are doubled for interleaved samples, so frames 0 to 220 read samples 0 to 439. An
  // end past the sound is cut back.
  for (std::size_t i = 2 * from; i < 2 * std::min(to, sound.frames()); ++i)
    highest = std::max(highest, std::abs(static_cast<int>(sound.samples[i])));
  return toDb(highest / 32768.0);
}

double loudnessThroughSmallSpeaker(Stereo sound) {
  std::vector<float> x = toFloat(sound);
  // Second-order Butterworth high-pass (bilinear transform).
  const double k = std::tan(M_PI * 250.0 / sound.sampleRate);
  // The tangent in k places the cutoff at 250 Hz despite the transform's frequency warping. The b
  // terms sum to zero, which removes any constant offset.
  const double norm = 1.0 / (1.0 + M_SQRT2 * k + k * k);
  const double b0 = norm, b1 = -2 * norm, b2 = norm;
  const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - M_SQRT2 * k + k * k) * norm;
  // Each channel has its own filter history, so left never leaks into right.
  for (int c = 0; c < 2; ++c) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = static_cast<std::size_t>(c); i < x.size(); i += 2) {
      const double in = x[i];
      const double y = b0 * in + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = in;
      y2 = y1;
      y1 = y;
      x[i] = static_cast<float>(y);
    }
  }
  return loudnessOf(x, sound.sampleRate, isShort(sound), nullptr);
}

Figures measure(Stereo sound) {
  Figures f;
  const std::size_t frames = sound.frames();
  f.seconds = static_cast<double>(frames) / sound.sampleRate;
  f.shortSound = isShort(sound);
  const std::vector<float> x = toFloat(sound);
  f.loudness = loudnessOf(x, sound.sampleRate, f.shortSound, f.shortSound ? nullptr : &f.range);

  // True-peak mode includes sample peaks, so one state answers both queries.
  State peaks(
      ebur128_init(2, static_cast<unsigned long>(sound.sampleRate), EBUR128_MODE_TRUE_PEAK));
  ebur128_add_frames_float(peaks.get(), x.data(), frames);
  double sample = 0, truePeak = 0;
  for (unsigned c = 0; c < 2; ++c) {
    double s = 0, t = 0;
    ebur128_sample_peak(peaks.get(), c, &s);
    ebur128_true_peak(peaks.get(), c, &t);
    sample = std::max(sample, s);
    truePeak = std::max(truePeak, t);
  }
  f.peakDb = toDb(sample);
  f.truePeakDb = toDb(truePeak);
  f.smallSpeakerDrop = f.loudness - loudnessThroughSmallSpeaker(sound);

  double sl = 0, sr = 0, slr = 0, ml = 0, mr = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    ml += x[2 * i];
    mr += x[2 * i + 1];
  }
  ml /= static_cast<double>(frames);
  mr /= static_cast<double>(frames);
  // A second pass is needed because the means must be known first; removing them keeps a constant
  // offset out of both figures.
  for (std::size_t i = 0; i < frames; ++i) {
    const double l = x[2 * i] - ml, r = x[2 * i + 1] - mr;
    sl += l * l;
    sr += r * r;
    slr += l * r;
  }
  // Opposite channels give -1. A left channel with twice the right's amplitude has four times its
  // energy, a balance of about 6 dB. The fallbacks avoid dividing by zero on silence.
  f.correlation = sl > 0 && sr > 0 ? slr / std::sqrt(sl * sr) : 1.0;
  f.balanceDb = sl > 0 && sr > 0 ? 10.0 * std::log10(sl / sr) : 0.0;
  return f;
}

}  // namespace tw::sounds
