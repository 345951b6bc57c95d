/*
 * Draws the agenda's controls and passes their taps back to the panel. Most controls hold just the
 * panel and a row or party, and ask the panel for their text, colour and warnings on every draw,
 * so they follow a changed selection without being told. The options of an open list differ: they
 * carry the text, colour and marks given when the list was built. The shared helpers fit text into
 * boxes and hang marks on a box's top edge.
 */
#include "screens/planner/agenda_controls.h"

#include <algorithm>

#include "screens/game_screen.h"
#include "screens/layout/planner_layout.h"
#include "screens/planner/week_check.h"
#include "screens/widgets.h"
#include "text/keys/keys_election.h"
#include "text/keys/keys_planner.h"
#include "text/presentation.h"

namespace tw {

namespace {
constexpr double kTextMargin = 6;
constexpr double kCorner = 5;
// The warning red, white letters on it, and a dirty deed's violet: both
// read in white at the contrast text needs.
constexpr Colour kWarningMark{200, 30, 30, 255};
constexpr Colour kDirtyMark{104, 36, 132, 255};
// Money raised: dark green on a white inset, on every party's shades.
constexpr Colour kRaisedInk{0, 112, 48, 255};

// A held option darkens a little.
Colour held(Colour c) {
  // Each channel drops to 80 percent, so 200 becomes 160; the opacity stays as it was.
  return {static_cast<std::uint8_t>(c.r * 0.8), static_cast<std::uint8_t>(c.g * 0.8),
          static_cast<std::uint8_t>(c.b * 0.8), c.a};
}

// Moves every side outwards by the given amount while the centre stays put; a negative amount
// shrinks the box, as raisedText() does with -3.
Rect grown(Rect r, double by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}
}  // namespace

void boxText(Canvas& canvas, const std::string& text, Rect box, Font font, double size, Colour ink,
             double rim, Colour rimColour) {
  if (text.empty()) return;
  const double room = box.w - 2 * kTextMargin;
  const double width = canvas.textWidth(text, font, size);
  // A text too wide for the box is scaled by room over width: in a box 112 wide the room is 100,
  // so a text 125 wide at size 20 is drawn at 16. The floor of 8 keeps it legible and takes
  // precedence over fitting.
  if (width > room && width > 0) size = std::max(8.0, size * room / width);
  TextStyle style = centredText(font, size, ink);
  style.outline = rim;
  style.outlineColour = rimColour;
  canvas.text(text, box.centre(), style);
}

void pickerText(Canvas& canvas, const std::string& text, Rect box, Colour ground, double size) {
  if (text.empty()) return;
  // White or ink, whichever reads better on the box, rimmed where neither
  // reads well enough (white on a middle shade of red).
  const TextStyle style = readableOn(centredText(Font::Large, size, inkOn(ground)), ground);
  boxText(canvas, text, box, Font::Large, size, style.colour, style.outline, style.outlineColour);
}

void drawMarks(Canvas& canvas, const std::vector<RowMark>& marks, Rect box) {
  // The marks are laid out from the right: this edge moves left by one mark and one gap each time,
  // so the first mark in the list ends up rightmost. Half of each mark's height stands above the
  // box.
  double right = box.x + box.w - layout::kMarkGap;
  const double top = box.y - layout::kMarkHeight / 2;
  for (const RowMark& mark : marks) {
    const double w =
        canvas.textWidth(mark.text, Font::Large, layout::kMarkTextSize) + 2 * layout::kMarkPadding;
    const Rect at{right - w, top, w, layout::kMarkHeight};
    canvas.fillRoundedRect(at, layout::kMarkHeight / 2, mark.warning ? kWarningMark : kDirtyMark);
    canvas.strokeRoundedRect(at, layout::kMarkHeight / 2, 1, kWhite);
    canvas.text(mark.text, at.centre(), centredText(Font::Large, layout::kMarkTextSize, kWhite));
    right -= w + layout::kMarkGap;
  }
}

// A figure of money raised, dark green on white inside its box.
void raisedText(Canvas& canvas, const std::string& text, Rect box) {
  const Rect inset = grown(box, -3);
  canvas.fillRoundedRect(inset, kCorner - 1, kWhite);
  boxText(canvas, text, inset, Font::Large, layout::kPickerTextSize, kRaisedInk);
}

RowPicker::RowPicker(AgendaPanel& panel, PickerKind kind, int row, Rect area)
    : panel_(panel), kind_(kind), row_(row) {
  hitArea = area;
  // The panel finds pickers by these names when it moves the keyboard focus, so prefixes and
  // numbering must match its lookups. Rows count from 0 but names from 1: row 0 has "category-1".
  const char* prefix = kind == PickerKind::Category ? "category-"
                       : kind == PickerKind::Type   ? "type-"
                                                    : "level-";
  name = prefix + std::to_string(row + 1);
}

void RowPicker::draw(Canvas& canvas) const {
  canvas.fillRoundedRect(hitArea, kCorner, panel_.pickerColour(kind_));
  canvas.strokeRoundedRect(hitArea, kCorner, 1.5, withOpacity(kInk, pressed() ? 1 : 0.55));
  // Just the level picker shows the row's warning frame, drawn 2 units outside the box so that it
  // does not cover the figure.
  if (kind_ == PickerKind::Level && panel_.rowWarned(row_))
    canvas.strokeRect(grown(hitArea, 2), 3, kWarningMark);
  if (kind_ == PickerKind::Level && panel_.levelLabel(row_).raised) {
    raisedText(canvas, panel_.levelLabel(row_).text, hitArea);
    return;
  }
  pickerText(canvas, panel_.pickerText(kind_, row_), hitArea, panel_.pickerColour(kind_));
}

OptionBox::OptionBox(AgendaPanel& panel, int option, Rect box, Rect list, Colour fill,
                     std::string text, bool raised, std::vector<RowMark> marks)
    : panel_(panel),
      option_(option),
      box_(box),
      list_(list),
      fill_(fill),
      text_(std::move(text)),
      raised_(raised),
      marks_(std::move(marks)) {
  // The option takes touches on its whole pitch, border included.
  const double border = (layout::kOptionPitch - layout::kOptionHeight) / 2;
  // Half the space between two boxes belongs to each neighbour, so the touch areas of a list meet
  // without a gap or an overlap.
  hitArea = {box.x - layout::kOptionBorder, box.y - border, box.w + 2 * layout::kOptionBorder,
             layout::kOptionPitch};
  name = "option-" + std::to_string(option + 1);
  focusLayer = 1;  // the keyboard stays in the open list
}

void OptionBox::draw(Canvas& canvas) const {
  // Option 0 paints the shadow and frame for the whole list, so it has to be drawn before the
  // other options, or the white would cover them.
  if (option_ == 0) {
    // The list stands out from the paper like a card laid on it.
    const Rect frame = grown(list_, layout::kOptionBorder);
    canvas.fillRect({frame.x + 4, frame.y + 4, frame.w, frame.h}, withOpacity(kInk, 0.25));
    canvas.fillRect(frame, kWhite);
    canvas.strokeRect(grown(frame, 1), 2, kInk);
  }
  canvas.fillRect(grown(box_, layout::kOptionBorder), kWhite);
  canvas.fillRect(box_, pressed() ? held(fill_) : fill_);
  if (raised_)
    raisedText(canvas, text_, box_);
  else
    pickerText(canvas, text_, box_, fill_);
  if (!marks_.empty()) {
    canvas.strokeRect(box_, 2, kWarningMark);
    // drawMarks() lifts marks by half their height. Passing a box lowered by that half less 1 puts
    // their top just 1 unit above the option, so they stay inside it and clear of the option
    // above.
    drawMarks(canvas, marks_, {box_.x, box_.y + layout::kMarkHeight / 2 - 1, box_.w, box_.h});
  }
}

DescriptionBox::DescriptionBox(AgendaPanel& panel, int row, Rect area)
    : panel_(panel), row_(row), area_(area) {}

void DescriptionBox::draw(Canvas& canvas) const {
  canvas.fillRect(area_, kWhite);
  canvas.strokeRect(area_, 1.5, kBlack);
  const Campaign& c = panel_.context().campaign;
  // The code is read afresh on each draw, so the description follows the level picker; a row
  // without an action shows an empty box.
  const int code = c.sel3[panel_.slotOfRow(row_)];
  if (!isActionCode(code)) return;
  // Beside the target's tag the text starts further right and wraps sooner.
  const double indent = isAimedCode(code) ? layout::kTargetTagInset + layout::kTargetTagWidth +
                                                layout::kTargetTagClear - kTextMargin
                                          : 0;
  TextStyle style;
  style.size = kTextSize * layout::kPlannerLabelScale;
  style.colour = kBlack;
  style.wrapWidth = layout::kDescriptionWrap - indent;
  style.linePitch = layout::kDescriptionPitch;
  style.valign = VAlign::Middle;
  canvas.text(panel_.context().text.at(key::levelDescription(code)),
              {area_.x + kTextMargin + indent, area_.centre().y}, style);
  drawMarks(canvas, panel_.rowMarks(row_), area_);
}

TargetTag::TargetTag(AgendaPanel& panel, int row, Rect area) : panel_(panel), row_(row) {
  hitArea = area;
  name = "target-" + std::to_string(row + 1);
}

// The row's target is kept in the campaign, not in the tag, so the next draw shows the result.
void TargetTag::onRelease(Point) {
  panel_.switchRowTarget(row_);
}

void TargetTag::draw(Canvas& canvas) const {
  const int party = panel_.rowTarget(row_);
  const GameContext& ctx = panel_.context();
  if (party < 1) {
    // No target yet: the week draws one of the two when the row runs.
    canvas.fillRoundedRect(hitArea, kCorner, kWhite);
    canvas.strokeRoundedRect(hitArea, kCorner, 1.5, kInk);
    boxText(canvas, "?", hitArea, Font::Large, layout::kTargetTagTextSize, kInk);
    return;
  }
  // The rival's own shades: its darkest as the rim, its label colour inside.
  const Colour rim = colour(paletteColour(ctx.campaign, 5 * (party - 1) + 4));
  const Colour fill = colour(paletteColour(ctx.campaign, 5 * (party - 1) + 2));
  canvas.fillRoundedRect(hitArea, kCorner, fill);
  canvas.strokeRoundedRect(hitArea, kCorner, pressed() ? 3 : 2, rim);
  pickerText(canvas, ctx.text.at(key::partyShortName(party)), hitArea, fill,
             layout::kTargetTagTextSize);
}

HeaderFigure::HeaderFigure(AgendaPanel& panel, Kind kind, const ControlSpec& spec)
    : panel_(panel), kind_(kind), area_(Rect::centredOn(spec.centre, spec.size.x, spec.size.y)) {
  name = std::string(spec.name);
  hitArea = {};  // a figure to read, not a control
  focusable = false;
}

// Both figures come from the panel's last week check and are given in millions. The funds line
// also names the shortfall when the week is over budget, so the warning does not rest on colour
// alone.
std::string HeaderFigure::text() const {
  const WeekCheck& week = panel_.week();
  const TextTable& text = panel_.context().text;
  if (kind_ == Kind::weekCost)
    return text.at(key::kWeekCost) + " " + scAddcomma(week.cost / 1'000'000) + " M";
  std::string shown = text.at(key::kFundsLeft) + " " + scAddcomma(week.left() / 1'000'000) + " M";
  if (week.overBudget()) shown += " - " + text.at(key::outcomeName(kFlagNoFunds));
  return shown;
}

bool HeaderFigure::warning() const {
  return panel_.week().overBudget();
}

void HeaderFigure::draw(Canvas& canvas) const {
  TextStyle style;
  style.font = Font::Large;
  style.size = layout::kHeaderTextSize;
  // An overspent week makes warning() true for both figures, but just the funds line turns red.
  style.colour = warning() && kind_ == Kind::fundsLeft ? kWarningMark : kInk;
  style.valign = VAlign::Middle;
  canvas.text(text(), {area_.x, area_.centre().y}, style);
}

RivalLogo::RivalLogo(AgendaPanel& panel, int party, const ControlSpec& spec)
    : panel_(panel), party_(party), centre_(spec.centre), size_(spec.size) {
  hitArea = spec.touchArea();
  name = std::string(spec.name);
}

void RivalLogo::draw(Canvas& canvas) const {
  if (panel_.highlightedRival() == party_) {
    // Ringed in the target's own shades, its darkest outside.
    const Campaign& c = panel_.context().campaign;
    const double r = layout::kRivalRing, w = layout::kRivalRingWidth;
    // Three discs, each smaller than the last, leave two rings of equal width around a white
    // centre. They must be painted from the largest to the smallest.
    canvas.fillCircle(centre_, r + w, colour(paletteColour(c, 5 * (party_ - 1) + 4)));
    canvas.fillCircle(centre_, r, colour(paletteColour(c, 5 * (party_ - 1) + 1)));
    canvas.fillCircle(centre_, r - w, kWhite);
  }
  canvas.picture("logo_party" + std::to_string(party_), centre_,
                 {.width = size_.x, .height = size_.y, .scale = pressed() ? 1.05 : 1.0});
}

}  // namespace tw
