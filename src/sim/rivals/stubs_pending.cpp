// Placeholders until the planner lands; delete each as it is written.
#include "sim/rivals/rivals.h"
namespace tw {
void scChance(Campaign&, Random&, int, int, int) {}
void scAI(Campaign&, Random&, int, int) {}
int scManagerChoice(Campaign&, Random&, int) { return 12; }
void pressManagersChoice(Campaign&, Random&) {}
int categoryOfCode(int) { return 1; }
int positionOfCode(int) { return 1; }
}  // namespace tw
