#pragma once
// What an action takes from a party's funds when the week's resolution runs
// it, and the rules that make an action fail whatever the dice say. The
// planner shows both before the week runs; the actions charge the same.
#include "sim/core/agenda_types.h"
#include "sim/core/campaign.h"

namespace tw {

// The price the funds test of party p's action `code` asks for in week `cw`:
// the table's cost after the week's media discount and the manager's perk,
// per cadre member for door to door, nothing for a debate or a fund raiser.
double actionPrice(const Campaign& c, int p, int code);
// What the action takes on top of its price without a second funds test:
// the fine of an open-space campaign in a week that forbids it.
double actionFine(const Campaign& c, int p, int code);
// Take from cadres, take from companies and corruption bring money in.
constexpr bool raisesFunds(int code) {
  return isActionCode(code) && categoryOfType(codeType(code)) == category::kFunds;
}

// Why an action run in slot n this week fails for certain, once paid for.
enum class SureFailure {
  none,
  openSpaceForbidden,   // open space before the weeks that allow it
  leaderDebatesUsedUp,  // no leader debate left against the target (or either rival)
};
SureFailure sureFailure(const Campaign& c, int p, int code, int n);

}  // namespace tw
