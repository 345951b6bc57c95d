/*
 * Works out values and texts for the screens before the campaign from the arguments and the layout
 * constants, without changing any state.
 */
#include "screens/screen_rules.h"

#include <cmath>

#include "screens/layout/select_focus_layout.h"
#include "text/presentation.h"
#include "text/text_keys.h"

namespace tw {

int focusAtPoint(Point p) {
  const Grid& grid = layout::kFocusGrid;
  const Rect first = grid.cellRect(0), last = grid.cellRect(grid.count - 1);
  const bool inside =
      p.x > first.x && p.x < last.x + last.w && p.y > first.y && p.y < last.y + last.h;
  // cellAt counts from 0; adding 1 leaves 0 free to mean that no focus was hit.
  return inside ? grid.cellAt(p) + 1 : 0;
}

int splashLengthFrames(int framesPerSecond) {
  return 4 * framesPerSecond;
}

// At 30 frames per second, frame 15 gives 15 / 30 = 0.5, frames 30 to 90 give 1, and frame 105
// gives (120 - 105) / 30 = 0.5.
double splashOpacity(int elapsed, int framesPerSecond) {
  const int f = framesPerSecond;
  if (elapsed < 0) return 0;
  if (elapsed < f) return static_cast<double>(elapsed) / f;  // (F - r) / F with r = F - elapsed
  if (elapsed < 3 * f) return 1;
  if (elapsed < 4 * f) return static_cast<double>(4 * f - elapsed) / f;
  return 0;
}

// Takes the frames left, not those elapsed: 45 left gives shade 3, and anything below 20 stays at
// 0.
int weekOpeningShade(int remaining) {
  if (remaining >= 50) return 4;
  if (remaining >= 40) return 3;
  if (remaining >= 30) return 2;
  if (remaining >= 20) return 1;
  return 0;
}

std::string savedCampaignLine(const TextTable& text, int selparty, int cw) {
  if (selparty < 1 || selparty > kParties || cw < 1 || cw > kWeeks) return {};
  std::string line = text.at(key::weekName(cw));
  line += " - ";
  line += text.at(key::partyName(selparty));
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
  // An unknown party gets zeros and empty texts, and init is not read outside its parties.
  if (party < 1 || party > kParties) return f;
  const double* row = c.init[party];
  f.leader = row[5];
  f.elite = row[6];
  f.cadre = row[7];
  auto percent = [](double perMille) {
    // Rounded to whole percent: 604 per mille is 60.4, shown as 60%.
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
