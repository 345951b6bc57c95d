#include "screens/planner/agenda_rules.h"

#include "sim/core/campaign.h"
#include "text/presentation.h"

namespace tw {

int agendaTypeOf(int category, int position) {
  return firstTypeOfCategory(category) + position - 1;
}

int rowCode(int category, int position, int level) {
  return makeCode(agendaTypeOf(category, position), level);
}

std::string priceText(double entry) {
  if (entry >= 1'000'000 || entry <= -1'000'000) return scAddcomma(entry / 1'000'000) + " M";
  return scAddcomma(entry);
}

}  // namespace tw
