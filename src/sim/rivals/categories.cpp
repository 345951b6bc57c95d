// Where an agenda code sits in the planner: its category and its type's
// position within that category.
#include "sim/rivals/rivals.h"

namespace tw {

namespace {
// First agenda type of each category 1..5 (advertising, campaign, strategy,
// management, funds), with the end of the last one.
constexpr int kFirstTypeOfCategory[] = {0, 0, 4, 10, 15, 19, kAgendaTypes};

constexpr int categoryOfType(int type) {
  for (int category = 1; category <= 5; ++category)
    if (type < kFirstTypeOfCategory[category + 1]) return category;
  return 0;
}

// Category and position of every agenda code, worked out once: the
// manager's-choice button asks for them at every slot it plans.
struct CodePlace {
  int category[kCodes]{};
  int position[kCodes]{};
  constexpr CodePlace() {
    for (int code = 0; code < kCodes; ++code) {
      if (!isActionCode(code)) continue;
      const int type = codeType(code);
      category[code] = categoryOfType(type);
      position[code] = type - kFirstTypeOfCategory[category[code]] + 1;
    }
  }
};
constexpr CodePlace kPlaces;

}  // namespace

int categoryOfCode(int code) {
  return code >= 0 && code < kCodes ? kPlaces.category[code] : 0;
}

int positionOfCode(int code) {
  return code >= 0 && code < kCodes ? kPlaces.position[code] : 0;
}

}  // namespace tw
