#pragma once
// Presentation helpers that draw nothing: fitting the design to a display,
// number text, theme colours and the runs of a two-colour text. The parts that
// need no campaign live below the platform, in look/.
#include <string>

#include "look/coloured_runs.h"
#include "look/colours.h"
#include "look/display.h"
#include "sim/core/campaign.h"

namespace tw {

// A number with thousands separators: whole numbers plainly, others with two
// decimals.
std::string scAddcomma(double value);

// Copies the shades of party `selparty` into the theme; any other party
// leaves it unchanged.
void scColor(Theme& theme, const Campaign& c);
// Palette entry i (0..14) of the campaign.
Rgb paletteColour(const Campaign& c, int index);

}  // namespace tw
