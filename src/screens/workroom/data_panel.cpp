// Scaffolding: replaced by the real part.
#include "screens/stub_panel.h"
#include "screens/workroom/workroom_panels.h"

namespace tw {

Object& addDataPanelControl(Screen& screen, GameContext&, std::function<void()>) {
  auto& control = screen.add<Button>(Point{880, 76}, Point{64, 64});
  control.name = "data";
  return control;
}

}  // namespace tw
