#pragma once
// The instruments: each renders one note, mono, into a scratch buffer; the
// caller pans it and mixes it in.
#include <cstdint>
#include <memory>

namespace tw::synth {

enum class Voice {
  Saron,   // struck bronze key: FM bell, bright strike, long ring
  Peking,  // the small high saron: shorter, brighter
  Bonang,  // kettle gong: round, slightly beating partials
  Gender,  // soft metallophone for quiet pieces: gentle FM, slow fade
  Gong,    // hanging gong (gong, kempul): low hum with a slow beat
  Suling,  // bamboo flute: sine with breath and vibrato
  Horn,    // soft brass for the fanfare: filtered saw that opens on the attack
  Pulse,   // soft square pulse, filtered, for ticking ostinatos
  Pad,     // two detuned triangles, slow swell
  Bass,    // plucked sine-and-triangle bass
  Drum,    // hand drums and shaker, see Drum
};

// Kendang strokes and the rest of the kit.
enum class Drum {
  Dang,    // big low open stroke
  Dhung,   // mid open stroke
  Tak,     // slap on the small head
  Ket,     // light closed stroke
  Shaker,  // soft shaker
  Tom,     // low tom for suspense
};

struct Note {
  Voice voice = Voice::Saron;
  Drum drum = Drum::Dhung;  // only for Voice::Drum
  double hz = 440.0;
  double gate = 1.0;  // seconds until the note is released (or damped)
  float velocity = 1.0f;
  std::uint32_t seed = 1;  // noise and small variations
};

// Seconds the note sounds, release included.
double noteLength(const Note& note);

// Renders `frames` samples of the note into `out` (overwriting it).
void renderNote(const Note& note, int sampleRate, float* out, int frames);

// The same note rendered a stretch at a time, for a thread that has other
// work between stretches: the stretches joined are what renderNote() gives.
class NoteRender {
 public:
  NoteRender(const Note& note, int sampleRate, int frames);
  ~NoteRender();
  NoteRender(NoteRender&&) noexcept;
  NoteRender& operator=(NoteRender&&) noexcept;

  // Renders the next stretch of at most `frames` samples into `out`,
  // overwriting it; returns how many it rendered (0 once the note is done).
  int next(float* out, int frames);
  bool done() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tw::synth
