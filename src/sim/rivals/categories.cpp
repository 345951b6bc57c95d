// Where an agenda code sits in the planner: its category and its type's
// position within that category.
#include "sim/rivals/rivals.h"

namespace tw {

namespace {
// First agenda type of each category 1..5 (advertising, campaign, strategy,
// management, funds), with the end of the last one.
constexpr int kFirstTypeOfCategory[] = {0, 0, 4, 10, 15, 19, kAgendaTypes};
}  // namespace

int categoryOfCode(int code) {
  if (!isActionCode(code)) return 0;
  const int type = codeType(code);
  for (int category = 1; category <= 5; ++category)
    if (type < kFirstTypeOfCategory[category + 1]) return category;
  return 0;
}

int positionOfCode(int code) {
  const int category = categoryOfCode(code);
  if (category == 0) return 0;
  return codeType(code) - kFirstTypeOfCategory[category] + 1;
}

}  // namespace tw
