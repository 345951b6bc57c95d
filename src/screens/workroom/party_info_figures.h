#pragma once
// What the workroom's party info panel shows, worked out without drawing:
// the three quality bars, the cadre members and funds at the start of the
// week, and the reputation bar, which runs leftwards over its label when
// the reputation is 0 or below.
#include <string>

#include "sim/core/campaign.h"

namespace tw {

// A bar 200 units wide, 25 high, its left end 30 units left of the panel's
// centre.
inline constexpr double kInfoBarWidth = 200;
inline constexpr double kInfoBarHeight = 25;
inline constexpr double kInfoBarLeft = -30;
// How far a negative reputation may reach left of the bar: to the panel's
// inner edge.
inline constexpr double kInfoBarReachLeft = 190;

struct InfoBar {
  double length = 0;      // filled from the bar's left end, in design units
  bool leftward = false;  // a reputation of 0 or below: drawn left of the bar's left end
  std::string text;       // "60%", "-12%"
};

struct PartyInfoFigures {
  InfoBar leader, elite, cadre;
  std::string members;  // cadre members at the start of the week: "1,100 K"
  std::string funds;    // funds at the start of the week: "30,000 M"
  InfoBar reputation;
};

// A quality bar: quality / 5 units, quality / 10 rounded as a percentage.
InfoBar qualityBar(double perMille);
// The reputation bar: rep / 5 units rightwards when positive, |rep| / 5
// leftwards otherwise; rep / 10 rounded as a percentage either way.
InfoBar reputationBar(double rep);
// The figures of `party` in week column `week`; empty outside their ranges.
PartyInfoFigures partyInfoFigures(const Campaign& c, int party, int week);

}  // namespace tw
