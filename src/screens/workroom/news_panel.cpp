// Scaffolding: replaced by the real part.
#include "screens/stub_panel.h"
#include "screens/workroom/workroom_panels.h"

namespace tw {

Panel& openNewsPanel(Screen& screen, GameContext&, PanelHooks hooks) {
  auto& p = screen.add<StubPanel>("NEWS", hooks.tapped);
  p.name = "news-panel";
  p.open();
  return p;
}

}  // namespace tw
