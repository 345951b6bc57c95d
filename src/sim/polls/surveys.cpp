// The three weekly surveys and the player's statistics, from the voter
// state with which a week begins.
#include "sim/polls/polls.h"

namespace tw {

namespace {

bool isCampaignWeek(int w) {
  return w >= 1 && w <= kWeeks;
}

double partyTotal(const Campaign& c, int p, int w) {
  double total = 0;
  for (int s = 0; s < 4; ++s) total += voters(c, p)[s][w];
  return total;
}

// A part of a whole; an empty whole has no parts to show.
double fractionOf(double part, double whole) {
  return whole != 0 ? part / whole : 0;
}
double percentOf(double part, double whole) {
  return whole != 0 ? 100 * part / whole : 0;
}

// The independent survey: the parties only, each with a little noise.
void independentSurvey(Campaign& c, Random& rng, int w, const double (&t)[4], double s) {
  double raw[4] = {};
  double sum = 0;
  for (int p = 1; p <= kParties; ++p) {
    raw[p] = percentOf(t[p], s) + rng.uniform(-2, 2);
    sum += raw[p];
  }
  c.survey1[0][w] = 0;
  for (int p = 1; p <= kParties; ++p) c.survey1[p][w] = fractionOf(raw[p], sum);
}

// The accurate survey: an undecided block that shrinks over the campaign.
void accurateSurvey(Campaign& c, Random& rng, int w, const double (&t)[4], double s) {
  const double undecided = 3 * s / (w + 1);
  const double sample = s + undecided;
  double raw[4] = {};
  for (int p = 1; p <= kParties; ++p) raw[p] = percentOf(t[p], sample) + rng.uniform(-4, 4);
  raw[0] = percentOf(undecided, sample) + rng.uniform(-4, 4);
  const double sum = raw[0] + raw[1] + raw[2] + raw[3];
  for (int q = 0; q <= kParties; ++q) c.survey2[q][w] = fractionOf(raw[q], sum);
}

// The hundred survey: the real abstainers, every party overstated by
// 10 - w points; if that leaves the abstainers below zero it is taken again
// with noise in place of the bias.
void hundredSurvey(Campaign& c, Random& rng, int w, const double (&t)[4], double s) {
  const double sample = s + c.voter0[1][w] + c.voter0[2][w] + c.voter0[3][w];
  double raw[4] = {};
  for (int p = 1; p <= kParties; ++p) raw[p] = percentOf(t[p], sample) + (10 - w);
  raw[0] = 100 - (raw[1] + raw[2] + raw[3]);
  if (raw[0] < 0) {
    for (int p = 1; p <= kParties; ++p) raw[p] = percentOf(t[p], sample) + rng.uniform(-2, 2);
    raw[0] = 100 - (raw[1] + raw[2] + raw[3]);
  }
  for (int q = 0; q <= kParties; ++q) c.survey3[q][w] = raw[q] / 100;
}

}  // namespace

void scSurvey(Campaign& c, Random& rng, int w) {
  if (!isCampaignWeek(w)) return;
  double t[4] = {};
  for (int p = 1; p <= kParties; ++p) t[p] = partyTotal(c, p, w);
  const double s = t[1] + t[2] + t[3];
  independentSurvey(c, rng, w, t, s);
  accurateSurvey(c, rng, w, t, s);
  hundredSurvey(c, rng, w, t, s);
}

void scStats(Campaign& c, int w) {
  if (!isCampaignWeek(w)) return;
  c.tcw = w;
  const int player = c.selparty;
  for (int s = 0; s < 4; ++s) {
    const double all = c.voterA[s][w] + c.voterB[s][w] + c.voterC[s][w];
    const bool hasPlayer = player >= 1 && player <= kParties;
    // A segment without any party voters shows the player with no share.
    c.stat[w][s] = hasPlayer ? fractionOf(voters(c, player)[s][w], all) : 0;
  }
}

}  // namespace tw
