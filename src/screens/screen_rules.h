#pragma once
// The rules of the screens before the campaign that draw nothing: where a
// focus cell answers, how the splash fades, which shade the week opening
// shows, and the texts built from the campaign state.
#include <string>

#include "platform/geometry.h"
#include "sim/core/campaign.h"
#include "text/text_table.h"

namespace tw {

// The focus area 1..20 a release at p chooses: each cell of the focus grid
// answers to the pitch-sized rectangle centred on it, so a gap goes to the
// nearer cell; the grid's own outer edge and beyond choose nothing (0).
int focusAtPoint(Point p);

// Splash: fade in one second, hold two, fade out one.
int splashLengthFrames(int framesPerSecond);
// Opacity of the splash image in the frame after `elapsed` frames.
double splashOpacity(int elapsed, int framesPerSecond);

// Week opening: the 50-frame colour cycle runs from the darkest shade (4)
// to the lightest (0).
inline constexpr int kColourCycleFrames = 50;
int weekOpeningShade(int remaining);

// "WEEK 4 - FLOWER PARTY": the saved week and party of the continue label;
// empty when either is outside its range.
std::string savedCampaignLine(const TextTable& text, int selparty, int cw);

// The focus screen's effect of one segment: "+155.56 k" for 0.777777778.
std::string focusEffectText(double focusValue);

// Party info panel figures from the starting table.
struct PartyFigures {
  double leader = 0, elite = 0, cadre = 0;       // per mille
  std::string leaderText, eliteText, cadreText;  // "60%"
  std::string members;                           // "1,100 K"
  std::string funds;                             // "30,000 M"
};
PartyFigures partyFigures(const Campaign& c, int party);

}  // namespace tw
