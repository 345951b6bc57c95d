#pragma once
// The game's own synthesiser: every sound and piece of music is made by this
// code at run time. No SDL here; the audio layer plays what it renders.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw::synth {

enum class Sound {
  Intro,     // sndIntro: title music
  Snd61,     // snd61: week opening
  Working,   // sndWorking: workroom
  Loop21,    // sndLoop21: the count
  Click6A,   // sndClick6A
  Click8C,   // sndClick8C
  Click9A,   // sndClick9A
  Click17C,  // sndClick17C
  Click21B,  // sndClick21B
  Warning,   // sndWarning
};
inline constexpr int kSoundCount = 10;

// The asset name of a sound ("sndIntro", ...).
const char* soundName(Sound sound);
// Music loops; everything else is a one-shot.
bool isMusic(Sound sound);

// Interleaved 16-bit PCM.
struct Pcm {
  int sampleRate = 44100;
  int channels = 2;
  std::vector<std::int16_t> samples;
};

// A piece of music as the game plays it. The first pass opens with `head`,
// the cycle's start without the tails of notes from before the start (which
// were never struck), and goes on in `cycle` where the head ends; from then
// on the cycle repeats, seamlessly from its last sample to its first.
struct Music {
  Pcm head;
  Pcm cycle;
};

struct PackedMusic;

// Renders a sound; the same sound always renders the same samples; music
// renders its cycle. Safe to call from any thread. A rate outside
// kMinSampleRate..kMaxSampleRate renders at 44100.
inline constexpr int kMinSampleRate = 8000;
inline constexpr int kMaxSampleRate = 192000;
Pcm render(Sound sound, int sampleRate = 44100);
// A piece of music with the head of its first pass (music only).
Music renderMusic(Sound sound, int sampleRate = 44100);

// A sound rendered a slice at a time, for a thread that has other work
// between slices (in the browser the game has one thread): each step() is
// well under a millisecond of work on a phone, and take() gives what
// renderMusic() gives, sample for sample. `keptNoteBytes`: room to keep the
// notes a piece uses most rendered while it renders, for a quicker render
// where memory allows (the samples are the same).
class RenderJob {
 public:
  explicit RenderJob(Sound sound, int sampleRate = 44100, std::size_t keptNoteBytes = 0);
  ~RenderJob();
  RenderJob(RenderJob&&) noexcept;
  RenderJob& operator=(RenderJob&&) noexcept;

  Sound sound() const { return sound_; }
  // Does the next slice; false once the sound is done.
  bool step();
  bool done() const;
  // The sound, once done: music with its head, a one-shot in `cycle`;
  // or packed, as the music player keeps it.
  Music take();
  PackedMusic takePacked();

 private:
  struct State;
  Sound sound_;
  std::unique_ptr<State> state_;
};

// The loudness every sound is scaled to (LUFS): music integrated over its
// cycle, the clicks and the warning over their own length.
inline constexpr double kMusicLoudness = -18.0;
inline constexpr double kOneShotLoudness = -16.0;

// A RIFF/WAVE file image of the samples, for loading from memory.
std::vector<std::uint8_t> toWav(const Pcm& pcm);

}  // namespace tw::synth
