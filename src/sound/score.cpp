/*
 * Turns pattern text into timed notes, and scale degrees into frequencies. parsePattern() cuts the
 * text into tokens of one step each and passes the notes to parseNote(). It stops at the first bad
 * token with the error set, keeping the notes read before it.
 */
#include "sound/score.h"

#include <cctype>
#include <cmath>

namespace tw::synth {
namespace {

// Case is ignored here; parseNote() reads a capital as an accent, so "T" is an accented "t".
bool drumFromLetter(char c, Drum& drum) {
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'b':
      drum = Drum::Dang;
      return true;
    case 'd':
      drum = Drum::Dhung;
      return true;
    case 't':
      drum = Drum::Tak;
      return true;
    case 'k':
      drum = Drum::Ket;
      return true;
    case 'h':
      drum = Drum::Shaker;
      return true;
    case 'o':
      drum = Drum::Tom;
      return true;
    default:
      return false;
  }
}

// One token (no spaces) to a note; false with `error` set when it is not one.
bool parseNote(const std::string& token, Voice voice, const Scale& scale, PatternNote& note,
               std::string& error) {
  if (voice == Voice::Drum) {
    if (token.size() != 1 || !drumFromLetter(token[0], note.drum)) {
      error = "not a drum stroke: " + token;
      return false;
    }
    note.accent = std::isupper(static_cast<unsigned char>(token[0])) != 0;
    return true;
  }
  // The range test comes first because it guards the index into cents. A negative entry marks a
  // degree the scale lacks.
  if (token[0] < '1' || token[0] > '7' || scale.cents[token[0] - '1'] < 0) {
    error = "not a degree of the scale: " + token;
    return false;
  }
  note.degree = token[0] - '0';
  // Marks add up in any order: "6,!" is degree 6, one octave down and accented.
  for (std::size_t i = 1; i < token.size(); ++i) {
    switch (token[i]) {
      case '\'':
        ++note.octave;
        break;
      case ',':
        --note.octave;
        break;
      case '!':
        note.accent = true;
        break;
      default:
        error = "stray mark in " + token;
        return false;
    }
  }
  return true;
}

}  // namespace

Pattern parsePattern(const char* text, Voice voice, const Scale& scale) {
  Pattern pattern;
  const std::string all(text);
  std::size_t pos = 0;
  bool holding = false;  // a hold may follow only a note or another hold
  while (pos < all.size()) {
    // Bar lines take no time: in "1 . | 2" the 2 falls on step 2.
    if (std::isspace(static_cast<unsigned char>(all[pos])) || all[pos] == '|') {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < all.size() && !std::isspace(static_cast<unsigned char>(all[end])) &&
           all[end] != '|') {
      ++end;
    }
    const std::string token = all.substr(pos, end - pos);
    pos = end;
    if (token == ".") {
      holding = false;
    } else if (token == "-") {
      // A hold lengthens the last note, so "5 - - ." is one note, two steps longer, in a pattern
      // of four steps. The flag also ensures that notes.back() exists.
      if (!holding) {
        pattern.error = "hold without a note at step " + std::to_string(pattern.steps);
        return pattern;
      }
      ++pattern.notes.back().steps;
    } else {
      PatternNote note;
      note.step = pattern.steps;
      if (!parseNote(token, voice, scale, note, pattern.error)) return pattern;
      pattern.notes.push_back(note);
      holding = true;
    }
    ++pattern.steps;
  }
  // Text of only spaces and bar lines ends up here too.
  if (pattern.steps == 0) pattern.error = "empty pattern";
  return pattern;
}

// Six sections of 40 beats give 240.
int cycleBeats(const Piece& piece) {
  int beats = 0;
  for (const Section& section : piece.sections) beats += section.beats;
  return beats;
}

double degreeHz(const Piece& piece, int degree, int octave) {
  // Degrees count from 1. With degree 1 at 0 cents and a base of 262 Hz, octave -1 gives 131 Hz.
  const double cents = piece.scale.cents[degree - 1] + 1200.0 * octave;
  return piece.baseHz * std::exp2(cents / 1200.0);
}

}  // namespace tw::synth
