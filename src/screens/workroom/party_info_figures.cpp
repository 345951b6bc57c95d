/*
 * Campaign values go in and finished bar lengths and strings come out, so the panel only has to
 * place them. Lengths are limited to the room the panel has, while the texts keep the full value.
 */
#include "screens/workroom/party_info_figures.h"

#include <algorithm>
#include <cmath>

#include "text/presentation.h"

namespace tw {

namespace {
std::string percent(double perMille) {
  std::string shown = scAddcomma(std::round(perMille / 10));
  shown += "%";
  return shown;
}
}  // namespace

InfoBar qualityBar(double perMille) {
  return {std::clamp(perMille / 5, 0.0, kInfoBarWidth), false, percent(perMille)};
}

InfoBar reputationBar(double rep) {
  if (rep > 0) return qualityBar(rep);
  // A rep of -120 gives 24 units and "-12%"; -1200 stops at 190 units but still reads "-120%".
  return {std::min(-rep / 5, kInfoBarReachLeft), true, percent(rep)};
}

PartyInfoFigures partyInfoFigures(const Campaign& c, int party, int week) {
  PartyInfoFigures f;
  // This has to come before the array reads below, since party and week index them directly.
  if (party < 1 || party > kParties || week < 1 || week >= kColumns) return f;
  f.leader = qualityBar(c.leader[party]);
  f.elite = qualityBar(c.elite[party]);
  f.cadre = qualityBar(c.cadre[party]);
  f.members = scAddcomma(std::round(voters(c, party)[0][week] / 1000)) + " K";
  f.funds = scAddcomma(std::round(c.fund[party][week] / 1000000)) + " M";
  f.reputation = reputationBar(c.rep[party][week]);
  return f;
}

}  // namespace tw
