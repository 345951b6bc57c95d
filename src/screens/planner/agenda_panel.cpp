/*
 * Lets the player plan the week's rows by category, type and level, and shows what the plan costs
 * and what will go wrong. Choices go straight into the campaign's sel1, sel2 and sel3 at the row's
 * slot. After each change refreshWeek() must run, because marks, warnings and header figures are
 * read from the stored week check and not worked out anew. The controls are created in onOpened()
 * and call back into the panel. Closing copies the selections to the agenda and reports whether
 * the week is complete.
 */
#include "screens/planner/agenda_panel.h"

#include <algorithm>
#include <cmath>

#include "screens/advisor/advisor.h"
#include "screens/advisor/chance_sentence.h"
#include "screens/game_screen.h"
#include "screens/layout/planner_layout.h"
#include "screens/planner/agenda_controls.h"
#include "screens/planner/agenda_placement.h"
#include "screens/planner/agenda_rules.h"
#include "screens/planner/managers_choice.h"
#include "screens/widgets.h"
#include "sim/actions/actions.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "sim/rivals/rivals.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_planner.h"
#include "text/keys/keys_workroom.h"
#include "text/presentation.h"

namespace tw {

namespace {
constexpr int kMostRows = 8;

// The layout's grids are passed by value, so cutting one to the week's number of rows leaves the
// shared constant untouched.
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

Panel& openAgendaPanel(Screen& screen, GameContext& context, PanelHooks hooks) {
  return openPanelOn<AgendaPanel>(screen, context, std::move(hooks));
}

AgendaPanel::AgendaPanel(GameContext& context, PanelHooks hooks)
    : Panel(layout::kAgendaPanel), ctx_(context), hooks_(std::move(hooks)) {
  focusable = false;  // its body does nothing; its controls do
  const Campaign& c = ctx_.campaign;
  // Slots are looked up only for a real week; outside 1 to kWeeks the row fields keep their
  // initial values. The clamp holds the number of rows between 0 and 8.
  if (c.cw >= 1 && c.cw <= kWeeks) {
    firstSlot_ = firstSlotOfWeek(c, c.cw);
    rows_ = std::clamp(slotsInWeek(c, c.cw), 0, kMostRows);
  }
  fitWindow();
}

void AgendaPanel::fitWindow() {
  const Placement where = agendaPlacement(windowRect(ctx_.canvas.window()), rows_);
  // place() touches every child, so it is called only when the window or the card's fit has really
  // changed.
  if (!(where == placement)) place(where);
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
  // The tags lie inside the description boxes, so they are added in a second pass, after all the
  // boxes. They are kept in row order, which showTargetTags() relies on when it uses the index as
  // the row.
  for (int r = 0; r < rows_; ++r) {
    const Rect box = descriptions.cellRect(r);
    const Rect tag{box.x + layout::kTargetTagInset, box.y + (box.h - layout::kTargetTagHeight) / 2,
                   layout::kTargetTagWidth, layout::kTargetTagHeight};
    targetTags_.push_back(&addChild<TargetTag>(*this, r, tag));
  }
  addChild<HeaderFigure>(*this, HeaderFigure::Kind::weekCost, layout::kWeekCost);
  addChild<HeaderFigure>(*this, HeaderFigure::Kind::fundsLeft, layout::kFundsLeft);

  auto& choice = addChild<Button>(layout::kManagersChoice);
  // The captions are functions rather than fixed strings, so the text is looked up when the button
  // asks for it.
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
  // No rival is highlighted at first; this is set once a logo or a target tag is tapped.
  proa_ = 0;

  auto& close = addChild<Button>(layout::kCloseAgenda);
  close.tapped = [this] { closeMark(); };
  close_ = &close;

  // Opened by keys, the ring starts on the first row still to plan (the
  // tutorial keeps it on its own next step).
  if (screen().playedByKeys() && ctx_.settings.tutorial == 0 && rows_ > 0) {
    // Stops at the last row even when all are planned: with rows 1 and 2 of 4 planned the focus
    // goes to "category-3", and with all 4 planned to "category-4".
    int row = 0;
    while (row + 1 < rows_ && isActionCode(ctx_.campaign.sel3[slotOfRow(row)])) ++row;
    screen().setFocus(screen().findVisible("category-" + std::to_string(row + 1)));
  }
  // Fills the week check and hides the tags of rows without an aimed action as soon as the
  // controls exist.
  refreshWeek();
}

void AgendaPanel::stepPanel() {
  fitWindow();  // the window may have changed its shape
  if (opened()) refreshWeek();
}

// Checks the whole week again, because one changed row can alter what the funds cover in other
// rows and which rows repeat.
void AgendaPanel::refreshWeek() {
  week_ = checkWeek(ctx_.campaign);
  showTargetTags();
}

void AgendaPanel::showTargetTags() {
  const Campaign& c = ctx_.campaign;
  for (int r = 0; r < static_cast<int>(targetTags_.size()); ++r)
    targetTags_[r]->visible = isAimedCode(c.sel3[slotOfRow(r)]);
}

// Escape taps the close control, so it takes the same path through closeMark() as a touch. It is
// not handled while the panel is still growing or once that control is gone.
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
  // A row is filled from left to right: there are no types to offer without a category, and no
  // levels without a type.
  if (c.sel1[slot] == 0) return;
  if (kind == PickerKind::Level && c.sel2[slot] == 0) return;
  openList(kind, row);
}

// Categories open on release. The check for an open list keeps a second one from opening on top of
// it.
void AgendaPanel::pickerReleased(PickerKind kind, int row) {
  if (kind == PickerKind::Category && noListOpen()) openList(kind, row);
}

void AgendaPanel::openList(PickerKind kind, int row) {
  const Campaign& c = ctx_.campaign;
  const int slot = slotOfRow(row);
  // Opened by a key, the list takes the ring on the row's choice (or its
  // first option), so Enter picks at once.
  const bool byKeys = screen().playedByKeys();
  // The row's present choice, counted from 1, with 0 for none; it only decides where the keyboard
  // focus lands.
  const int chosen = kind == PickerKind::Category ? c.sel1[slot]
                     : kind == PickerKind::Type   ? c.sel2[slot]
                     : isActionCode(c.sel3[slot]) ? codeLevel(c.sel3[slot])
                                                  : 0;
  list_.kind = kind;
  list_.row = row;
  // The category and position are stored with the list, because the options pass back just their
  // index and optionPicked() needs the rest to build the action.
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
    // Category and position together name an agenda type, and the type decides how many levels
    // there are.
    count = levelsOfType(agendaTypeOf(list_.category, list_.position));
    fill = colour(ctx_.theme.c_theme[1]);
  }
  // With nothing to offer, no option is added and no click is played.
  if (count <= 0) return;

  // Downward from rows in the upper half, upward (ending on the row) below.
  const Rect at = picker.cellRect(row);
  // An upward list of 5 starts 4 pitches above the row, so its last option is level with the
  // picker. In both directions one end of the list lines up with the row.
  const double top =
      at.y < layout::kListTurnLine ? at.y : at.y - layout::kOptionPitch * (count - 1);
  const Grid options{{at.x + at.w + layout::kListGap, top},
                     {width, layout::kOptionHeight},
                     {0, layout::kOptionPitch},
                     1,
                     count};
  // The last option adds its height and not a whole pitch, so the frame ends at the box and not
  // after the gap below it.
  const Rect all{options.origin.x, options.origin.y, width,
                 layout::kOptionPitch * (count - 1) + layout::kOptionHeight};
  for (int i = 0; i < count; ++i) {
    std::string text;
    bool raised = false;
    std::vector<RowMark> marks;
    if (kind == PickerKind::Category) {
      text = ctx_.text.at(key::categoryName(i + 1));
    } else if (kind == PickerKind::Type) {
      const int type = agendaTypeOf(list_.category, i + 1);
      text = ctx_.text.at(key::agendaTypeName(type));
      if (!typeWarning(type, slot).empty()) marks.push_back({ctx_.text.at(key::kMarkNotThisWeek)});
    } else {
      const int code = rowCode(list_.category, list_.position, i + 1);
      // The prices come from the texttype3 table, which onOpened() had filled before any list
      // could open.
      const PriceLabel price = priceLabel(ctx_.text, code, c.texttype3[code]);
      text = price.text;
      raised = price.raised;
      marks = levelMarks(code, slot);
    }
    list_.options.push_back(
        &addChild<OptionBox>(*this, i, options.cellRect(i), all, fill, text, raised, marks));
  }
  if (byKeys) {
    // Turns the choice into an index: 3 of 5 gives index 2. No choice, or one beyond the list,
    // gives the first option.
    const int at = chosen >= 1 && chosen <= count ? chosen - 1 : 0;
    screen().setFocus(list_.options[static_cast<std::size_t>(at)]);
  }
  ctx_.audio.play(synth::Sound::Click8C);
}

void AgendaPanel::listEscaped() {
  // The ring goes back to the picker that opened the list.
  closeList();
}

// The keyboard's path through the plan: category, type, level, then the target tag if it is
// showing, then the next row's category, and the close control after the last row. The row counts
// from 0, so row 0 is followed by "category-2".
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
  // removeChild() also drops each option from the panel's children. The list is cleared afterwards
  // so that it keeps no pointer to a removed option.
  for (Object* option : list_.options) removeChild(*option);
  list_.options.clear();
}

void AgendaPanel::optionPicked(int option) {
  if (noListOpen()) return;
  ctx_.audio.play(synth::Sound::Click8C);
  // What was picked from is copied before the list closes; the rest of the method works from this
  // copy.
  const OpenList picked{list_.kind, list_.row, list_.category, list_.position, {}};
  const bool byKeys = screen().playedByKeys();
  closeList();
  // The next control is found before the selection is written, so a target tag counts here if the
  // row's previous action had one showing.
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
      refreshWeek();
      if (hints)
        showManager(screen(), ctx_,
                    {.showm = 2, .ntext = 4 + type, .note = typeWarning(type, slot)});
      break;
    }
    case PickerKind::Level: {
      const int code = rowCode(picked.category, picked.position, option + 1);
      c.sel1[slot] = picked.category;
      c.sel2[slot] = picked.position;
      c.sel3[slot] = code;
      c.showm = 1;
      // rowWarning() reads the stored check, so the check has to include the new code first.
      refreshWeek();
      const std::string warning = rowWarning(picked.row);
      // An action with a chance hint shows the hint with the warning attached. Without a hint the
      // advisor appears only if there is something to warn about.
      if (hints && hasChanceHint(code))
        showManager(screen(), ctx_,
                    {.showm = 1,
                     .ntext = 1,
                     .atext = picked.category,
                     .code = code,
                     .slot = slot,
                     .note = warning});
      else if (hints && !warning.empty())
        showManager(screen(), ctx_, {.showm = 2, .ntext = 0, .note = warning});
      break;
    }
  }
  // The category case has not refreshed yet: clearing the code changes the week's cost and must
  // hide the row's target tag.
  refreshWeek();
}

void AgendaPanel::rivalTapped(int rival) {
  ctx_.audio.play(synth::Sound::Click21B);
  // The whole week aims at the rival, or at no one when it is tapped again.
  const int target = proa_ == rival ? 0 : rival;
  Campaign& c = ctx_.campaign;
  // Every row receives the target, whether or not its action is aimed, so an aimed action picked
  // later already has it.
  for (int r = 0; r < rows_; ++r) c.targetparty[c.selparty][slotOfRow(r)] = target;
  proa_ = target;
  refreshWeek();
}

// Gives one of the two rivals or 0: a stored value that is neither counts as no target, and the
// tag then shows a question mark.
int AgendaPanel::rowTarget(int row) const {
  const Campaign& c = ctx_.campaign;
  int r1 = 0, r2 = 0;
  rivalsOf(c.selparty, r1, r2);
  const int t = c.targetparty[c.selparty][slotOfRow(row)];
  return t == r1 || t == r2 ? t : 0;
}

// With rivals 2 and 3, taps on a row without a target give 2, then 3, then 2 again. A tag never
// returns to no target; tapping the highlighted logo does that for the whole week.
void AgendaPanel::switchRowTarget(int row) {
  ctx_.audio.play(synth::Sound::Click21B);
  Campaign& c = ctx_.campaign;
  int r1 = 0, r2 = 0;
  rivalsOf(c.selparty, r1, r2);
  // The row alone turns to the other rival (the first, from none).
  c.targetparty[c.selparty][slotOfRow(row)] = rowTarget(row) == r1 ? r2 : r1;
  // A logo is ringed while the whole week aims at its party.
  const int first = c.targetparty[c.selparty][slotOfRow(0)];
  // Starts from the first row's target and falls to 0 when another row differs: targets 2, 2, 2
  // highlight party 2, while 2, 2, 3 highlight none. Rows without an aimed action count too.
  proa_ = first;
  for (int r = 1; r < rows_; ++r)
    if (c.targetparty[c.selparty][slotOfRow(r)] != first) proa_ = 0;
  refreshWeek();
}

void AgendaPanel::managersChoice() {
  ctx_.audio.play(synth::Sound::Click21B);
  // In a ranked campaign the scores service draws the manager's plan.
  ctx_.drawStep({.kind = DrawAsk::Kind::press}, [this] {
    // This runs inside the callback given to drawStep(), so whatever depends on the new plan
    // belongs in here and not after the call.
    pressUntilAccepted(ctx_.campaign, ctx_.random);
    // managersPlanLine() counts rows in the stored check, which must describe the new plan by
    // then.
    refreshWeek();
    // The advisor owns up to the dirty deeds of the plan he made.
    const std::string line = managersPlanLine();
    if (ctx_.settings.tutorial == 0 && !line.empty())
      showManager(screen(), ctx_, {.showm = 2, .ntext = 0, .note = line, .noteWarns = false});
  });
}

void AgendaPanel::resetRows() {
  resetAgenda(ctx_.campaign);
  ctx_.audio.play(synth::Sound::Click9A);
  refreshWeek();
}

void AgendaPanel::closeMark() {
  ctx_.audio.play(synth::Sound::Click9A);
  Campaign& c = ctx_.campaign;
  // The selections reach the agenda before the week is checked, and also when the plan still has
  // empty slots; the result tells the caller which it was.
  copySelectionsToAgenda(c);
  const bool complete = scWeekCheck(c) != kPlanSlotEmpty;
  // A copy is taken because close() removes this panel, and the closed hook is still to be called
  // after that.
  const PanelHooks hooks = hooks_;
  if (ctx_.settings.tutorial == 0) {
    screen().hideAllBut(this);
    if (hooks.showStandardControls) hooks.showStandardControls();
    close();
  }
  // With the tutorial on, the tutorial decides whether the panel closes.
  if (hooks.closed) hooks.closed(complete);
}

// Gives the name of the row's choice, or a prompt if nothing is chosen yet. RowPicker uses it both
// for drawing and for its spoken text.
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
      return isActionCode(c.sel3[slot]) ? levelLabel(row).text : ctx_.text.at(key::kPickMore);
  }
  return {};
}

Colour AgendaPanel::pickerColour(PickerKind kind) const {
  // Categories use shade 2, types 1 and levels 0. openList() chooses its own shades, and there the
  // level options share shade 1 with the types.
  const int shade = kind == PickerKind::Category ? 2 : kind == PickerKind::Type ? 1 : 0;
  return colour(ctx_.theme.c_theme[shade]);
}

bool AgendaPanel::rowRepeats(int row) const {
  return repeatsInWeek(ctx_.campaign, slotOfRow(row));
}

const RowCheck& AgendaPanel::rowCheck(int row) const {
  // A row the last check did not cover gets this empty result instead of an access past the end.
  // The other reference points into the week check, so it should not be kept across refreshWeek().
  static const RowCheck kEmpty;
  return row >= 0 && row < static_cast<int>(week_.rows.size()) ? week_.rows[row] : kEmpty;
}

bool AgendaPanel::rowWarned(int row) const {
  const RowCheck& r = rowCheck(row);
  // A dirty deed is left out: it gets a mark of its own but is no reason for the red frame.
  return r.unpaid || r.sure != SureFailure::none || r.repeated;
}

PriceLabel AgendaPanel::levelLabel(int row) const {
  const int code = ctx_.campaign.sel3[slotOfRow(row)];
  if (!isActionCode(code)) return {};
  return priceLabel(ctx_.text, code, ctx_.campaign.texttype3[code]);
}

std::vector<RowMark> AgendaPanel::rowMarks(int row) const {
  const RowCheck& r = rowCheck(row);
  std::vector<RowMark> marks;
  // The order matters, since drawMarks() puts the first mark rightmost; a row can carry several at
  // once.
  if (!isActionCode(r.code)) return marks;
  if (r.sure != SureFailure::none) marks.push_back({ctx_.text.at(key::kMarkNotThisWeek)});
  if (r.unpaid) marks.push_back({ctx_.text.at(key::kMarkUnpaid)});
  if (r.repeated) marks.push_back({ctx_.text.at(key::kMarkTwice)});
  // The false makes this mark violet instead of red.
  if (r.dirty) marks.push_back({ctx_.text.at(key::kMarkDirty), false});
  return marks;
}

std::string AgendaPanel::sureFailureText(SureFailure why) const {
  switch (why) {
    case SureFailure::openSpaceForbidden:
      return ctx_.text.at(key::kOpenSpaceForbidden);
    case SureFailure::leaderDebatesUsedUp:
      return ctx_.text.at(key::kLeaderDebatesUsedUp);
    case SureFailure::none:
      break;
  }
  return {};
}

std::string AgendaPanel::rowWarning(int row) const {
  const RowCheck& r = rowCheck(row);
  if (!isActionCode(r.code)) return {};
  // Only one warning is given, the gravest first: an action sure to fail, then one the funds do
  // not cover, then a repeated one.
  if (r.sure != SureFailure::none) return sureFailureText(r.sure);
  if (r.unpaid) {
    // What the rows above leave: the funds minus what they take.
    double before = week_.funds;
    for (int i = 0; i < row; ++i)
      if (!week_.rows[i].unpaid) before -= week_.rows[i].cost;
    return ctx_.text.at(key::kRowUnpaid) + " " + scAddcomma(before / 1'000'000) + " M.";
  }
  if (r.repeated) return ctx_.text.at(key::kWarningSameAgenda);
  return {};
}

std::string AgendaPanel::typeWarning(int type, int slot) const {
  const Campaign& c = ctx_.campaign;
  SureFailure why = SureFailure::none;
  // One level that can work is enough to leave the type unmarked. If all fail, the reason given is
  // that of the last level; a type without levels gives an empty text.
  for (int level = 1; level <= levelsOfType(type); ++level) {
    const SureFailure each = sureFailure(c, c.selparty, makeCode(type, level), slot);
    if (each == SureFailure::none) return {};
    why = each;
  }
  return sureFailureText(why);
}

std::vector<RowMark> AgendaPanel::levelMarks(int code, int slot) const {
  const Campaign& c = ctx_.campaign;
  if (sureFailure(c, c.selparty, code, slot) == SureFailure::none) return {};
  return {{ctx_.text.at(key::kMarkNotThisWeek)}};
}

// Joins the unpaid and the dirty sentence with a space, leaving out whichever does not apply; an
// empty result means the advisor stays away.
std::string AgendaPanel::managersPlanLine() const {
  const int unpaid = static_cast<int>(std::count_if(week_.rows.begin(), week_.rows.end(),
                                                    [](const RowCheck& r) { return r.unpaid; }));
  std::string line;
  if (unpaid > 0) line = ctx_.text.at(key::kUnpaidRows) + " " + std::to_string(unpaid) + ".";
  const std::string dirty = dirtyRowsLine();
  if (!dirty.empty()) line += (line.empty() ? "" : " ") + dirty;
  return line;
}

std::string AgendaPanel::dirtyRowsLine() const {
  const int dirty = week_.dirtyRows();
  if (dirty == 0) return {};
  const TextTable& text = ctx_.text;
  std::string line = text.at(key::kDirtyRows) + " " + std::to_string(dirty) + ".";
  // The extremes start reversed so that the first watched row replaces both. The product of the
  // chances of staying hidden treats rows as independent: 20 and 50 percent give 0.8 * 0.5 = 0.4,
  // so at least one comes out with 60 percent.
  double low = 100, high = 0, none = 1;
  int watched = 0;
  for (const RowCheck& r : week_.rows) {
    // Deeds that cannot be detected are in the total above but not in the chances.
    if (!r.dirty || !r.detectable) continue;
    ++watched;
    low = std::min(low, r.foundOut);
    high = std::max(high, r.foundOut);
    none *= 1 - r.foundOut / 100;
  }
  if (watched == 0) return line;
  const auto percent = [](double v) { return std::to_string(std::lround(v)) + "%"; };
  line += " " + text.at(key::kFoundOutChance) + " " + percent(low);
  // For a single row the chance of at least one is the same figure, so the sentence ends here.
  if (watched == 1) return line + ".";
  // Compared as they will be printed: 20.2 and 20.4 both read 20%, so no range is shown.
  if (std::lround(low) != std::lround(high))
    line += " " + text.at(key::kRangeTo) + " " + percent(high);
  line += " " + text.at(key::kEachRow) + " " + percent(100 * (1 - none)) + " " +
          text.at(key::kAtLeastOne);
  return line;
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
  // The title is part of the name, so another week or wording gets its own picture. The card is
  // painted beneath it first, as the picture has to be opaque.
  canvas.cached(
      "agenda-title-" + title, layout::kAgendaTitleArea,
      [&](Canvas& layer) {
        drawGrowing(layer);
        paintTitle(layer, title);
      },
      /*opaque=*/true);
  const Grid boxes = column(layout::kSlotBoxes, rows_);
  // The area reaches 4 units beyond the boxes on each side, hence 8 more in width and height.
  const Rect numbers{boxes.origin.x - 4, boxes.origin.y - 4, boxes.cell.x + 8,
                     boxes.pitch.y * (rows_ - 1) + boxes.cell.y + 8};
  // Party, first slot and number of rows are in the name, so a picture made for another plan is
  // not shown in its place.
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
    // The box was filled with the frame colour first; this smaller rectangle leaves just the
    // border of it visible.
    canvas.fillRect({box.x + in, box.y + in, box.w - 2 * in, box.h - 2 * in}, inside);
    // The number is the campaign's slot, not the row, so it runs on from week to week.
    canvas.text(std::to_string(slotOfRow(r)), box.centre(),
                centredText(Font::Large, layout::kSlotNumberSize, inkOn(inside)));
  }
}

}  // namespace tw
