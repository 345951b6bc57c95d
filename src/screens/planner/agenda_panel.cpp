// Scaffolding: replaced by the real part.
#include "screens/stub_panel.h"
#include "screens/workroom/workroom_panels.h"
#include "sim/core/flow.h"

namespace tw {

Panel& openAgendaPanel(Screen& screen, GameContext& context, AgendaHooks hooks) {
  auto& p = screen.add<StubPanel>("AGENDA", nullptr);
  p.tapped = [&context, &p, hooks] {
    copySelectionsToAgenda(context.campaign);
    const bool complete = scWeekCheck(context.campaign) != kPlanSlotEmpty;
    if (context.settings.tutorial == 0) {
      p.close();
      if (hooks.showStandardControls) hooks.showStandardControls();
    }
    if (hooks.closed) hooks.closed(complete);
  };
  p.name = "agenda-panel";
  p.open();
  return p;
}

}  // namespace tw
