#pragma once
// The panels the workroom opens. Each is added to the screen, opened at the
// centre, and calls `tapped` on a tap released over it; the workroom plays
// the closing click (`sndClick9A`) and it (or, while it runs, the tutorial)
// decides whether the panel closes.
#include <functional>

#include "screens/game_context.h"
#include "screens/panel.h"

namespace tw {

struct PanelHooks {
  std::function<void()> tapped;
  // The survey panel: a question button was pressed.
  std::function<void()> questionPressed;
};

Panel& openPartyInfoPanel(Screen& screen, GameContext& context, PanelHooks hooks);
Panel& openNewsPanel(Screen& screen, GameContext& context, PanelHooks hooks);
Panel& openSurveyPanel(Screen& screen, GameContext& context, PanelHooks hooks);
Panel& openStatisticsPanel(Screen& screen, GameContext& context, PanelHooks hooks);

// The agenda planner. `closed` runs after the close mark copied the rows
// into the agenda, with whether every slot of the week holds a code; with
// the tutorial off the panel has closed itself by then and shown the
// standard controls through `showStandardControls`.
struct AgendaHooks {
  std::function<void(bool complete)> closed;
  std::function<void()> showStandardControls;
};
Panel& openAgendaPanel(Screen& screen, GameContext& context, AgendaHooks hooks);

// The data panel's control: it stays on the workroom and switches its
// overlay on and off; `showStandardControls` when the overlay goes off.
Object& addDataPanelControl(Screen& screen, GameContext& context,
                            std::function<void()> showStandardControls);

}  // namespace tw
