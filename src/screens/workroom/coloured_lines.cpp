/*
 * Turns a text with marked parts into coloured runs, each with a line and a left offset. piecesOf
 * cuts the coloured stretches at spaces and notes which pieces touch; wrapColoured then measures a
 * whole word at a time, breaks the line before one that would not fit, and merges neighbours of
 * one colour. The pieces must stay in text order, since a glued piece belongs to the word before
 * it.
 */
#include "screens/workroom/coloured_lines.h"

#include "text/presentation.h"

namespace tw {
namespace {

// A piece of a word in one colour; `glued` when no space comes before it.
struct Piece {
  std::string text;
  Colour colour;
  bool glued = false;
};

bool sameColour(Colour a, Colour b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::vector<Piece> piecesOf(std::string_view text, Colour plain, Colour first, Colour later) {
  std::vector<Piece> pieces;
  bool spaceBefore = true;
  for (const ColouredRun& run : splitColouredText(text)) {
    const Colour colour = run.colour == RunColour::Current ? plain
                          : run.colour == RunColour::First ? first
                                                           : later;
    std::size_t pos = 0;
    while (pos <= run.text.size()) {
      const std::size_t space = run.text.find(' ', pos);
      const std::size_t end = space == std::string::npos ? run.text.size() : space;
      if (end > pos) {
        // The stretches "ab" and "c d" give ab, then c glued to it, then d, so a word that changes
        // colour midway is not split over two lines.
        pieces.push_back({run.text.substr(pos, end - pos), colour, !spaceBefore});
        spaceBefore = false;
      }
      if (space == std::string::npos) break;
      spaceBefore = true;
      pos = space + 1;
    }
  }
  return pieces;
}

}  // namespace

WrappedText wrapColoured(std::string_view text, Colour plain, Colour first, Colour later,
                         double width, const MeasureText& measure) {
  const std::vector<Piece> pieces = piecesOf(text, plain, first, later);
  WrappedText wrapped;
  if (pieces.empty()) return wrapped;
  // The gap is measured between two letters, so it does not depend on how a lone space is
  // measured.
  const double space = measure("a a") - measure("aa");

  int line = 0;
  double x = 0;
  for (std::size_t i = 0; i < pieces.size();) {
    // A word: this piece and the pieces glued to it.
    std::size_t end = i + 1;
    double wordWidth = measure(pieces[i].text);
    while (end < pieces.size() && pieces[end].glued) wordWidth += measure(pieces[end++].text);

    double start = x == 0 ? 0 : x + space;
    // Without the x > 0 test, a word wider than the line would leave an empty line before it.
    if (x > 0 && start + wordWidth > width) {
      ++line;
      start = 0;
    }
    double at = start;
    for (std::size_t k = i; k < end; ++k) {
      PlacedRun* last = wrapped.runs.empty() ? nullptr : &wrapped.runs.back();
      // A change of line or colour starts a new run. Its x already includes the gap, so it needs
      // no leading space.
      if (last && last->line == line && sameColour(last->colour, pieces[k].colour)) {
        // Same colour on the same line: one run, the space kept inside it.
        if (k == i && at > 0) last->text += ' ';
        last->text += pieces[k].text;
      } else {
        wrapped.runs.push_back({pieces[k].text, pieces[k].colour, at, line});
      }
      at += measure(pieces[k].text);
    }
    x = at;
    i = end;
  }
  wrapped.lines = line + 1;
  return wrapped;
}

}  // namespace tw
