/*
 * Tells, without changing the campaign, what an action costs its party in the current week, what
 * fine comes on top and whether it is bound to fail. All three queries first turn away codes that
 * name no action, parties outside 1..3 and weeks outside 1..10, which keeps the table lookups
 * after the check in range. The price starts from the cost column of the action table and is then
 * scaled where the type calls for it.
 */
#include "sim/actions/prices.h"

#include "sim/core/agenda_types.h"

namespace tw {

namespace {
using namespace agenda;
constexpr double kOpenSpaceFine = 200000000;

bool isPartyOf(int p) {
  return p >= 1 && p <= kParties;
}
bool isCampaignWeek(const Campaign& c) {
  return c.cw >= 1 && c.cw <= kWeeks;
}
}  // namespace

double actionPrice(const Campaign& c, int p, int code) {
  if (!isActionCode(code) || !isPartyOf(p) || !isCampaignWeek(c) || raisesFunds(code)) return 0;
  const int type = codeType(code), w = c.cw;
  const double cost = agTable(c, type)[codeLevel(code)][0];
  // Only types 0..3 have a diskon row; a discount of 0.2 turns a cost of 100 into 80.
  if (type <= kOnlineMedia) {
    // The operations in the order the advertising action makes them.
    double price = cost * (1 - c.diskon[type][w]);
    if (type == kElectronicMedia) price *= managerMultiplier(c, p, 9);
    return price;
  }
  switch (type) {
    case kDoorToDoor:
      return cost * voters(c, p)[0][w];
    case kClosedRoom:
      return cost * managerMultiplier(c, p, 1);
    case kSocial:
      return cost * managerMultiplier(c, p, 3);
    case kDebate:
      return 0;
    default:
      return cost;
  }
}

double actionFine(const Campaign& c, int p, int code) {
  if (!isActionCode(code) || !isPartyOf(p) || !isCampaignWeek(c)) return 0;
  if (codeType(code) != kOpenSpace || c.tutup[c.cw] >= 0) return 0;
  return kOpenSpaceFine * managerMultiplier(c, p, 4);
}

SureFailure sureFailure(const Campaign& c, int p, int code, int n) {
  if (!isActionCode(code) || !isPartyOf(p) || !isCampaignWeek(c)) return SureFailure::none;
  if (codeType(code) == kOpenSpace && c.tutup[c.cw] < 0) return SureFailure::openSpaceForbidden;
  if (code == makeCode(kDebate, 3)) {
    int r1 = 0, r2 = 0;
    rivalsOf(p, r1, r2);
    // An out-of-range slot gives 0, which matches no rival, so both counters must be used up.
    const int t = n >= 1 && n <= kSlots ? c.targetparty[p][n] : 0;
    // A slot without a rival as target gets one of the two when it runs.
    const bool usedUp = t == r1 || t == r2 ? c.countdebat[p][t] <= 0
                                           : c.countdebat[p][r1] <= 0 && c.countdebat[p][r2] <= 0;
    if (usedUp) return SureFailure::leaderDebatesUsedUp;
  }
  return SureFailure::none;
}

}  // namespace tw
