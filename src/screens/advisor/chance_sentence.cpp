/*
 * Decides by action code whether the advisor states a chance and in which form, then joins the
 * sentence from table texts and rounded percentages.
 */
#include "screens/advisor/chance_sentence.h"

#include <cmath>

#include "text/keys/keys_common.h"
#include "text/keys/keys_planner.h"

namespace tw {

namespace {
std::string percent(double value) {
  // Halves round away from zero, so 44.5 gives "45%"; the cast to long keeps to_string from
  // printing decimals.
  return std::to_string(static_cast<long>(std::round(value))) + "%";
}
}  // namespace

bool hasChanceHint(int code) {
  return (code >= 27 && code <= 40) || (code >= 42 && code <= 44) || (code >= 60 && code <= 65);
}

int sentenceForm(int code) {
  // Codes 27 to 29, 39, 40 and 60 to 62 have a hint too, but fall through to form 1.
  const bool canBeCaught =
      (code >= 30 && code <= 38) || (code >= 42 && code <= 44) || (code >= 63 && code <= 65);
  return canBeCaught ? 3 : 1;
}

std::string chanceSentence(const TextTable& text, int form, int category, double success,
                           double unnoticed) {
  std::string s = text.at(key::kChanceOpening) + " [" + text.at(key::categoryName(category)) + "] ";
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
