#pragma once
// The week report's rules that draw nothing: when each slot line comes and
// what it says.
#include <string>

#include "sim/core/campaign.h"
#include "text/text_table.h"

namespace tw {

// The report panel grows in over this many frames before the title shows.
inline constexpr int kReportRevealFrames = 10;
// Frames after the title at which slot line i (1-based) shows: 40, 70, 100 ...
constexpr int reportLineDelay(int i) {
  return 10 + 30 * i;
}

// The outcome colour of a slot's flag: funds short in yellow, success in
// green, failed and found out in red.
struct LineColour {
  unsigned char r = 255, g = 255, b = 255;
  friend bool operator==(const LineColour&, const LineColour&) = default;
};
LineColour outcomeColour(int flag);

// One slot line: "2. " then the type label in the party's label colour, a
// space and the level, two spaces, then the outcome label in its colour.
struct ReportLine {
  int number = 0;
  std::string type;  // "PRINT MEDIA"
  int level = 0;
  std::string outcome;  // "NOT ENOUGH FUNDS"
  int flag = kFlagUnresolved;
  LineColour typeColour;
  LineColour outcomeColour;
  // The line as a two-colour text: "2. [PRINT MEDIA] 1  [NOT ENOUGH FUNDS]".
  std::string colouredText() const;
};
// Line i (1-based) of week `week`: the player's slot first slot + i - 1.
ReportLine reportLine(const Campaign& c, const TextTable& text, int week, int i);

// Whether a line's type label stands out too little from the dark strip it
// is drawn on (below 3 : 1, enough for large bold type) and takes a pale rim:
// the arrow party's blue does, the flower party's red and the love party's
// gold do not.
bool typeLabelNeedsRim(const ReportLine& line);

// The picture of an outcome's mark beside its colour, so the outcome reads
// without telling red from green; empty for an unresolved slot.
const char* outcomeMark(int flag);

// "RESULT OF WEEK 3".
std::string reportTitle(const TextTable& text, int week);

}  // namespace tw
