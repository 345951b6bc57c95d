#pragma once
// The notes of a piece mixed a window of time at a time: each note is
// rendered while it sounds, so no bus longer than a window is ever held.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sound/stereo.h"
#include "sound/voices.h"

namespace tw::synth {

// A note at its place in the laid-out piece, with how it is mixed in.
struct PlacedNote {
  Note note;
  std::size_t start;  // frame it is struck on
  int frames;         // frames it sounds for
  float gain;
  float pan;
  float sendGain;  // into the echo
  bool sendLeft;
};

// Every note sounding from a frame on, mixed in window after window. Each
// frame receives its notes' shares in the order of `notes`, whatever the
// windows, so a run in windows adds up exactly as one mix of the whole.
class NoteMix {
 public:
  // `byStart`: indices into `notes` in order of their start; both outlive
  // the mix.
  NoteMix(std::span<const PlacedNote> notes, std::span<const std::uint32_t> byStart,
          std::size_t from, int sampleRate);

  // Adds the notes' frames [at(), at() + frames) into frames [0, frames) of
  // `dry` and `send`; `withDry` false leaves the dry bus alone. Renders at
  // most one slice of one note per call: true once the window is in and
  // at() has moved on past it.
  bool mix(std::size_t frames, Bus& dry, Bus& send, bool withDry);
  std::size_t at() const { return at_; }

 private:
  // A note that sounds in the window, with its frames rendered and not yet mixed.
  struct Sounding {
    std::uint32_t index;  // into notes_
    NoteRender render;
    std::vector<float> pending;
    std::size_t rendered = 0;  // frames of the note rendered so far
  };
  void open(std::size_t frames);

  std::span<const PlacedNote> notes_;
  std::span<const std::uint32_t> byStart_;
  int sampleRate_;
  std::size_t at_;
  std::size_t nextStart_ = 0;       // into byStart_: the first note not yet sounding
  std::vector<Sounding> sounding_;  // in the order of notes_
  bool open_ = false;
  std::size_t mixing_ = 0;  // into sounding_: the note the window is at
};

}  // namespace tw::synth
