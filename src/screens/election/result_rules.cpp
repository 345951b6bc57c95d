/*
 * Builds the week report's texts and colours from the campaign without drawing. reportLine() finds
 * the player's slot for a line and fills in its type, level, outcome and colours; the other
 * functions turn a flag, a week or a finished line into what the screen needs.
 */
#include "screens/election/result_rules.h"

#include "sim/core/flow.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_election.h"
#include "text/presentation.h"

namespace tw {

LineColour outcomeColour(int flag) {
  switch (flag) {
    case kFlagNoFunds:
      return {255, 255, 0};
    case kFlagSuccess:
      return {0, 255, 0};
    case kFlagFailed:
    case kFlagCaught:
      return {255, 0, 0};
    default:
      return {255, 255, 255};
  }
}

const char* outcomeMark(int flag) {
  switch (flag) {
    case kFlagNoFunds:
      return "mark_nofunds";
    case kFlagSuccess:
      return "mark_success";
    case kFlagFailed:
      return "mark_failed";
    case kFlagCaught:
      return "mark_caught";
    default:
      return "";
  }
}

// The brackets mark the two coloured parts. They are written even around an empty type or outcome.
std::string ReportLine::colouredText() const {
  return std::to_string(number) + ". [" + type + "] " + std::to_string(level) + "  [" + outcome +
         "]";
}

ReportLine reportLine(const Campaign& c, const TextTable& text, int week, int i) {
  ReportLine line;
  line.number = i;
  const int p = c.selparty;
  // Out of range, the line comes back with its number and defaults only. The slot is checked again
  // below because i itself isn't limited.
  if (p < 1 || p > kParties || week < 1 || week > kWeeks) return line;
  const int s = firstSlotOfWeek(c, week) + i - 1;
  if (s < 1 || s > kSlots) return line;
  const int code = c.agenda[p][s];
  if (isActionCode(code)) line.type = text.at(key::agendaTypeName(codeType(code)));
  line.level = c.lv[p][s];
  line.flag = c.flagenda[p][s];
  // An unresolved slot keeps an empty outcome, and outcomeColour() gives it white.
  if (line.flag >= kFlagNoFunds && line.flag <= kFlagCaught)
    line.outcome = text.at(key::outcomeName(line.flag));
  const Rgb label = paletteColour(c, 5 * (p - 1) + 2);
  line.typeColour = {label.r, label.g, label.b};
  line.outcomeColour = outcomeColour(line.flag);
  return line;
}

std::string reportTitle(const TextTable& text, int week) {
  if (week < 1 || week > kWeeks) return text.at(key::kReportTitle);
  return text.at(key::kReportTitle) + " " + text.at(key::weekName(week));
}

bool typeLabelNeedsRim(const ReportLine& line) {
  constexpr Rgb kStripShade{30, 30, 42};  // ink at 0.82 over the report card
  const Rgb label{line.typeColour.r, line.typeColour.g, line.typeColour.b};
  // A ratio of exactly 3 is enough and gets no rim.
  return contrastRatio(label, kStripShade) < 3;
}

}  // namespace tw
