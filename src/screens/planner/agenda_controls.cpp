/*
 * Draws the agenda panel's controls and names them for the screen. The pickers, description boxes
 * and rival logos keep only their row or party and ask the panel for the rest at each draw, so a
 * changed agenda shows without telling them. An option box instead keeps the text and fill it was
 * built with. All of them hold a reference to the panel, which must outlive them.
 */
#include "screens/planner/agenda_controls.h"

#include <algorithm>

#include "screens/game_screen.h"
#include "screens/layout/planner_layout.h"
#include "text/keys/keys_planner.h"

namespace tw {

namespace {
constexpr double kTextMargin = 6;
constexpr double kCorner = 5;
constexpr Colour kRepeatMark{230, 40, 40, 255};

// A held option darkens a little.
Colour held(Colour c) {
  // Scales the colour channels and keeps the opacity: 200 becomes 160.
  return {static_cast<std::uint8_t>(c.r * 0.8), static_cast<std::uint8_t>(c.g * 0.8),
          static_cast<std::uint8_t>(c.b * 0.8), c.a};
}

Rect grown(Rect r, double by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}
}  // namespace

void boxText(Canvas& canvas, const std::string& text, Rect box, Font font, double size,
             Colour ink) {
  if (text.empty()) return;
  const double room = box.w - 2 * kTextMargin;
  const double width = canvas.textWidth(text, font, size);
  // Takes width to grow in proportion to size: in a 142-unit box the room is 130, so a text 156
  // wide at size 15 is drawn at 12.5. Below size 8 it shrinks no further, and a very long text can
  // then run past the box.
  if (width > room && width > 0) size = std::max(8.0, size * room / width);
  canvas.text(text, box.centre(), centredText(font, size, ink));
}

RowPicker::RowPicker(AgendaPanel& panel, PickerKind kind, int row, Rect area)
    : panel_(panel), kind_(kind), row_(row) {
  hitArea = area;
  const char* prefix = kind == PickerKind::Category ? "category-"
                       : kind == PickerKind::Type   ? "type-"
                                                    : "level-";
  // Rows count from 0 but names from 1, so row 0's type picker is "type-1".
  name = prefix + std::to_string(row + 1);
}

void RowPicker::draw(Canvas& canvas) const {
  canvas.fillRoundedRect(hitArea, kCorner, panel_.pickerColour(kind_));
  canvas.strokeRoundedRect(hitArea, kCorner, 1.5, withOpacity(kInk, pressed() ? 1 : 0.55));
  // The red frame lies 2 units outside the picker and marks a row the panel reports as repeated;
  // only the level picker carries it.
  if (kind_ == PickerKind::Level && panel_.rowRepeats(row_))
    canvas.strokeRect(grown(hitArea, 2), 3, kRepeatMark);
  boxText(canvas, panel_.pickerText(kind_, row_), hitArea, Font::Large, layout::kPickerTextSize,
          panel_.ink());
}

OptionBox::OptionBox(AgendaPanel& panel, int option, Rect box, Rect list, Colour fill,
                     std::string text)
    : panel_(panel), option_(option), box_(box), list_(list), fill_(fill), text_(std::move(text)) {
  // The option takes touches on its whole pitch, border included.
  const double border = (layout::kOptionPitch - layout::kOptionHeight) / 2;
  // The border is (35 - 30) / 2 = 2.5 units above and below a 30-unit box, so neighbouring
  // options' touch areas meet without a gap or an overlap.
  hitArea = {box.x - layout::kOptionBorder, box.y - border, box.w + 2 * layout::kOptionBorder,
             layout::kOptionPitch};
  name = "option-" + std::to_string(option + 1);
  focusLayer = 1;  // the keyboard stays in the open list
}

void OptionBox::draw(Canvas& canvas) const {
  // This option has to be drawn before the others of its list, or the white frame would cover
  // them.
  if (option_ == 0) {
    // The list stands out from the paper like a card laid on it.
    const Rect frame = grown(list_, layout::kOptionBorder);
    canvas.fillRect({frame.x + 4, frame.y + 4, frame.w, frame.h}, withOpacity(kInk, 0.25));
    canvas.fillRect(frame, kWhite);
    canvas.strokeRect(grown(frame, 1), 2, kInk);
  }
  // The 5-unit margin exactly fills the gap between boxes (35 - 30), so it does not paint over the
  // neighbouring option's fill.
  canvas.fillRect(grown(box_, layout::kOptionBorder), kWhite);
  canvas.fillRect(box_, pressed() ? held(fill_) : fill_);
  boxText(canvas, text_, box_, Font::Large, layout::kPickerTextSize, panel_.ink());
}

DescriptionBox::DescriptionBox(AgendaPanel& panel, int row, Rect area)
    : panel_(panel), row_(row), area_(area) {}

void DescriptionBox::draw(Canvas& canvas) const {
  canvas.fillRect(area_, kWhite);
  canvas.strokeRect(area_, 1.5, kBlack);
  const Campaign& c = panel_.context().campaign;
  // The campaign's codes are indexed by slot, not by row, so the panel translates the row first.
  const int code = c.sel3[panel_.slotOfRow(row_)];
  // A slot without an action code leaves the box empty, and no description key is looked up for
  // it.
  if (!isActionCode(code)) return;
  TextStyle style;
  style.size = kTextSize * layout::kPlannerLabelScale;
  style.colour = kBlack;
  style.wrapWidth = layout::kDescriptionWrap;
  style.linePitch = layout::kDescriptionPitch;
  style.valign = VAlign::Middle;
  canvas.text(panel_.context().text.at(key::levelDescription(code)),
              {area_.x + kTextMargin, area_.centre().y}, style);
}

RivalLogo::RivalLogo(AgendaPanel& panel, int party, const ControlSpec& spec)
    : panel_(panel), party_(party), centre_(spec.centre), size_(spec.size) {
  hitArea = spec.touchArea();
  name = std::string(spec.name);
}

void RivalLogo::draw(Canvas& canvas) const {
  if (panel_.highlightedRival() == party_) {
    const double s = layout::kRivalHighlight;
    // The 48-unit square leaves a 2-unit rim around a 44-unit logo; even pressed, at 46.2 units,
    // the logo stays inside it.
    canvas.fillRect(Rect::centredOn(centre_, s, s), kWhite);
  }
  canvas.picture("logo_party" + std::to_string(party_), centre_,
                 {.width = size_.x, .height = size_.y, .scale = pressed() ? 1.05 : 1.0});
}

}  // namespace tw
