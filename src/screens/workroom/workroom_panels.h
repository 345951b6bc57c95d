#pragma once
// The panels the workroom opens, and their registry: one row per panel of the desk, from
// which the workroom builds its desk controls and opens and finds its panels, and the
// tutorial walks them. A new panel needs its own files (its class and opener, its layout
// spec), its name in WorkroomPanel and its row here.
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

Panel& openPartyInfoPanel(Screen& screen, GameContext& context, PanelHooks hooks);
Panel& openAgendaPanel(Screen& screen, GameContext& context, PanelHooks hooks);
Panel& openNewsPanel(Screen& screen, GameContext& context, PanelHooks hooks);
Panel& openSurveyPanel(Screen& screen, GameContext& context, PanelHooks hooks);
Panel& openStatisticsPanel(Screen& screen, GameContext& context, PanelHooks hooks);

struct WorkroomPanelRow {
  WorkroomPanel panel;
  const ControlSpec& spec;             // the open panel: its script name and place
  const layout::DeskButtonSpec& desk;  // the desk's control that opens it
  Panel& (*open)(Screen&, GameContext&, PanelHooks);
};

// In desk order, which is also the order of WorkroomPanel and of the desk's controls.
inline constexpr WorkroomPanelRow kWorkroomPanels[] = {
    {WorkroomPanel::PartyInfo, layout::kPartyInfoPanel, layout::kDeskPartyInfo, openPartyInfoPanel},
    {WorkroomPanel::Agenda, layout::kAgendaPanel, layout::kDeskAgenda, openAgendaPanel},
    {WorkroomPanel::News, layout::kNewsPanel, layout::kDeskNews, openNewsPanel},
    {WorkroomPanel::Survey, layout::kSurveyPanel, layout::kDeskSurvey, openSurveyPanel},
    {WorkroomPanel::Statistics, layout::kStatisticsPanel, layout::kDeskStatistics,
     openStatisticsPanel},
};
static_assert(std::size(kWorkroomPanels) == kDeskPanels);

constexpr const WorkroomPanelRow& workroomPanel(WorkroomPanel panel) {
  return kWorkroomPanels[static_cast<int>(panel)];
}

// The data panel's control: it stays on the workroom and switches its
// overlay on and off; `showStandardControls` when the overlay goes off.
Object& addDataPanelControl(Screen& screen, GameContext& context,
                            std::function<void()> showStandardControls);

}  // namespace tw
