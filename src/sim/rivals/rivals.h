#pragma once
// The success chance estimator and the agenda planner that plays the rivals
// (and the player's manager's-choice button).
#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

// Estimates agenda code `code` in slot n for party p: writes chance[1, n],
// chance[2, n] and `urrut`, and gives the slot a target if it has none.
void scChance(Campaign& c, Random& rng, int code, int n, int p);
// The same estimate with every random term at the middle of its range, made
// on a copy: nothing changes and nothing is drawn. A slot without a target
// is taken as aimed at the first rival.
struct Chances {
  double success = 100;
  double unnoticed = 100;
};
Chances expectedChances(const Campaign& c, int code, int n, int p);
// Gives party p's slot n one of its two rivals as target, each half the time.
void scTarget(Campaign& c, Random& rng, int p, int n);
// The same two with the game's own generator: the same draws, made directly.
void scChance(Campaign& c, GameRandom& rng, int code, int n, int p);
void scTarget(Campaign& c, GameRandom& rng, int p, int n);
// Plans party p's slot n and stores the accepted code in `agenda`.
void scAI(Campaign& c, Random& rng, int p, int n);
// A concrete agenda code from the speciality of party p's manager.
int scManagerChoice(Campaign& c, Random& rng, int p);
// The agenda panel's manager's-choice button: plans every slot of week `cw`
// for the player, a manager's choice replaced at once, and fills the
// planner's selections.
void pressManagersChoice(Campaign& c, Random& rng);

}  // namespace tw
