#pragma once
// Sound playback: the synthesiser's sounds, played once or looping. Music
// fades in as it starts or resumes and out as it stops or pauses; the clicks
// and the warning always play to their end. Without an audio device (or in
// headless runs) the game is silent but the audio still keeps its books, so
// "is playing" answers as it would with sound.
#include <memory>
#include <span>
#include <vector>

#include "sound/synth.h"

namespace tw {

class Audio {
 public:
  // `withDevice` false: silent for good (headless runs). Otherwise the
  // device opens with openDevice(), after the first frame is shown; music
  // asked for before then starts once the device and its samples are ready.
  explicit Audio(bool withDevice);
  void openDevice();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Starts a sound once, or looping until stopped. While everything is
  // paused a looping sound starts paused (it resumes with the rest); a
  // one-shot plays (the sound setting never silences tap sounds).
  void play(synth::Sound sound) { start(sound, false); }
  void playLooping(synth::Sound sound) { start(sound, true); }
  void stop(synth::Sound sound);
  void stopAll();
  // Sound off / on.
  void pauseAll();
  void resumeAll();
  bool paused() const { return paused_; }
  // A looping sound counts as playing while paused, until it is stopped.
  bool isPlaying(synth::Sound sound) const;
  // Whether a real device plays the sounds.
  bool audible() const;
  // Whether anything is heard now, or is about to be (a fade up, a click
  // started): a device may rest while nothing is.
  bool sounding() const;

  // Every start, for tests: the sound and whether it loops.
  struct Started {
    synth::Sound sound;
    bool looping;
  };
  const std::vector<Started>& started() const { return started_; }

  // The music to keep rendered: what plays where the player is and where
  // the next screens may take them. Other pieces are freed (a piece fading
  // out is freed once silent) and rendered again when kept again or played.
  // The clicks and the warning are always kept.
  void keepMusic(std::span<const synth::Sound> pieces);
  // Whether the sound's samples are loaded and ready to play.
  bool rendered(synth::Sound sound) const;

  // Once per frame: loads sounds the worker has rendered, starts waiting music.
  void update();
  // Where there is no thread to render on (a page on a plain static host),
  // renders the sounds here, slice by slice, for about `milliseconds`;
  // elsewhere the worker renders them and this does nothing.
  void renderSlices(double milliseconds);
  // Sounds of the open device kept and not rendered yet.
  int soundsToRender() const;

 private:
  void start(synth::Sound sound, bool looping);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool paused_ = false;
  std::vector<Started> started_;
};

}  // namespace tw
