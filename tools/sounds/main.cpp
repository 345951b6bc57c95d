// tenweeks-sounds DIR [--check]: renders every sound of the game at 44.1 kHz
// to DIR/<name>.wav (each piece of music as one whole cycle, the audio that
// repeats) and prints what it measures of each: length, sample peak and true
// peak, loudness, loudness range, what a small speaker loses, the stereo
// image, for music the time until the audio repeats exactly, how its first
// pass starts and how quiet the edges of its fades are. --check also holds
// the figures against the game's targets and exits 1 when one is missed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sound/music_player.h"
#include "sound/synth.h"
#include "sound_meter.h"

namespace tw::sounds {
namespace {

using synth::Sound;

constexpr int kRate = 44100;
constexpr double kEdgeSeconds = 0.005;  // the stretch at a fade's edge that must be near silence

struct Report {
  Figures figures;
  double repeatSeconds = 0;       // music: until the audio repeats exactly
  double startDb = -HUGE_VAL;     // music: the first 5 ms as the game plays it
  double fadeEdgeDb = -HUGE_VAL;  // music: the loudest 5 ms edge of any fade
  bool cyclesAsRendered = true;   // music: after the first pass the player plays the cycle
};

// The smallest exact period of a looping buffer: it divides the buffer's length.
std::size_t exactPeriod(const std::vector<std::int16_t>& samples) {
  const std::size_t frames = samples.size() / 2;
  for (std::size_t p = 1; p <= frames; ++p) {
    if (frames % p) continue;
    bool same = true;
    for (std::size_t i = 0; i < frames && same; ++i) {
      const std::size_t j = (i + p) % frames;
      same = samples[2 * i] == samples[2 * j] && samples[2 * i + 1] == samples[2 * j + 1];
    }
    if (same) return p;
  }
  return frames;
}

// Pulls `frames` frames from the player as 16-bit stereo.
std::vector<std::int16_t> pull(synth::MusicPlayer& player, std::size_t frames) {
  std::vector<float> mix(2 * frames, 0.0f);
  player.mix(mix.data(), static_cast<int>(frames));
  std::vector<std::int16_t> out(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    out[i] = static_cast<std::int16_t>(
        std::lround(std::fmax(-32768.0, std::fmin(32767.0, mix[i] * 32768.0))));
  }
  return out;
}

double peakOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  return peakDb({samples, kRate}, from, to);
}

// Plays the piece as the game does: the start of its first pass, then pauses
// and resumes at points through the cycle (one where the cycle is loudest),
// then a stop; notes the loudest 5 ms at the edge of any fade.
void playThrough(Sound sound, const std::shared_ptr<const synth::Music>& music, Report& r) {
  synth::MusicPlayer player(kRate);
  player.load(sound, music);
  player.start(sound, true);
  const std::size_t cycle = music->cycle.samples.size() / 2;
  const std::size_t edge = static_cast<std::size_t>(kEdgeSeconds * kRate);
  const std::size_t fadeOut = static_cast<std::size_t>(synth::kFadeOutSeconds * kRate) + 1;

  // The first pass, whole; then two cycles, which must be the rendered cycle.
  const std::vector<std::int16_t> first = pull(player, cycle);
  r.startDb = peakOf(first, 0, edge);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t at = 0; at < cycle; at += kRate) {
      const std::size_t n = std::min<std::size_t>(kRate, cycle - at);
      const std::vector<std::int16_t> got = pull(player, n);
      r.cyclesAsRendered =
          r.cyclesAsRendered &&
          std::equal(got.begin(), got.end(),
                     music->cycle.samples.begin() + static_cast<std::ptrdiff_t>(2 * at));
    }
  }

  // Where the cycle is loudest, a resume lands just before it.
  std::size_t loudest = 0;
  int highest = -1;
  for (std::size_t i = 0; i < cycle; ++i) {
    const int v =
        std::max(std::abs(music->cycle.samples[2 * i]), std::abs(music->cycle.samples[2 * i + 1]));
    if (v > highest) {
      highest = v;
      loudest = i;
    }
  }
  std::vector<std::size_t> resumes;
  for (int k = 1; k <= 12; ++k) resumes.push_back(cycle * k / 13);
  resumes.push_back(loudest > edge / 2 ? loudest - edge / 2 : 0);
  std::sort(resumes.begin(), resumes.end());
  std::size_t at = 0;  // where the player is in the cycle
  auto advanceTo = [&](std::size_t target) {
    while (at != target) {
      const std::size_t n = std::min<std::size_t>(kRate, (target + cycle - at) % cycle);
      pull(player, n);
      at = (at + n) % cycle;
    }
  };
  for (std::size_t resumeAt : resumes) {
    // Pause so that the fade-out ends where the resume should come.
    advanceTo((resumeAt + cycle - fadeOut % cycle) % cycle);
    player.pause();
    const std::vector<std::int16_t> out = pull(player, fadeOut);
    at = (at + fadeOut) % cycle;
    r.fadeEdgeDb = std::max(r.fadeEdgeDb, peakOf(out, fadeOut - edge, fadeOut));
    pull(player, kRate / 10);  // paused: holds its place
    player.resume();
    const std::vector<std::int16_t> in = pull(player, edge);
    at = (at + edge) % cycle;
    r.fadeEdgeDb = std::max(r.fadeEdgeDb, peakOf(in, 0, edge));
  }
  player.stop(sound);
  const std::vector<std::int16_t> out = pull(player, fadeOut);
  r.fadeEdgeDb = std::max(r.fadeEdgeDb, peakOf(out, fadeOut - edge, fadeOut));
  if (player.sounding()) r.fadeEdgeDb = 0;  // a stop that never ends
}

bool writeWav(const std::filesystem::path& path, const synth::Pcm& pcm) {
  const std::vector<std::uint8_t> wav = synth::toWav(pcm);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  return static_cast<bool>(out);
}

std::string db(double v) {
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// The targets; each miss is printed and counted.
int check(Sound sound, const Report& r) {
  int misses = 0;
  auto miss = [&](const char* what, double value) {
    std::printf("MISSED %s: %s %.2f\n", synth::soundName(sound), what, value);
    ++misses;
  };
  const Figures& f = r.figures;
  const double target = synth::isMusic(sound) ? synth::kMusicLoudness : synth::kOneShotLoudness;
  if (std::fabs(f.loudness - target) > 1.0)
    miss("loudness (LUFS) off its target by more than 1 LU", f.loudness);
  if (f.truePeakDb > -1.0) miss("true peak above -1 dBTP", f.truePeakDb);
  if (!synth::isMusic(sound)) return misses;
  if (sound == Sound::Working && r.repeatSeconds < 180.0)
    miss("repeats exactly within 180 s", r.repeatSeconds);
  if (r.startDb >= -50.0) miss("first 5 ms of the first pass not below -50 dBFS", r.startDb);
  if (r.fadeEdgeDb >= -50.0) miss("a 5 ms edge of a fade not below -50 dBFS", r.fadeEdgeDb);
  if (!r.cyclesAsRendered) miss("after the first pass the player strays from the cycle", 0);
  if (f.smallSpeakerDrop > 4.0)
    miss("loses more than 4 LU through a 250 Hz high-pass", f.smallSpeakerDrop);
  if (std::fabs(f.balanceDb) > 1.0) miss("leans to one side by more than 1 dB", f.balanceDb);
  return misses;
}

}  // namespace

int run(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(stderr, "usage: tenweeks-sounds DIR [--check]\n");
    return argc < 2 ? 2 : 0;
  }
  const std::filesystem::path dir = argv[1];
  const bool checking = argc > 2 && std::strcmp(argv[2], "--check") == 0;
  std::error_code error;
  std::filesystem::create_directories(dir, error);

  std::printf("%-12s %8s %6s %6s %7s %5s %6s %5s %6s %8s %6s %6s\n", "sound", "length_s", "peak",
              "tp", "lufs", "lra", "small", "corr", "bal_db", "repeat_s", "start", "fades");
  int misses = 0;
  for (int i = 0; i < synth::kSoundCount; ++i) {
    const auto sound = static_cast<Sound>(i);
    Report r;
    synth::Pcm pcm;
    if (synth::isMusic(sound)) {
      auto music = std::make_shared<const synth::Music>(synth::renderMusic(sound, kRate));
      pcm = music->cycle;
      r.repeatSeconds = static_cast<double>(exactPeriod(pcm.samples)) / kRate;
      playThrough(sound, music, r);
    } else {
      pcm = synth::render(sound, kRate);
    }
    r.figures = measure({pcm.samples, kRate});
    const std::filesystem::path file = dir / (std::string(synth::soundName(sound)) + ".wav");
    if (!writeWav(file, pcm)) {
      std::fprintf(stderr, "tenweeks-sounds: cannot write %s\n", file.c_str());
      return 2;
    }
    const Figures& f = r.figures;
    const bool music = synth::isMusic(sound);
    std::printf("%-12s %8.3f %6s %6s %7s %5s %6s %5.2f %6s %8s %6s %6s\n", synth::soundName(sound),
                f.seconds, db(f.peakDb).c_str(), db(f.truePeakDb).c_str(), db(f.loudness).c_str(),
                f.shortSound ? "-" : db(f.range).c_str(), db(f.smallSpeakerDrop).c_str(),
                f.correlation, db(f.balanceDb).c_str(), music ? db(r.repeatSeconds).c_str() : "-",
                music ? db(r.startDb).c_str() : "-", music ? db(r.fadeEdgeDb).c_str() : "-");
    if (checking) misses += check(sound, r);
  }
  std::printf(
      "loudness: integrated for music, over the whole length for short sounds (EBU R128 through "
      "libebur128);\nsmall: LU lost through a 250 Hz high-pass; start: the first 5 ms as played; "
      "fades: the loudest 5 ms edge of a fade\n");
  if (checking) std::printf(misses ? "%d target(s) missed\n" : "every target met\n", misses);
  return misses ? 1 : 0;
}

}  // namespace tw::sounds

int main(int argc, char** argv) {
  return tw::sounds::run(argc, argv);
}
