#pragma once
// The agenda panel (`oAgenda`): one row per slot of the week, each narrowing
// a category, a type and a level down to one agenda code, and above the rows
// the two rival logos, the manager's choice and reset. Closing it copies the
// rows into the player's agenda.
#include <string>
#include <vector>

#include "screens/panel.h"
#include "screens/planner/agenda_rules.h"
#include "screens/planner/week_check.h"
#include "screens/workroom/workroom_panels.h"

namespace tw {

enum class PickerKind { Category, Type, Level };

struct RowMark;
class TargetTag;

class AgendaPanel : public Panel {
 public:
  AgendaPanel(GameContext& context, PanelHooks hooks);

  // `ap`: no option list is open.
  bool noListOpen() const { return list_.options.empty(); }
  // `proa`: the highlighted rival, 0 for none.
  int highlightedRival() const { return proa_; }
  int rows() const { return rows_; }
  int slotOfRow(int row) const { return firstSlot_ + row; }

  // What the controls report.
  void pickerPressed(PickerKind kind, int row);
  void pickerReleased(PickerKind kind, int row);
  void optionPicked(int option);
  // Escape on an open list: it closes with nothing picked.
  void listEscaped();
  void rivalTapped(int rival);
  void managersChoice();
  void resetRows();
  void closeMark();
  // Escape closes the panel as its close mark does.
  bool onEscape() override;

  // What the controls show.
  std::string pickerText(PickerKind kind, int row) const;
  Colour pickerColour(PickerKind kind) const;
  bool rowRepeats(int row) const;
  GameContext& context() const { return ctx_; }

  // The week as planned so far, checked (kept up to date every frame and
  // after every pick).
  const WeekCheck& week() const { return week_; }
  const RowCheck& rowCheck(int row) const;
  // The row will not run as planned, or repeats a code: its price is ringed.
  bool rowWarned(int row) const;
  PriceLabel levelLabel(int row) const;
  // The marks on the row's description and the warning the advisor gives
  // for it ("" for none).
  std::vector<RowMark> rowMarks(int row) const;
  std::string rowWarning(int row) const;
  // The row's target (0 for none yet) and the tap on its tag.
  int rowTarget(int row) const;
  void switchRowTarget(int row);

 protected:
  void drawBehind(Canvas& canvas) const override;
  void drawGrowing(Canvas& canvas) const override;
  void drawOpened(Canvas& canvas) const override;
  void onOpened() override;
  void stepPanel() override;

 private:
  struct OpenList {
    PickerKind kind = PickerKind::Category;
    int row = 0;
    // The row's category and type as the list was opened: an option picks
    // what the player saw, whatever reset or manager's choice did meanwhile.
    int category = 0, position = 0;
    std::vector<Object*> options;
  };
  // Places the card and its controls in the window's present shape.
  void fitWindow();
  void openList(PickerKind kind, int row);
  void closeList();
  // The picker the keyboard's ring goes to after a pick from `kind`'s list
  // in `row`: the row's next picker, after its level the row's target mark
  // where it has one, else the next row's category (after the last row the
  // close mark).
  Object* nextPicker(PickerKind kind, int row) const;
  void paintTitle(Canvas& canvas, const std::string& title) const;
  void paintSlotNumbers(Canvas& canvas) const;
  void refreshWeek();
  void showTargetTags();
  // Why every level of the agenda type fails for certain this week ("" if
  // one may not), and the marks of a level option.
  std::string typeWarning(int type, int slot) const;
  std::vector<RowMark> levelMarks(int code, int slot) const;
  std::string sureFailureText(SureFailure why) const;
  // After the manager's choice: how many rows the funds do not cover, then
  // the dirty rows of the plan and their odds ("" when neither).
  std::string managersPlanLine() const;
  std::string dirtyRowsLine() const;

  GameContext& ctx_;
  PanelHooks hooks_;
  int firstSlot_ = 0;
  int rows_ = 0;
  int proa_ = 0;
  OpenList list_;
  Object* close_ = nullptr;
  WeekCheck week_;
  std::vector<TargetTag*> targetTags_;
};

}  // namespace tw
