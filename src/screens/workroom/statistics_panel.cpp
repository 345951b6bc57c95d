// Scaffolding: replaced by the real part.
#include "screens/stub_panel.h"
#include "screens/workroom/workroom_panels.h"

namespace tw {

Panel& openStatisticsPanel(Screen& screen, GameContext&, PanelHooks hooks) {
  auto& p = screen.add<StubPanel>("STATISTICS", hooks.tapped);
  p.name = "statistics-panel";
  p.open();
  return p;
}

}  // namespace tw
