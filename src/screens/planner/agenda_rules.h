#pragma once
// The planner's rules that draw nothing: how a row's category, type and level
// narrow down to an agenda code, and how a price is written.
#include <string>

#include "sim/core/agenda_types.h"
#include "text/text_table.h"

namespace tw {

// The agenda type of the t-th type (from 1) of a category.
int agendaTypeOf(int category, int position);
// The code of a row: 3 x type + (level - 1).
int rowCode(int category, int position, int level);

// A planner figure: an entry of seven or more digits in millions with " M"
// (75 M, 187.50 M, 1,500 M), a shorter one in thousands with " K" (50 K).
std::string priceText(double entry);

// What the price column shows for a code's price list entry: a cost with its
// unit ("75 M", "50 K/cadre" for a price per cadre member), money raised
// with "+" ("+3,500 M"), and "free" for what costs nothing (the debates,
// door to door by volunteers).
struct PriceLabel {
  std::string text;
  bool raised = false;
};
PriceLabel priceLabel(const TextTable& text, int code, double entry);

}  // namespace tw
