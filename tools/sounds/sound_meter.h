#pragma once
// Measures a rendered sound the way a mastering engineer would: EBU R128 /
// BS.1770 loudness, loudness range and true peak through libebur128, and a
// few figures of our own (balance, width, what a small speaker keeps).
#include <cstddef>
#include <cstdint>
#include <span>

namespace tw::sounds {

// Interleaved 16-bit stereo at `sampleRate`.
struct Stereo {
  std::span<const std::int16_t> samples;
  int sampleRate = 44100;
  std::size_t frames() const { return samples.size() / 2; }
};

struct Figures {
  double seconds = 0;
  double peakDb = 0;            // highest sample, dBFS
  double truePeakDb = 0;        // dBTP
  double loudness = 0;          // LUFS: integrated, or over the sound's own length when short
  bool shortSound = false;      // shorter than the 400 ms gating block
  double range = 0;             // loudness range in LU (long sounds only)
  double smallSpeakerDrop = 0;  // LU lost through a 250 Hz high-pass
  double correlation = 0;       // of left and right, 1 = mono
  double balanceDb = 0;         // left over right
};

Figures measure(Stereo sound);

// Loudness of a sound played through a 250 Hz high-pass (second-order
// Butterworth), as a phone or laptop speaker would leave it.
double loudnessThroughSmallSpeaker(Stereo sound);

// The highest sample of frames [from, to), in dBFS (-inf for silence).
double peakDb(Stereo sound, std::size_t from, std::size_t to);

}  // namespace tw::sounds
