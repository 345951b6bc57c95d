#pragma once
// Music written as data: a piece is a few sections, each a few tracks, each
// track a pattern of steps in gamelan cipher notation that repeats through
// its section.
//
// Pattern tokens, separated by spaces ('|' marks bars and is ignored):
//   1 2 3 4 5 6 7   a degree of the piece's scale; ' raises an octave, , lowers
//                   one (6, is the 6 below 1); a trailing ! accents it
//   .               rest
//   -               hold: the note before lasts one more step
//   b d t k h o     drum strokes (dang, dhung, tak, ket, shaker, tom) on drum
//                   tracks; upper case accents
#include <span>
#include <string>
#include <vector>

#include "sound/voices.h"

namespace tw::synth {

// Cents of degrees 1..7 above degree 1; a negative entry is not in the scale.
struct Scale {
  double cents[7];
};
// Five near-equal steps, a little narrower than a whole tone.
inline constexpr Scale kSlendro{{0, 231, 474, -1, 717, 955, -1}};
// Seven uneven steps; its small steps give the darker colour.
inline constexpr Scale kPelog{{0, 120, 270, 540, 670, 785, 950}};

// How a note ends.
enum class Ring {
  Hold,  // released when its written length (with holds) is over
  Damp,  // rings until the track's next note, as a player damps the key
  Free,  // rings out
};

struct Track {
  Voice voice = Voice::Saron;
  const char* pattern = "";
  double stepBeats = 1.0;
  int octave = 0;  // relative to the piece's degree 1
  float gain = 1.0f;
  float pan = 0.0f;   // -1 left .. 1 right
  float echo = 0.0f;  // share sent to the echo
  Ring ring = Ring::Hold;
  int strikes = 1;  // each written note struck this many times within its step
};

// Ping-pong echo, delays in beats so the repeats fall on the beat grid.
struct Echo {
  double leftBeats = 0.75;
  double rightBeats = 0.5;
  float feedback = 0.3f;
  float level = 0.5f;
  double toneHz = 3000.0;  // low-pass in the feedback, so repeats darken
};

// A stretch of the piece with its own tracks: a pass of the material in
// one orchestration. The sections play in order and the piece then repeats.
struct Section {
  int beats = 64;
  std::span<const Track> tracks;
};

struct Piece {
  double bpm = 100.0;
  Scale scale = kSlendro;
  double baseHz = 262.0;  // degree 1 at octave 0
  std::span<const Section> sections;
  Echo echo;
  double brightnessHz = 9000.0;  // master low-pass
};

// Beats in one cycle of the piece, every section once.
int cycleBeats(const Piece& piece);

struct PatternNote {
  int step = 0;
  int steps = 1;   // written length in steps, holds included
  int degree = 1;  // melodic tracks: 1..7
  int octave = 0;
  Drum drum = Drum::Dhung;  // drum tracks
  bool accent = false;
};

struct Pattern {
  std::vector<PatternNote> notes;
  int steps = 0;
  std::string error;  // empty when the pattern is sound
};

Pattern parsePattern(const char* text, Voice voice, const Scale& scale);

// The scale's frequency of a degree in an octave.
double degreeHz(const Piece& piece, int degree, int octave);

// The music pieces, by sound (Intro, Snd61, Working, Loop21).
const Piece& introPiece();
const Piece& fanfarePiece();
const Piece& workingPiece();
const Piece& countPiece();

}  // namespace tw::synth
