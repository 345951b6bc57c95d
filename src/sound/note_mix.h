#pragma once
// The notes of a piece mixed a window of time at a time: each note is
// rendered while it sounds, so no bus longer than a window is ever held.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sound/stereo.h"
#include "sound/voices.h"

namespace tw::synth {

// A note at its place in the laid-out piece, with how it is mixed in.
struct PlacedNote {
  Note note;
  std::uint32_t sound;  // the first of the notes that sound just like it
  std::size_t start;    // frame it is struck on
  int frames;           // frames it sounds for
  float gain;
  float pan;
  float sendGain;  // into the echo
  bool sendLeft;
};

// The sounds a piece uses most, each rendered whole once and kept while the
// piece renders, so that it is not rendered again wherever it sounds.
class NoteCache {
 public:
  NoteCache() = default;
  // Keeps the sounds of `notes` used most, up to `bytes` of samples in all.
  NoteCache(std::span<const PlacedNote> notes, std::size_t bytes, int sampleRate);
  bool keeps(std::uint32_t sound) const { return sound < slot_.size() && slot_[sound] >= 0; }
  // Frames [0, to) of a kept sound: null until they are rendered, each call
  // rendering at most one slice.
  const float* upTo(std::uint32_t sound, std::size_t to);

 private:
  struct Kept {
    Note note;
    int frames;
    std::optional<NoteRender> render;
    std::vector<float> samples;
  };
  int sampleRate_ = 44100;
  std::vector<int> slot_;  // by sound: into kept_, or -1
  std::vector<Kept> kept_;
};

// Every note sounding from a frame on, mixed in window after window. Each
// frame receives its notes' shares in the order of `notes`, whatever the
// windows, so a run in windows adds up exactly as one mix of the whole.
class NoteMix {
 public:
  // `byStart`: indices into `notes` in order of their start; they and the
  // cache (if any) outlive the mix.
  NoteMix(std::span<const PlacedNote> notes, std::span<const std::uint32_t> byStart,
          std::size_t from, int sampleRate, NoteCache* cache);

  // Adds the notes' frames [at(), at() + frames) into frames [0, frames) of
  // `dry` and `send`; `withDry` false leaves the dry bus alone. Renders at
  // most one slice of one note per call: true once the window is in and
  // at() has moved on past it.
  bool mix(std::size_t frames, Bus& dry, Bus& send, bool withDry);
  std::size_t at() const { return at_; }

 private:
  // A note that sounds in the window, with its frames rendered and not yet
  // mixed (unless the cache keeps its sound).
  struct Sounding {
    std::uint32_t index;  // into notes_
    std::optional<NoteRender> render;
    std::vector<float> pending;
    std::size_t rendered = 0;  // frames of the note rendered so far
  };
  void open(std::size_t frames);
  // Frames [from, to) of the note, or null after a slice of rendering.
  const float* framesOf(Sounding& s, std::size_t from, std::size_t to);

  std::span<const PlacedNote> notes_;
  std::span<const std::uint32_t> byStart_;
  int sampleRate_;
  NoteCache* cache_;
  std::size_t at_;
  std::size_t nextStart_ = 0;       // into byStart_: the first note not yet sounding
  std::vector<Sounding> sounding_;  // in the order of notes_
  bool open_ = false;
  std::size_t mixing_ = 0;  // into sounding_: the note the window is at
};

}  // namespace tw::synth
