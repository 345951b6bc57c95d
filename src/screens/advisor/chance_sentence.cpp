/*
 * Builds the chance sentence and its legend lines from text table entries, with square brackets
 * round the parts drawn in colour; sentenceForm gives the form that chanceSentence expects.
 */
#include "screens/advisor/chance_sentence.h"

#include <cmath>

#include "sim/core/agenda_types.h"
#include "sim/core/campaign.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_planner.h"

namespace tw {

namespace {
// Rounds before the cast, which alone would cut 44.9 to 44.
std::string percent(double value) {
  return std::to_string(static_cast<long>(std::round(value))) + "%";
}
}  // namespace

bool hasChanceHint(int code) {
  return isEstimatedCode(code);
}

int sentenceForm(int code) {
  return isDetectableCode(code) ? 3 : 1;
}

// In form 3, chances of 45.2 and 31.8 end the sentence with "[45% & 32%]."; form 1 ignores
// `unnoticed`. A target outside 1..kParties, such as the default 0, leaves out the rival's name.
std::string chanceSentence(const TextTable& text, int form, int category, double success,
                           double unnoticed, int target) {
  std::string s = text.at(key::kChanceOpening) + " [" + text.at(key::categoryName(category)) + "] ";
  if (target >= 1 && target <= kParties)
    s += text.at(key::kChanceAgainst) + " [" + text.at(key::partyName(target)) + "] ";
  if (form == 3) s += text.at(key::kChanceUnnoticed) + " ";
  s += text.at(key::kChanceIs) + " [" + percent(success);
  if (form == 3) s += " & " + percent(unnoticed);
  return s + "].";
}

std::string corruptionLegend(const TextTable& text) {
  return text.at(key::kAccShort) + " = " + text.at(key::kAccName);
}

std::string monitorLegend(const TextTable& text) {
  return text.at(key::kEmiShort) + " = " + text.at(key::kEmiName);
}

}  // namespace tw
