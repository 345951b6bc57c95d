// Scaffolding: replaced by the real part.
#include "screens/stub_panel.h"
#include "screens/workroom/workroom_panels.h"

namespace tw {

Panel& openPartyInfoPanel(Screen& screen, GameContext&, PanelHooks hooks) {
  auto& p = screen.add<StubPanel>("PARTY INFO", hooks.tapped);
  p.name = "party-info-panel";
  p.open();
  return p;
}

}  // namespace tw
