#pragma once
// Building a campaign: clearing the state, the constant reference tables and
// the fresh campaign with its drawn world modifiers.
#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

// Clears the campaign and loads the starting table, the voter limit and the
// palette. Run on every entry to the game selection.
void initVar(Campaign& c);
// Builds a fresh campaign, drawing the world modifiers.
void newgame(Campaign& c, Random& rng);
// The world's conditions of weeks fromWeek..10: disaster, media trend,
// monitor, commission, outdoor ban and the media discounts.
void drawConditions(Campaign& c, Random& rng, int fromWeek);
// Manager table: every multiplier in force back to 1, the perk values loaded.
void managerVar(Campaign& c);
// Focus table.
void focusVar(Campaign& c);
// The 22 action tables.
void agendaVar(Campaign& c);
// Planner price list, from the action tables and its fixed entries.
void scTexttype3(Campaign& c);
// Calendar of agenda slots.
void scNourut(Campaign& c);

// Outdoor campaigning: still forbidden (-2) in weeks 1..6, allowed (1) after.
double tutupOfWeek(int week);

// The world modifier lists, each value repeated as often as its weight.
extern const double kBencanaList[6];
extern const double kGadgetList[10];
extern const double kKpuList[9];
extern const double kKpkList[9];
extern const double kAdadiskonList[5];
extern const double kDiskonList[8];

}  // namespace tw
