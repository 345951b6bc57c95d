#include "screens/election/result_rules.h"

#include "sim/core/flow.h"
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

ReportLine reportLine(const Campaign& c, const TextTable& text, int week, int i) {
  ReportLine line;
  const int p = c.selparty;
  const int s = firstSlotOfWeek(c, week) + i - 1;
  line.number = std::to_string(i) + ". ";
  if (p < 1 || p > kParties || s < 1 || s > kSlots) return line;
  const int code = c.agenda[p][s];
  if (isActionCode(code)) line.type = text.at(0, 34 + codeType(code));
  line.level = " " + std::to_string(c.lv[p][s]) + "  ";
  line.flag = c.flagenda[p][s];
  if (line.flag >= kFlagNoFunds && line.flag <= kFlagCaught)
    line.outcome = text.at(0, 60 + line.flag);
  const Rgb label = paletteColour(c, 5 * (p - 1) + 2);
  line.typeColour = {label.r, label.g, label.b};
  line.outcomeColour = outcomeColour(line.flag);
  return line;
}

std::string reportTitle(const TextTable& text, int week) {
  if (week < 1 || week > kWeeks) return text.at(0, 74);
  return text.at(0, 74) + " " + text.at(0, 18 + week);
}

}  // namespace tw
