// Placeholders until the week resolution lands; delete each as it is written.
#include "sim/actions/actions.h"
namespace tw {
void runAgenda(Campaign&, Random&) {}
void addAgenda(Campaign&, Random&) {}
void resetAgenda(Campaign&) {}
void driftOnce(Campaign&, int) {}
double scCountadcheck(const Campaign&, int, int) { return 1; }
double scCountman(const Campaign&, int, int) { return 1; }
double scCountfund(const Campaign&, int, int) { return 1; }
ActionProc actionOfType(int) { return nullptr; }
}  // namespace tw
