#pragma once
// The panels the workroom opens, and their registry: one row per panel of the desk, from
// which the workroom builds its desk controls and opens and finds its panels, and the
// tutorial walks them. A new panel needs its own files (its class and opener, its layout
// spec) and its row in TW_WORKROOM_PANELS (workroom_panel_list.h).
//
// Each panel is added to the screen, opened at the centre, and calls `tapped` on a tap
// released over it; the workroom plays the closing click (`sndClick9A`) and it (or, while
// it runs, the tutorial) decides whether the panel closes.
#include <functional>
#include <utility>

#include "screens/game_context.h"
#include "screens/layout/history_layout.h"
#include "screens/layout/planner_layout.h"
#include "screens/layout/workroom_layout.h"
#include "screens/panel.h"
#include "screens/workroom/workroom_host.h"

namespace tw {

// What a panel may tell the workroom; each panel calls the hooks it has a use for.
struct PanelHooks {
  std::function<void()> tapped;
  // The survey panel: a question button was pressed.
  std::function<void()> questionPressed;
  // The agenda planner: `closed` runs after the close mark copied the rows into the agenda,
  // with whether every slot of the week holds a code; with the tutorial off the panel has
  // closed itself by then and shown the standard controls through `showStandardControls`.
  std::function<void(bool complete)> closed;
  std::function<void()> showStandardControls;
};
using AgendaHooks = PanelHooks;  // the planner's, as its tests build them

// Adds a panel of class P to the screen and opens it: what every opener does.
template <class P>
Panel& openPanelOn(Screen& screen, GameContext& context, PanelHooks hooks) {
  auto& panel = screen.add<P>(context, std::move(hooks));
  panel.open();
  return panel;
}

// Each panel's opener, defined in the panel's own files.
#define TW_WORKROOM_PANEL_OPENER(name, spec, desk, open) \
  Panel& open(Screen& screen, GameContext& context, PanelHooks hooks);
TW_WORKROOM_PANELS(TW_WORKROOM_PANEL_OPENER)
#undef TW_WORKROOM_PANEL_OPENER

struct WorkroomPanelRow {
  WorkroomPanel panel;
  const ControlSpec& spec;             // the open panel: its script name and place
  const layout::DeskButtonSpec& desk;  // the desk's control that opens it
  Panel& (*open)(Screen&, GameContext&, PanelHooks);
};

// In desk order, which is also the order of WorkroomPanel and of the desk's controls.
#define TW_WORKROOM_PANEL_ROW(name, spec, desk, open) \
  {WorkroomPanel::name, layout::spec, layout::desk, open},
inline constexpr WorkroomPanelRow kWorkroomPanels[] = {TW_WORKROOM_PANELS(TW_WORKROOM_PANEL_ROW)};
#undef TW_WORKROOM_PANEL_ROW
static_assert(std::size(kWorkroomPanels) == kDeskPanels);

constexpr const WorkroomPanelRow& workroomPanel(WorkroomPanel panel) {
  return kWorkroomPanels[static_cast<int>(panel)];
}

// The data panel's control: it stays on the workroom and switches its
// overlay on and off; `showStandardControls` when the overlay goes off.
Object& addDataPanelControl(Screen& screen, GameContext& context,
                            std::function<void()> showStandardControls);

}  // namespace tw
