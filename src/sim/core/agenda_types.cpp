// What the catalogue of agenda types must hold for the codes of saved campaigns and draw
// logs to keep their meaning, checked when the simulation is built.
#include "sim/core/agenda_types.h"

namespace tw {
namespace {

constexpr bool categoriesFollowOneAnother() {
  for (int type = 1; type < kAgendaTypes; ++type)
    if (kAgendaTypeRows[type].category < kAgendaTypeRows[type - 1].category) return false;
  for (int category = 1; category <= kCategories; ++category)
    if (typesInCategory(category) == 0) return false;
  return kAgendaTypeRows[0].category == 1 &&
         kAgendaTypeRows[kAgendaTypes - 1].category == kCategories;
}
static_assert(categoriesFollowOneAnother(), "each category's types follow one another");

constexpr bool levelsAreTwoOrThree() {
  for (const AgendaType& type : kAgendaTypeRows)
    if (type.levels < 2 || type.levels > 3) return false;
  return true;
}
static_assert(levelsAreTwoOrThree());
static_assert(kCodes == 66 && kNoCode == 41, "stored agenda codes keep their numbers");
static_assert(firstTypeOfCategory(category::kStrategy) == agenda::kFakeSurvey &&
              firstTypeOfCategory(category::kFunds) == agenda::kTakeFromCadres);

}  // namespace
}  // namespace tw
