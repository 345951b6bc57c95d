#pragma once
// The planner's rules that draw nothing: how a row's category, type and level
// narrow down to an agenda code, and how a price is written.
#include <string>

#include "sim/core/agenda_types.h"

namespace tw {

// The agenda type of the t-th type (from 1) of a category.
int agendaTypeOf(int category, int position);
// The code of a row: 3 x type + (level - 1).
int rowCode(int category, int position, int level);

// A planner price: an entry of seven or more digits in millions with " M"
// (75 M, 187.50 M, 1,500 M), a shorter one in full (50,000, 1, 2, 3).
std::string priceText(double entry);

}  // namespace tw
