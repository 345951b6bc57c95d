#include "screens/election/count_rules.h"

#include <cmath>

#include "text/presentation.h"

namespace tw {

std::string counterText(double tally, int remaining) {
  const double shown = remaining > 0 ? tally * (1 - remaining / double(kCountFrames)) : tally;
  return scAddcomma(std::round(shown));
}

std::string shareText(double votes) {
  // A share never reaches a thousand percent, so no separator ever shows.
  return scAddcomma(votes / kVotesPerPercent) + "%";
}

std::string abstainersShareText(const Campaign& c) {
  return shareText(kElectorate - (c.voterAall + c.voterBall + c.voterCall));
}

}  // namespace tw
