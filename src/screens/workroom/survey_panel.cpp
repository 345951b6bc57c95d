// Scaffolding: replaced by the real part.
#include "screens/stub_panel.h"
#include "screens/workroom/workroom_panels.h"

namespace tw {

Panel& openSurveyPanel(Screen& screen, GameContext&, PanelHooks hooks) {
  auto& p = screen.add<StubPanel>("SURVEY", hooks.tapped);
  p.name = "survey-panel";
  p.open();
  return p;
}

}  // namespace tw
