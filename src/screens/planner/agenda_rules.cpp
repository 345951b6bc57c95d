/*
 * Narrows a category, a position within it and a level down to one agenda code through a table of
 * first types, and writes prices for the pickers.
 */
#include "screens/planner/agenda_rules.h"

#include "sim/core/campaign.h"
#include "text/presentation.h"

namespace tw {

namespace {
// First agenda type of categories 1..5 (advertising, campaign, strategy,
// management, funds) and the end of the last one.
constexpr int kFirstType[] = {0, 0, 4, 10, 15, 19, kAgendaTypes};
constexpr int kHijackPartyElite = 13;

bool isCategory(int category) {
  return category >= 1 && category <= kCategories;
}
}  // namespace

int firstTypeOfCategory(int category) {
  return isCategory(category) ? kFirstType[category] : 0;
}

int typesInCategory(int category) {
  // The gap to the next start is the count: category 3 holds 15 - 10 = 5 types.
  return isCategory(category) ? kFirstType[category + 1] - kFirstType[category] : 0;
}

int levelsOfType(int type) {
  return type == kHijackPartyElite ? 2 : 3;
}

int agendaTypeOf(int category, int position) {
  return firstTypeOfCategory(category) + position - 1;
}

int rowCode(int category, int position, int level) {
  return makeCode(agendaTypeOf(category, position), level);
}

std::string priceText(double entry) {
  // Exactly 1,000,000 already counts in millions, and negative entries switch at the same size.
  if (entry >= 1'000'000 || entry <= -1'000'000) return scAddcomma(entry / 1'000'000) + " M";
  return scAddcomma(entry);
}

}  // namespace tw
