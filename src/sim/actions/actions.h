#pragma once
// Week resolution and the 22 campaign actions. Each action takes the acting
// party 1..3, the level 1..3 and the slot 1..55 and records the slot's
// outcome flag.
#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

struct CampaignLedger;

// Resolves week `cw` for all three parties, writes column `cw` + 1 and
// applies the weekly drift to it. With a ledger, the week's causes are
// written down in it as well; nothing else changes.
void runAgenda(Campaign& c, Random& rng, CampaignLedger* ledger = nullptr);
// The rivals plan every slot of week `cw`.
void addAgenda(Campaign& c, Random& rng);
// Clears the planner's selections of week `cw`.
void resetAgenda(Campaign& c);
// One application of the weekly drift to week column w.
void driftOnce(Campaign& c, int w);

// Count factors of the repetition counters.
double scCountadcheck(const Campaign& c, int party, int medium);
double scCountman(const Campaign& c, int party, int slot);
double scCountfund(const Campaign& c, int party, int slot);

using ActionProc = void (*)(Campaign&, Random&, int party, int level, int slot);
// The action of agenda type 0..21.
ActionProc actionOfType(int type);

// Advertising.
void A00(Campaign& c, Random& rng, int p, int l, int n);
void A01(Campaign& c, Random& rng, int p, int l, int n);
void A02(Campaign& c, Random& rng, int p, int l, int n);
void A03(Campaign& c, Random& rng, int p, int l, int n);
// Field campaigns.
void A04(Campaign& c, Random& rng, int p, int l, int n);
void A05(Campaign& c, Random& rng, int p, int l, int n);
void A06(Campaign& c, Random& rng, int p, int l, int n);
void A07(Campaign& c, Random& rng, int p, int l, int n);
void A08(Campaign& c, Random& rng, int p, int l, int n);
// Debate.
void A09(Campaign& c, Random& rng, int p, int l, int n);
// Dirty strategies.
void A10(Campaign& c, Random& rng, int p, int l, int n);
void A11(Campaign& c, Random& rng, int p, int l, int n);
void A12(Campaign& c, Random& rng, int p, int l, int n);
void A13(Campaign& c, Random& rng, int p, int l, int n);
void A14(Campaign& c, Random& rng, int p, int l, int n);
// Party building.
void A15(Campaign& c, Random& rng, int p, int l, int n);
void A16(Campaign& c, Random& rng, int p, int l, int n);
void A17(Campaign& c, Random& rng, int p, int l, int n);
void A18(Campaign& c, Random& rng, int p, int l, int n);
// Fund raising.
void A19(Campaign& c, Random& rng, int p, int l, int n);
void A20(Campaign& c, Random& rng, int p, int l, int n);
void A21(Campaign& c, Random& rng, int p, int l, int n);

}  // namespace tw
