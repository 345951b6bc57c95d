#pragma once
// Plays the music the way the game hears it: a piece from the start of its
// first pass, then its cycle round and round; fading in when it starts or
// resumes and out when it stops or pauses, so no start or stop clicks.
// Plain C++: the audio layer calls mix() from the device's thread under a
// lock of its own, and the measuring tool records what it plays.
#include <memory>
#include <vector>

#include "sound/packed_pcm.h"
#include "sound/synth.h"

namespace tw::synth {

inline constexpr double kFadeInSeconds = 0.03;
inline constexpr double kFadeOutSeconds = 0.25;

class MusicPlayer {
 public:
  explicit MusicPlayer(int sampleRate);
  int sampleRate() const { return sampleRate_; }

  // The samples of a piece, rendered at the player's rate: kept packed and
  // unpacked a block at a time as they play.
  void load(Sound piece, std::shared_ptr<const PackedMusic> music);
  // The same samples, packed here.
  void load(Sound piece, const std::shared_ptr<const Music>& music);
  bool loaded(Sound piece) const;

  // Starts the piece (loaded) from the start of its first pass; not
  // `looping`, it plays the first pass once. While paused it waits silent
  // at its start and sets off with the rest.
  void start(Sound piece, bool looping);
  // Fades the piece out; it ends once silent.
  void stop(Sound piece);
  void stopAll();
  // Everything fades out and keeps its place, then fades in again from there.
  void pause();
  void resume();
  bool paused() const { return paused_; }

  // Started and neither stopped nor run out (paused counts).
  bool playing(Sound piece) const;
  // Anything still to be heard, fading out included.
  bool sounding() const { return !voices_.empty(); }
  // Anything heard now or on its way up: a paused voice that has faded out
  // is not.
  bool audible() const;

  // Adds the next `frames` frames of interleaved stereo, full scale 1.0, to `out`.
  void mix(float* out, int frames);

 private:
  // A level that moves along a smooth curve: up over the fade-in, down over
  // the fade-out, and from wherever it is when it turns.
  class Fade {
   public:
    Fade(int inFrames, int outFrames) : inStep_(1.0 / inFrames), outStep_(1.0 / outFrames) {}
    void up();
    void down();
    bool silent() const { return heading_ <= 0 && x_ <= 0.0; }
    // The gain for this frame, stepping on to the next.
    float next();

   private:
    float gain() const;
    double x_ = 0.0;  // along the curve, 0 silent .. 1 full
    int heading_ = 0;
    int power_ = 3;  // the fade-in's curve (the fade-out's is 2)
    double inStep_, outStep_;
  };

  struct Voice {
    Sound piece;
    std::shared_ptr<const PackedMusic> music;
    std::size_t at = 0;  // frame of the cycle (of the head while it lasts)
    bool firstPass = true;
    bool looping = true;
    bool stopping = false;
    Fade fade;
    // The block being played, unpacked (made room for when the voice
    // starts: the audio thread allocates nothing).
    std::vector<std::int16_t> block;
    const PackedPcm* blockOf = nullptr;
    std::size_t blockIndex = 0;
  };

  // Mixes one voice; false once it has ended.
  bool mixVoice(Voice& voice, float* out, int frames);
  // The voice's frame at `at`, its block unpacked if it is not yet.
  static const std::int16_t* frameAt(Voice& voice, const PackedPcm& from);

  int sampleRate_;
  bool paused_ = false;
  std::shared_ptr<const PackedMusic> music_[kSoundCount];
  std::vector<Voice> voices_;
};

}  // namespace tw::synth
