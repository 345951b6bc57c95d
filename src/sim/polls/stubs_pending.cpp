// Placeholders until the polls land; delete each as it is written.
#include "sim/polls/polls.h"
namespace tw {
void scSurvey(Campaign&, Random&, int) {}
void scStats(Campaign&, int) {}
void finalTally(Campaign&) {}
int verdictEntry(const Campaign&) { return 1; }
int placeOf(int, int) { return 1; }
}  // namespace tw
