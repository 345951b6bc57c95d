#pragma once
// What the workroom's parts ask of one another. The workroom screen
// implements WorkroomHost; the tutorial implements TutorialEvents, which
// the workroom calls while the tutorial runs.
#include <functional>
#include <memory>

#include "platform/screen.h"
#include "screens/game_context.h"
#include "screens/workroom/workroom_panel_list.h"

namespace tw {

class Panel;

#define TW_WORKROOM_PANEL_NAME(name, spec, desk, open) name,
// The panels of the desk, in the order of their rows in TW_WORKROOM_PANELS.
enum class WorkroomPanel { TW_WORKROOM_PANELS(TW_WORKROOM_PANEL_NAME) };
// The standard controls of the workroom: the desk's, one per panel in the panels' order,
// then back, next and data.
enum class WorkroomControl { TW_WORKROOM_PANELS(TW_WORKROOM_PANEL_NAME) Back, Next, Data };
#undef TW_WORKROOM_PANEL_NAME
inline constexpr int kDeskPanels = static_cast<int>(WorkroomControl::Back);
constexpr WorkroomControl deskControl(WorkroomPanel panel) {
  return static_cast<WorkroomControl>(static_cast<int>(panel));
}
inline constexpr int kWorkroomControls = static_cast<int>(WorkroomControl::Data) + 1;

class WorkroomHost {
 public:
  virtual ~WorkroomHost() = default;
  virtual Screen& workroomScreen() = 0;
  // Opens a panel at the centre of the screen unless it is open already;
  // opening it hides nothing (the caller hides what it must).
  virtual void openPanel(WorkroomPanel panel) = 0;
  // The panel while it is on the screen; null otherwise.
  virtual Panel* openedPanel(WorkroomPanel panel) = 0;
  // Closes a panel that is open (its children go with it).
  virtual void closePanel(WorkroomPanel panel) = 0;
  virtual Object& control(WorkroomControl control) = 0;
  // `scActive`: shows the standard controls.
  virtual void showStandardControls() = 0;
};

// The events of the workroom that move the tutorial on. Called only while
// the tutorial runs (settings.tutorial == 1).
class TutorialEvents {
 public:
  virtual ~TutorialEvents() = default;
  // A panel button was tapped, after it hid everything and opened its panel.
  virtual void panelButtonTapped(WorkroomPanel panel) = 0;
  // A tap on an open panel (party info, news, survey, statistics), after
  // the workroom played its click: the tutorial decides whether it closes.
  virtual void panelTapped(WorkroomPanel panel) = 0;
  // The agenda panel's close mark, after the rows were copied into the
  // agenda; `complete` when every slot of the week holds a code. The
  // tutorial closes the panel when it accepts.
  virtual void agendaClosed(bool complete) = 0;
  // A survey question button was pressed.
  virtual void questionPressed() = 0;
};

// The workroom's advisor panel and, with the tutorial on, the tutorial it
// runs; null events with the tutorial off (the panel vanishes at once).
// Called by the workroom once its controls exist, in its first frame.
std::unique_ptr<TutorialEvents> startWorkroomAdvisor(WorkroomHost& host, GameContext& context);

}  // namespace tw
