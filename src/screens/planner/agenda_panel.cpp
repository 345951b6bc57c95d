#include "screens/planner/agenda_panel.h"

#include <algorithm>

#include "screens/advisor/advisor.h"
#include "screens/advisor/chance_sentence.h"
#include "screens/game_screen.h"
#include "screens/layout/planner_layout.h"
#include "screens/planner/agenda_controls.h"
#include "screens/planner/agenda_rules.h"
#include "screens/planner/managers_choice.h"
#include "screens/widgets.h"
#include "sim/actions/actions.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_planner.h"

namespace tw {

namespace {
constexpr int kMostRows = 8;

Grid column(Grid g, int rows) {
  g.count = rows;
  return g;
}

// "MANAGER'S CHOICE" with each word on a line of its own.
std::string wordPerLine(std::string words) {
  std::replace(words.begin(), words.end(), ' ', '\n');
  return words;
}

TextStyle labelStyle(Colour ink) {
  TextStyle style = centredText(Font::Large, kTextSize * layout::kPlannerLabelScale, ink);
  style.linePitch = 16;
  return style;
}
}  // namespace

Panel& openAgendaPanel(Screen& screen, GameContext& context, AgendaHooks hooks) {
  auto& panel = screen.add<AgendaPanel>(context, std::move(hooks));
  panel.open();
  return panel;
}

AgendaPanel::AgendaPanel(GameContext& context, AgendaHooks hooks)
    : Panel(layout::kAgendaPanel), ctx_(context), hooks_(std::move(hooks)) {
  focusable = false;  // its body does nothing; its controls do
  const Campaign& c = ctx_.campaign;
  if (c.cw >= 1 && c.cw <= kWeeks) {
    firstSlot_ = firstSlotOfWeek(c, c.cw);
    rows_ = std::clamp(slotsInWeek(c, c.cw), 0, kMostRows);
  }
}

void AgendaPanel::onOpened() {
  scTexttype3(ctx_.campaign);  // the prices the level pickers show
  const Grid categories = column(layout::kCategoryPickers, rows_);
  const Grid types = column(layout::kTypePickers, rows_);
  const Grid levels = column(layout::kLevelPickers, rows_);
  const Grid descriptions = column(layout::kDescriptionBoxes, rows_);
  for (int r = 0; r < rows_; ++r) {
    addChild<RowPicker>(*this, PickerKind::Category, r, categories.cellRect(r));
    addChild<RowPicker>(*this, PickerKind::Type, r, types.cellRect(r));
    addChild<RowPicker>(*this, PickerKind::Level, r, levels.cellRect(r));
    addChild<DescriptionBox>(*this, r, descriptions.cellRect(r));
  }

  auto& choice = addChild<Button>(layout::kManagersChoice);
  choice.caption = [this] { return wordPerLine(ctx_.text.at(key::kManagersChoiceLabel)); };
  choice.captionStyle = labelStyle(kWhite);
  choice.tapped = [this] { managersChoice(); };

  auto& reset = addChild<Button>(layout::kResetAgenda);
  reset.caption = [this] { return ctx_.text.at(key::kResetLabel); };
  reset.captionStyle = labelStyle(kBlack);
  reset.tapped = [this] { resetRows(); };

  int rival1 = 0, rival2 = 0;
  rivalsOf(ctx_.campaign.selparty, rival1, rival2);
  addChild<RivalLogo>(*this, rival1, layout::kRivalLogo1);
  addChild<RivalLogo>(*this, rival2, layout::kRivalLogo2);
  proa_ = 0;

  auto& close = addChild<Button>(layout::kCloseAgenda);
  close.tapped = [this] { closeMark(); };
  close_ = &close;

  // Opened by keys, the ring starts on the first row still to plan (the
  // tutorial keeps it on its own next step).
  if (screen().playedByKeys() && ctx_.settings.tutorial == 0 && rows_ > 0) {
    int row = 0;
    while (row + 1 < rows_ && isActionCode(ctx_.campaign.sel3[slotOfRow(row)])) ++row;
    screen().setFocus(screen().findVisible("category-" + std::to_string(row + 1)));
  }
}

bool AgendaPanel::onEscape() {
  if (!opened() || !close_ || close_->removed()) return false;
  screen().tap(*close_);
  return true;
}

void AgendaPanel::pickerPressed(PickerKind kind, int row) {
  // The type and level pickers open on touch-down, so the release that picks
  // an option lying over one of them never opens it.
  if (kind == PickerKind::Category || !noListOpen()) return;
  const Campaign& c = ctx_.campaign;
  const int slot = slotOfRow(row);
  if (c.sel1[slot] == 0) return;
  if (kind == PickerKind::Level && c.sel2[slot] == 0) return;
  openList(kind, row);
}

void AgendaPanel::pickerReleased(PickerKind kind, int row) {
  if (kind == PickerKind::Category && noListOpen()) openList(kind, row);
}

void AgendaPanel::openList(PickerKind kind, int row) {
  const Campaign& c = ctx_.campaign;
  const int slot = slotOfRow(row);
  // Opened by a key, the list takes the ring on the row's choice (or its
  // first option), so Enter picks at once.
  const bool byKeys = screen().playedByKeys();
  const int chosen = kind == PickerKind::Category ? c.sel1[slot]
                     : kind == PickerKind::Type   ? c.sel2[slot]
                     : isActionCode(c.sel3[slot]) ? codeLevel(c.sel3[slot])
                                                  : 0;
  list_.kind = kind;
  list_.row = row;
  list_.category = c.sel1[slot];
  list_.position = c.sel2[slot];

  Grid picker = layout::kCategoryPickers;
  double width = layout::kCategoryOptionWidth;
  int count = kCategories;
  Colour fill = colour(ctx_.theme.c_theme[2]);
  if (kind == PickerKind::Type) {
    picker = layout::kTypePickers;
    width = layout::kTypeOptionWidth;
    count = typesInCategory(list_.category);
    fill = colour(ctx_.theme.c_theme[1]);
  } else if (kind == PickerKind::Level) {
    picker = layout::kLevelPickers;
    width = layout::kLevelOptionWidth;
    count = levelsOfType(agendaTypeOf(list_.category, list_.position));
    fill = colour(ctx_.theme.c_theme[1]);
  }
  if (count <= 0) return;

  // Downward from rows in the upper half, upward (ending on the row) below.
  const Rect at = picker.cellRect(row);
  const double top =
      at.y < layout::kListTurnLine ? at.y : at.y - layout::kOptionPitch * (count - 1);
  const Grid options{{at.x + at.w + layout::kListGap, top},
                     {width, layout::kOptionHeight},
                     {0, layout::kOptionPitch},
                     1,
                     count};
  const Rect all{options.origin.x, options.origin.y, width,
                 layout::kOptionPitch * (count - 1) + layout::kOptionHeight};
  for (int i = 0; i < count; ++i) {
    std::string text;
    if (kind == PickerKind::Category)
      text = ctx_.text.at(key::categoryName(i + 1));
    else if (kind == PickerKind::Type)
      text = ctx_.text.at(key::agendaTypeName(agendaTypeOf(list_.category, i + 1)));
    else
      text = priceText(c.texttype3[rowCode(list_.category, list_.position, i + 1)]);
    list_.options.push_back(&addChild<OptionBox>(*this, i, options.cellRect(i), all, fill, text));
  }
  if (byKeys) {
    const int at = chosen >= 1 && chosen <= count ? chosen - 1 : 0;
    screen().setFocus(list_.options[static_cast<std::size_t>(at)]);
  }
  ctx_.audio.play(synth::Sound::Click8C);
}

void AgendaPanel::listEscaped() {
  // The ring goes back to the picker that opened the list.
  closeList();
}

Object* AgendaPanel::nextPicker(PickerKind kind, int row) const {
  auto shown = [this](const std::string& name) { return screen().findVisible(name); };
  const std::string r = std::to_string(row + 1);
  if (kind == PickerKind::Category) return shown("type-" + r);
  if (kind == PickerKind::Type) return shown("level-" + r);
  if (Object* target = shown("target-" + r)) return target;
  if (row + 1 < rows_) return shown("category-" + std::to_string(row + 2));
  return close_;
}

void AgendaPanel::closeList() {
  for (Object* option : list_.options) removeChild(*option);
  list_.options.clear();
}

void AgendaPanel::optionPicked(int option) {
  if (noListOpen()) return;
  ctx_.audio.play(synth::Sound::Click8C);
  const OpenList picked{list_.kind, list_.row, list_.category, list_.position, {}};
  const bool byKeys = screen().playedByKeys();
  closeList();
  if (byKeys) screen().setFocus(nextPicker(picked.kind, picked.row));

  Campaign& c = ctx_.campaign;
  const int slot = slotOfRow(picked.row);
  const bool hints = ctx_.settings.tutorial == 0;
  switch (picked.kind) {
    case PickerKind::Category:
      // Always clears the type and level, also for the same category.
      c.sel1[slot] = option + 1;
      c.sel2[slot] = 0;
      c.sel3[slot] = kNotPlanned;
      break;
    case PickerKind::Type: {
      c.sel1[slot] = picked.category;
      c.sel2[slot] = option + 1;
      c.sel3[slot] = kNotPlanned;
      c.showm = 2;
      const int type = agendaTypeOf(picked.category, option + 1);
      if (hints) showManager(screen(), ctx_, {.showm = 2, .ntext = 4 + type});
      break;
    }
    case PickerKind::Level: {
      const int code = rowCode(picked.category, picked.position, option + 1);
      c.sel1[slot] = picked.category;
      c.sel2[slot] = picked.position;
      c.sel3[slot] = code;
      c.showm = 1;
      if (hints && hasChanceHint(code))
        showManager(screen(), ctx_,
                    {.showm = 1, .ntext = 1, .atext = picked.category, .code = code, .slot = slot});
      break;
    }
  }
}

void AgendaPanel::rivalTapped(int rival) {
  ctx_.audio.play(synth::Sound::Click21B);
  // The whole week aims at the rival, or at no one when it is tapped again.
  const int target = proa_ == rival ? 0 : rival;
  Campaign& c = ctx_.campaign;
  for (int r = 0; r < rows_; ++r) c.targetparty[c.selparty][slotOfRow(r)] = target;
  proa_ = target;
}

void AgendaPanel::managersChoice() {
  ctx_.audio.play(synth::Sound::Click21B);
  // In a ranked campaign the scores service draws the manager's plan.
  ctx_.drawStep({.kind = DrawAsk::Kind::press},
                [this] { pressUntilAccepted(ctx_.campaign, ctx_.random); });
}

void AgendaPanel::resetRows() {
  resetAgenda(ctx_.campaign);
  ctx_.audio.play(synth::Sound::Click9A);
}

void AgendaPanel::closeMark() {
  ctx_.audio.play(synth::Sound::Click9A);
  Campaign& c = ctx_.campaign;
  copySelectionsToAgenda(c);
  const bool complete = scWeekCheck(c) != kPlanSlotEmpty;
  const AgendaHooks hooks = hooks_;
  if (ctx_.settings.tutorial == 0) {
    screen().hideAllBut(this);
    if (hooks.showStandardControls) hooks.showStandardControls();
    close();
  }
  // With the tutorial on, the tutorial decides whether the panel closes.
  if (hooks.closed) hooks.closed(complete);
}

std::string AgendaPanel::pickerText(PickerKind kind, int row) const {
  const Campaign& c = ctx_.campaign;
  const int slot = slotOfRow(row);
  switch (kind) {
    case PickerKind::Category:
      return c.sel1[slot] == 0 ? ctx_.text.at(key::kPickCategory)
                               : ctx_.text.at(key::categoryName(c.sel1[slot]));
    case PickerKind::Type:
      return c.sel2[slot] == 0
                 ? ctx_.text.at(key::kPickMore)
                 : ctx_.text.at(key::agendaTypeName(agendaTypeOf(c.sel1[slot], c.sel2[slot])));
    case PickerKind::Level:
      return isActionCode(c.sel3[slot]) ? priceText(c.texttype3[c.sel3[slot]])
                                        : ctx_.text.at(key::kPickMore);
  }
  return {};
}

Colour AgendaPanel::pickerColour(PickerKind kind) const {
  const int shade = kind == PickerKind::Category ? 2 : kind == PickerKind::Type ? 1 : 0;
  return colour(ctx_.theme.c_theme[shade]);
}

Colour AgendaPanel::ink() const {
  return ctx_.campaign.selparty == 3 ? kBlack : kWhite;
}

bool AgendaPanel::rowRepeats(int row) const {
  return repeatsInWeek(ctx_.campaign, slotOfRow(row));
}

void AgendaPanel::drawBehind(Canvas& canvas) const {
  canvas.fillWindow(withOpacity(colour(ctx_.theme.c_theme[4]), veilOpacity(*this, 0.08, 0.88)));
}

void AgendaPanel::drawGrowing(Canvas& canvas) const {
  const ControlSpec& spec = layout::kAgendaPanel;
  canvas.picture(spec.art, spec.centre, {.width = spec.size.x, .height = spec.size.y});
}

void AgendaPanel::drawOpened(Canvas& canvas) const {
  // The title and the slot numbers never change while the panel is open:
  // each is kept as one opaque picture of the card around it.
  const std::string title =
      ctx_.text.at(key::kAgendaTitle) + " " + ctx_.text.at(key::weekName(ctx_.campaign.cw));
  canvas.cached(
      "agenda-title-" + title, layout::kAgendaTitleArea,
      [&](Canvas& layer) {
        drawGrowing(layer);
        paintTitle(layer, title);
      },
      /*opaque=*/true);
  const Grid boxes = column(layout::kSlotBoxes, rows_);
  const Rect numbers{boxes.origin.x - 4, boxes.origin.y - 4, boxes.cell.x + 8,
                     boxes.pitch.y * (rows_ - 1) + boxes.cell.y + 8};
  canvas.cached(
      "agenda-slots-" + std::to_string(ctx_.campaign.selparty) + "-" + std::to_string(firstSlot_) +
          "-" + std::to_string(rows_),
      numbers,
      [&](Canvas& layer) {
        drawGrowing(layer);
        paintSlotNumbers(layer);
      },
      /*opaque=*/true);
}

void AgendaPanel::paintTitle(Canvas& canvas, const std::string& title) const {
  TextStyle style;
  style.font = Font::Large;
  style.size = kTextSize * layout::kAgendaTitleScale;
  style.valign = VAlign::Middle;
  shadowedText(canvas, title, layout::kAgendaTitle, style);
}

void AgendaPanel::paintSlotNumbers(Canvas& canvas) const {
  const Grid boxes = column(layout::kSlotBoxes, rows_);
  const Colour frame = colour(ctx_.theme.c_theme[3]), inside = colour(ctx_.theme.c_theme[4]);
  const double in = layout::kSlotInset;
  for (int r = 0; r < rows_; ++r) {
    const Rect box = boxes.cellRect(r);
    canvas.fillRect(box, frame);
    canvas.fillRect({box.x + in, box.y + in, box.w - 2 * in, box.h - 2 * in}, inside);
    canvas.text(std::to_string(slotOfRow(r)), box.centre(),
                centredText(Font::Large, layout::kSlotNumberSize, ink()));
  }
}

}  // namespace tw
