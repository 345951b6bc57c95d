#pragma once
// A campaign at the start of a given week in a neutral world: the fixture the
// simulation tests build their cases on.
#include "scripted_random.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"

namespace tw::test {

// A fresh campaign in the given week with no disaster, no media trend, no
// discount and a monitor and commission of exactly 1; no manager in force.
inline Campaign neutralCampaign(int week = 1) {
  ScriptedRandom rng;
  Campaign c;
  initVar(c);
  newgame(c, rng);
  managerVar(c);
  agendaVar(c);
  scNourut(c);
  for (int w = 1; w <= kWeeks; ++w) {
    c.bencana[w] = 1;
    c.gadget[w] = 1;
    c.kpu[w] = 1;
    c.kpk[w] = 1;
    for (int m = 0; m < 4; ++m) c.adadiskon[m][w] = c.diskon[m][w] = 0;
  }
  c.cw = week;
  return c;
}

// Puts manager 1..16 in force for party p (0 leaves the party without one).
inline void giveManager(Campaign& c, int p, int manager) {
  c.selmanager[p] = manager;
  commitManager(c, p);
}

}  // namespace tw::test
