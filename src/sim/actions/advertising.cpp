// Advertising in the four media: money buys voters from the abstainers, with
// the week's discount on the price and a count factor that wears the medium
// out with repetition.
#include "sim/actions/action_support.h"
#include "sim/actions/actions.h"
#include "sim/actions/prices.h"

namespace tw {

namespace {

using actions::M;

constexpr int kPrint = 0;
constexpr int kElectronic = 1;
constexpr int kSocial = 2;
constexpr int kOnline = 3;

// Segment weights of the voter move per medium, segments 1..3.
constexpr double kWeights[4][4] = {
    {0, 1, 1, 0},  // print
    {0, 2, 2, 1},  // electronic
    {0, 3, 1, 1},  // social
    {0, 2, 3, 1},  // online
};

// Effect factor of one run; its random term is drawn here, after the funds
// test has been passed.
double effect(Campaign& c, Random& rng, int p, int m, double count) {
  const int w = c.cw;
  const double leader = c.leader[p] / 1000;
  const double elite = c.elite[p] / 1000;
  switch (m) {
    case kPrint:
      return (elite + actions::draw(rng, -10, 10) / 100) * count;
    case kElectronic:
      return (leader * elite + actions::draw(rng, -5, 5) / 100) * count;
    case kSocial:
      return (elite + actions::draw(rng, -5, 10) / 100) * count * c.gadget[w] * M(c, p, 7);
    default:  // online media takes no manager's perk
      return (elite + actions::draw(rng, -8, 8) / 100) * count * c.gadget[w];
  }
}

void advertise(Campaign& c, Random& rng, int p, int l, int n, int m) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = agTable(c, m)[l];

  // After the week's discount; the TV owner pays a fifth for electronic media.
  const double price = actionPrice(c, p, makeCode(m, l));
  if (c.fund[p][w] < price) {
    c.flagenda[p][n] = kFlagNoFunds;
    return;
  }

  actions::bump(c.countad[p][m]);
  const double e = effect(c, rng, p, m, scCountadcheck(c, p, m));
  c.flagenda[p][n] = kFlagSuccess;
  c.fund[p][w] -= price;

  const double amount = e * row[1];
  for (int s = 1; s <= 3; ++s) actions::gainFromAbstainers(c, p, s, kWeights[m][s] * amount);

  double r = row[2];
  if (m == kElectronic) r *= M(c, p, 12);  // the celebrity's fame
  actions::repFromAbstainers(c, p, r);
}

}  // namespace

void A00(Campaign& c, Random& rng, int p, int l, int n) {
  advertise(c, rng, p, l, n, kPrint);
}
void A01(Campaign& c, Random& rng, int p, int l, int n) {
  advertise(c, rng, p, l, n, kElectronic);
}
void A02(Campaign& c, Random& rng, int p, int l, int n) {
  advertise(c, rng, p, l, n, kSocial);
}
void A03(Campaign& c, Random& rng, int p, int l, int n) {
  advertise(c, rng, p, l, n, kOnline);
}

}  // namespace tw
