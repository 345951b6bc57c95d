/*
 * Turns a row's picks into an agenda code and a code's price entry into its label, keeping no
 * state between calls.
 */
#include "screens/planner/agenda_rules.h"

#include "sim/actions/prices.h"
#include "sim/core/campaign.h"
#include "text/keys/keys_planner.h"
#include "text/presentation.h"

namespace tw {

int agendaTypeOf(int category, int position) {
  // Position counts from 1, so 1 gives the category's first type and 0 would fall one type before
  // it.
  return firstTypeOfCategory(category) + position - 1;
}

int rowCode(int category, int position, int level) {
  return makeCode(agendaTypeOf(category, position), level);
}

std::string priceText(double entry) {
  // Both signs are tested so a negative entry also picks its unit by size: -2,000,000 is divided
  // to -2 and takes M.
  if (entry >= 1'000'000 || entry <= -1'000'000) return scAddcomma(entry / 1'000'000) + " M";
  return scAddcomma(entry / 1'000) + " K";
}

PriceLabel priceLabel(const TextTable& text, int code, double entry) {
  // A row without an action code gets an empty label, not "free".
  if (!isActionCode(code)) return {};
  const int type = codeType(code);
  // The debates' entries 1, 2 and 3 are their levels, not a price.
  if (type == agenda::kDebate || entry == 0) return {text.at(key::kPriceFree), false};
  const bool perMember = type == agenda::kDoorToDoor || type == agenda::kTakeFromCadres;
  std::string shown = priceText(entry);
  if (perMember) shown += text.at(key::kPerCadre);
  // The plus follows the code, not the sign of the entry.
  const bool raised = raisesFunds(code);
  return {raised ? "+" + shown : shown, raised};
}

}  // namespace tw
