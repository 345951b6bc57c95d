#include "screens/screen_rules.h"

#include <cmath>

#include "text/presentation.h"

namespace tw {

DesignRect focusCell(int focus) {
  const int k = (focus - 1) / 5;
  const int j = (focus - 1) % 5;
  return {96.0 + 160 * j, 120.0 + 88 * k, 128, 64};
}

int focusAtPoint(double x, double y) {
  if (!(x > kFocusGridLeft && x < kFocusGridRight && y > kFocusGridTop && y < kFocusGridBottom))
    return 0;
  const int row = static_cast<int>(std::floor((y - 108) / 88));
  const int column = static_cast<int>(std::floor((x - 80) / 160));
  return 5 * row + column + 1;
}

int splashLengthFrames(int framesPerSecond) {
  return 4 * framesPerSecond;
}

double splashOpacity(int elapsed, int framesPerSecond) {
  const int f = framesPerSecond;
  if (elapsed < 0) return 0;
  if (elapsed < f) return static_cast<double>(elapsed) / f;  // (F - r) / F with r = F - elapsed
  if (elapsed < 3 * f) return 1;
  if (elapsed < 4 * f) return static_cast<double>(4 * f - elapsed) / f;
  return 0;
}

int weekOpeningShade(int remaining) {
  if (remaining >= 50) return 4;
  if (remaining >= 40) return 3;
  if (remaining >= 30) return 2;
  if (remaining >= 20) return 1;
  return 0;
}

std::string savedCampaignLine(const TextTable& text, int selparty, int cw) {
  if (selparty < 1 || selparty > kParties || cw < 1 || cw > kWeeks) return {};
  std::string line = text.at(0, 18 + cw);
  line += " - ";
  line += text.at(1, selparty);
  return line;
}

std::string focusEffectText(double focusValue) {
  std::string effect = "+";
  effect += scAddcomma(focusValue * 200);
  effect += " k";
  return effect;
}

PartyFigures partyFigures(const Campaign& c, int party) {
  PartyFigures f;
  if (party < 1 || party > kParties) return f;
  const double* row = c.init[party];
  f.leader = row[5];
  f.elite = row[6];
  f.cadre = row[7];
  auto percent = [](double perMille) {
    std::string shown = scAddcomma(std::round(perMille / 10));
    shown += "%";
    return shown;
  };
  f.leaderText = percent(f.leader);
  f.eliteText = percent(f.elite);
  f.cadreText = percent(f.cadre);
  f.members = scAddcomma(std::round(row[0] / 1000));
  f.members += " K";
  f.funds = scAddcomma(std::round(row[4] / 1000000));
  f.funds += " M";
  return f;
}

}  // namespace tw
