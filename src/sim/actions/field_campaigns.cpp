// Field campaigns: door to door, closed room, open space, social and
// creative. Most of them grow with the party's own membership.
#include "sim/actions/action_support.h"
#include "sim/actions/actions.h"
#include "sim/actions/prices.h"

namespace tw {

namespace {

using actions::M;

// The party's cadre members in the week's column.
double members(const Campaign& c, int p) {
  return voters(c, p)[0][c.cw];
}

// Pays the price, or records the shortfall. True when the action goes ahead.
bool pay(Campaign& c, int p, int n, double price) {
  const int w = c.cw;
  if (c.fund[p][w] < price) {
    c.flagenda[p][n] = kFlagNoFunds;
    return false;
  }
  c.fund[p][w] -= price;
  return true;
}

// Moves weight(s) x amount from the abstainers into each of segments 1..3.
void moveVoters(Campaign& c, int p, double amount, double w1, double w2, double w3) {
  actions::gainFromAbstainers(c, p, 1, w1 * amount);
  actions::gainFromAbstainers(c, p, 2, w2 * amount);
  actions::gainFromAbstainers(c, p, 3, w3 * amount);
}

double byLevel(int l, double a, double b, double c) {
  return l == 1 ? a : l == 2 ? b : c;
}

}  // namespace

// Door to door: paid per cadre member, so level 1 is free.
void A04(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const auto& row = c.ag04[l];
  const double e = c.cadre[p] / 1000 + actions::spread(rng, l) / 100;
  const double q = byLevel(l, 0.001, 0.03, 0.2) * M(c, p, 0);
  const double s0 = members(c, p);
  if (!pay(c, p, n, actionPrice(c, p, makeCode(4, l)))) return;
  c.flagenda[p][n] = kFlagSuccess;
  moveVoters(c, p, e * q * s0, 1, 1, 2);
  actions::repFromAbstainers(c, p, row[2]);
}

void A05(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const auto& row = c.ag05[l];
  const double e = c.leader[p] / 1000 * c.elite[p] / 1000 + actions::spread(rng, l) / 100;
  const double q = byLevel(l, 0.01, 0.02, 0.03);
  if (!pay(c, p, n, actionPrice(c, p, makeCode(5, l)))) return;
  c.flagenda[p][n] = kFlagSuccess;
  moveVoters(c, p, row[1] * e + q * members(c, p), 0, 1, 2);
  actions::repFromAbstainers(c, p, row[2]);
}

// Open space: allowed from week 7; before that it is fined, turns the
// membership term against the party and always fails.
void A06(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag06[l];
  const double e =
      c.leader[p] / 1000 * c.elite[p] / 1000 * c.cadre[p] / 1000 + actions::spread(rng, l) / 100;
  const double q = byLevel(l, 0.05, 0.1, 0.15) * c.tutup[w];
  if (!pay(c, p, n, actionPrice(c, p, makeCode(6, l)))) return;
  const bool banned = c.tutup[w] < 0;
  if (banned) c.fund[p][w] -= actionFine(c, p, makeCode(6, l));  // no second funds test
  c.flagenda[p][n] = banned ? kFlagFailed : kFlagSuccess;
  moveVoters(c, p, row[1] * e + q * members(c, p), 3, 2, 1);
  if (banned) {
    actions::repFromAbstainers(c, p, row[2] * -2);
    actions::repFromAbstainers(c, p, -15);
  } else {
    actions::repFromAbstainers(c, p, row[2]);
  }
}

// Social campaign: its membership term is tripled in a disaster week.
void A07(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag07[l];
  const double e = c.cadre[p] / 1000 + actions::spread(rng, l) / 100;
  const double q = byLevel(l, 0.01, 0.02, 0.05) * c.bencana[w];
  if (!pay(c, p, n, actionPrice(c, p, makeCode(7, l)))) return;
  c.flagenda[p][n] = kFlagSuccess;
  moveVoters(c, p, row[1] * e + q * members(c, p), 1, 2, 1);
  actions::repFromAbstainers(c, p, row[2]);
}

// Creative campaign: the designer's perk scales the whole effect.
void A08(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const auto& row = c.ag08[l];
  const double e = (c.elite[p] / 1000 + actions::spread(rng, l) / 100) * M(c, p, 5);
  if (!pay(c, p, n, row[0])) return;
  c.flagenda[p][n] = kFlagSuccess;
  moveVoters(c, p, row[1] * e, 2, 3, 1);
  actions::repFromAbstainers(c, p, row[2]);
}

}  // namespace tw
