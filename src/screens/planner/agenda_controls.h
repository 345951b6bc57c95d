#pragma once
// The agenda panel's own controls: the row pickers, the options of an open
// list, the description boxes and the rival logos.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/object.h"
#include "screens/layout/planner_layout.h"
#include "screens/planner/agenda_panel.h"

namespace tw {

// A text centred in a box, made smaller when it would not fit its width,
// with a rim of `rim` design units round its letters where that is not 0.
void boxText(Canvas& canvas, const std::string& text, Rect box, Font font, double size, Colour ink,
             double rim = 0, Colour rimColour = kInk);
// A picker's or an option's words on its box of colour `ground`, in the ink
// that reads there.
void pickerText(Canvas& canvas, const std::string& text, Rect box, Colour ground,
                double size = layout::kPickerTextSize);

// What a mark says and how it stands out: the warning red for what will go
// wrong, its own colour for a dirty deed.
struct RowMark {
  std::string text;
  bool warning = true;
};
// Marks standing on the top edge of `box`, from its right end leftwards.
void drawMarks(Canvas& canvas, const std::vector<RowMark>& marks, Rect box);

class RowPicker : public Object {
 public:
  RowPicker(AgendaPanel& panel, PickerKind kind, int row, Rect area);
  void onPress(Point) override { panel_.pickerPressed(kind_, row_); }
  void onRelease(Point) override { panel_.pickerReleased(kind_, row_); }
  std::string spokenText() const override { return panel_.pickerText(kind_, row_); }
  void draw(Canvas& canvas) const override;

 private:
  AgendaPanel& panel_;
  PickerKind kind_;
  int row_;
};

class OptionBox : public Object {
 public:
  // The first option of a list also draws the list's white frame, `list`
  // being the rectangle of all its boxes.
  OptionBox(AgendaPanel& panel, int option, Rect box, Rect list, Colour fill, std::string text,
            bool raised = false, std::vector<RowMark> marks = {});
  void onRelease(Point) override { panel_.optionPicked(option_); }
  std::string spokenText() const override { return text_; }
  // Escape closes the list with nothing picked.
  bool onEscape() override {
    panel_.listEscaped();
    return true;
  }
  void draw(Canvas& canvas) const override;
  // The option carries a mark ("not this week").
  bool marked() const { return !marks_.empty(); }

 private:
  AgendaPanel& panel_;
  int option_;
  Rect box_, list_;
  Colour fill_;
  std::string text_;
  bool raised_;
  std::vector<RowMark> marks_;
};

// The level's description, in black on white.
class DescriptionBox : public Object {
 public:
  DescriptionBox(AgendaPanel& panel, int row, Rect area);
  void draw(Canvas& canvas) const override;

 private:
  AgendaPanel& panel_;
  int row_;
  Rect area_;
};

// The row's target: the rival's short name in its colours, shown while the
// row holds an aimed action. A tap turns the row to the other rival.
class TargetTag : public Object {
 public:
  TargetTag(AgendaPanel& panel, int row, Rect area);
  void onRelease(Point) override;
  void draw(Canvas& canvas) const override;

 private:
  AgendaPanel& panel_;
  int row_;
};

// One line of the header: the week's cost or the funds it leaves.
class HeaderFigure : public Object {
 public:
  enum class Kind { weekCost, fundsLeft };
  HeaderFigure(AgendaPanel& panel, Kind kind, const ControlSpec& spec);
  std::string text() const;
  bool warning() const;
  void draw(Canvas& canvas) const override;

 private:
  AgendaPanel& panel_;
  Kind kind_;
  Rect area_;
};

class RivalLogo : public Object {
 public:
  RivalLogo(AgendaPanel& panel, int party, const ControlSpec& spec);
  void onRelease(Point) override { panel_.rivalTapped(party_); }
  void draw(Canvas& canvas) const override;

 private:
  AgendaPanel& panel_;
  int party_;
  Point centre_, size_;
};

}  // namespace tw
