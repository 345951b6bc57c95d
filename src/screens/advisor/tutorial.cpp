#include "screens/advisor/tutorial.h"

#include <algorithm>
#include <optional>

#include "screens/game_screen.h"
#include "screens/layout/planner_layout.h"
#include "screens/panel.h"
#include "screens/widgets.h"
#include "screens/workroom/workroom_panels.h"
#include "sim/core/flow.h"
#include "text/keys/keys_planner.h"

namespace tw {

namespace {

// Closing the agenda with every slot chosen clears the desk above the box.
constexpr Rect kAboveTheBox{0, 0, 896, 480};

// What each page points at: a desk control, or the panel it is read over.
struct PagePointer {
  std::optional<WorkroomControl> control;
  std::optional<WorkroomPanel> panel;
};
PagePointer pointerOf(int page) {
  using C = WorkroomControl;
  using P = WorkroomPanel;
  if (page == 0) return {};
  if (page == 1) return {C::Agenda, {}};
  if (page <= Tutorial::kPlanningPage) return {{}, P::Agenda};
  if (page == 6) return {C::PartyInfo, {}};
  if (page <= 13) return {{}, P::PartyInfo};
  if (page == 14) return {C::News, {}};
  if (page == 15) return {{}, P::News};
  if (page == 16) return {C::Survey, {}};
  if (page == 17) return {{}, P::Survey};
  if (page == 18) return {C::Statistics, {}};
  if (page < Tutorial::kLastPage) return {{}, P::Statistics};
  return {C::Next, {}};
}

bool meets(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TutorialPanel::TutorialPanel(Tutorial& tutorial) : tutorial_(tutorial) {
  name = "advisor";
  hitArea = layout::kAdvisorBox;
}

Tutorial::Tutorial(WorkroomHost& host, GameContext& context) : host_(host), ctx_(context) {}

void Tutorial::start() {
  Screen& screen = host_.workroomScreen();
  panel_ = &screen.add<TutorialPanel>(*this);
  screen.hideAllBut(panel_);
  delay_.start(kStartDelayFrames);
}

const Object* Tutorial::pointedAt() const {
  const PagePointer pointer = pointerOf(page_);
  if (pointer.control) return &host_.control(*pointer.control);
  if (pointer.panel) return host_.openedPanel(*pointer.panel);
  return nullptr;
}

void Tutorial::placeBox() {
  const VisibleWindow& shown = ctx_.canvas.window();
  const Rect window = windowRect(shown);
  const double bottom = window.y + window.h;
  Panel* readOver = nullptr;
  for (const WorkroomPanelRow& row : kWorkroomPanels) {
    Panel* each = host_.openedPanel(row.panel);
    if (each && each->visible) readOver = each;
  }
  if (readOver == host_.openedPanel(WorkroomPanel::Agenda) && readOver) {
    place_ = advisorPlace(shown);
  } else if (readOver) {
    place_ = advisorPlace(shown, bottom - layout::kAdvisorBox.h, bottom);
    const Rect room{window.x, window.y, window.w,
                    place_.box.y - layout::kTutorialPanelGap - window.y};
    const Placement fitted = fitInto(readOver->area(), room);
    if (!(fitted == readOver->placement)) readOver->place(fitted);
  } else {
    place_ = advisorPlace(shown, window.y, window.y + layout::kAdvisorBox.h);
  }
  // The box runs across the whole display; it takes touches (and the ring)
  // on the part inside the window, where a narrow display shows it.
  if (panel_) {
    const Rect& box = place_.box;
    const double x0 = std::max(box.x, window.x), x1 = std::min(box.x + box.w, window.x + window.w);
    const double y0 = std::max(box.y, window.y), y1 = std::min(box.y + box.h, bottom);
    panel_->hitArea = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  }
  if (!skip_) return;
  auto& skip = static_cast<Button&>(*skip_);
  const Rect& box = place_.box;
  const double gap = layout::kAdvisorBox.y - layout::kSkipTutorial.centre.y;
  // Above the box, or below it where the box stands at the window's top.
  const double y = box.y - gap >= window.y + gap ? box.y - gap : box.y + box.h + gap;
  // Over a panel it stands on the panel's frame at its lower left corner,
  // outside the panel's words (a tall window shows the panel at its full
  // width, where the design's place would reach the question's first word).
  const double left = readOver
                          ? std::min(layout::kSkipTutorial.centre.x,
                                     readOver->shownArea().x + layout::kSkipTutorial.size.x / 2)
                          : layout::kSkipTutorial.centre.x;
  const Object* pointed = pointerOf(page_).control ? pointedAt() : nullptr;
  for (double x : {left, layout::kSkipRightX}) {
    skip.hitArea.x += x - skip.centre.x;
    skip.hitArea.y += y - skip.centre.y;
    skip.centre = {x, y};
    if (!pointed || !meets(skip.hitArea, pointed->shownArea())) break;
  }
}

void Tutorial::stepPanel() {
  placeBox();
  if (!delay_.running()) {
    ++typed_;
    return;
  }
  if (!delay_.step()) return;
  Screen& screen = host_.workroomScreen();
  turnTo(0);
  screen.hideAllBut(panel_);
  auto& skip = screen.add<Button>(layout::kSkipTutorial);
  // The caption is the control's own, the same in both languages.
  skip.caption = [] { return "skip"; };
  skip.captionStyle = centredText(Font::Large, 16, kWhite);
  skip.tapped = [this] { skipTapped(); };
  skip_ = &skip;
  placeBox();
}

void Tutorial::drawPanel(Canvas& canvas) const {
  if (delay_.running()) return;
  drawAdvisorBox(canvas, ctx_, place_);
  text_.draw(canvas, place_.text(), advisorTextStyle(ctx_), typed_);
}

void Tutorial::turnTo(int page) {
  // The clamp lets callers pass page_ + 1 freely: on page 25 that stays 25 and types the page
  // again.
  page_ = std::clamp(page, 0, kLastPage);
  typed_ = 0;
  text_.setText(ctx_.text.at(key::tutorialPage(page_)));
}

void Tutorial::advisorTapped() {
  if (delay_.running()) return;
  ctx_.audio.play(synth::Sound::Click8C);
  // The planning page waits for the agenda to be closed with every slot chosen.
  const bool turning = shownWhole() && page_ != kPlanningPage;
  if (turning) {
    // finish() has removed the panel and cleared panel_, which the last page's action would still
    // use, so the tap ends here.
    if (page_ == kLastPage) return finish();
    turnTo(page_ + 1);
  } else {
    // This is not yet whole for shownWhole(), which wants more than the length: a 40-character
    // page is set to 40, and the next frame's step makes it 41, after which a tap can turn the
    // page.
    typed_ = pageLength();
  }
  // A completing tap runs the action as well, so an action may run more than once on its page and
  // must allow for that.
  runPageAction(turning);
}

void Tutorial::runPageAction(bool arrived) {
  Screen& screen = host_.workroomScreen();
  switch (page_) {
    case 1:
      host_.control(WorkroomControl::Agenda).visible = true;
      break;
    case 2:
      open(WorkroomPanel::Agenda);
      break;
    case 7:
      open(WorkroomPanel::PartyInfo);
      break;
    case 14:
      host_.closePanel(WorkroomPanel::PartyInfo);
      host_.control(WorkroomControl::News).visible = true;
      break;
    case 15:
      open(WorkroomPanel::News);
      break;
    case 16:
      // Panels hidden here are the ones closeHiddenPanels() then closes, since it goes by their
      // visible flag. showAdvisor() follows because the skip control was hidden too.
      screen.hideAllBut(panel_);
      closeHiddenPanels();
      showAdvisor();
      host_.control(WorkroomControl::Survey).visible = true;
      break;
    case 17:
      open(WorkroomPanel::Survey);
      break;
    case 18:
      // Coming from the survey page the advisor steps aside until the survey
      // panel's own tap brings the page back; a tap that only completes the
      // page leaves it where it is.
      if (!arrived) break;
      if (panel_) panel_->visible = false;
      if (skip_) skip_->visible = false;
      break;
    case 19:
      open(WorkroomPanel::Statistics);
      break;
    case kLastPage:
      screen.hideAllBut(panel_);
      closeHiddenPanels();
      showAdvisor();
      break;
    default:
      break;
  }
}

void Tutorial::open(WorkroomPanel panel) {
  // Comparing the panel before and after tells whether a new one appeared; a repeated action on
  // the same page then leaves the drawing order alone.
  const Panel* before = host_.openedPanel(panel);
  host_.openPanel(panel);
  if (host_.openedPanel(panel) != before) raise();
}

void Tutorial::panelButtonTapped(WorkroomPanel) {
  // Which button was tapped makes no difference: on page 1 the agenda control is shown, and a tap
  // on it turns to page 2.
  turnTo(page_ + 1);
  showAdvisor();
}

void Tutorial::agendaClosed(bool complete) {
  if (!complete) return;
  turnTo(6);
  for (Object* each : host_.workroomScreen().objects()) {
    if (each != panel_ && each != skip_ && kAboveTheBox.contains(each->shownArea().centre()))
      each->visible = false;
  }
  showAdvisor();
  host_.control(WorkroomControl::PartyInfo).visible = true;
  host_.closePanel(WorkroomPanel::Agenda);
}

void Tutorial::panelTapped(WorkroomPanel panel) {
  Screen& screen = host_.workroomScreen();
  switch (panel) {
    case WorkroomPanel::PartyInfo:
      // Party info spans several pages: each tap turns one, and only at page 13 does the panel
      // close and the news control take over.
      if (page_ != 13) return turnTo(page_ + 1);
      host_.control(WorkroomControl::PartyInfo).visible = false;
      host_.control(WorkroomControl::News).visible = true;
      turnTo(14);
      host_.closePanel(panel);
      break;
    case WorkroomPanel::News:
      // The tapped panel stays visible until closePanel() at the end; the advisor and the next
      // control are shown after the hiding, or it would cover them too.
      screen.hideAllBut(host_.openedPanel(panel));
      showAdvisor();
      host_.control(WorkroomControl::Survey).visible = true;
      turnTo(page_ + 1);
      host_.closePanel(panel);
      break;
    case WorkroomPanel::Survey:
      screen.hideAllBut(host_.openedPanel(panel));
      showAdvisor();
      // The tap may come on page 17, or on 18 after the advisor has stepped aside; both lead to
      // page 18.
      turnTo(18);
      host_.control(WorkroomControl::Statistics).visible = true;
      host_.closePanel(panel);
      break;
    case WorkroomPanel::Statistics:
      if (page_ != 24) return turnTo(page_ + 1);
      turnTo(kLastPage);
      screen.hideAllBut(host_.openedPanel(panel));
      // The skip control, just hidden with the rest, is left hidden.
      showAdvisor(false);
      host_.closePanel(panel);
      break;
    case WorkroomPanel::Agenda:
      break;  // the agenda has its close mark
  }
}

void Tutorial::questionPressed() {
  if (panel_) panel_->visible = false;
}

void Tutorial::showAdvisor(bool withSkip) {
  if (!panel_) return;
  panel_->visible = true;
  if (withSkip && skip_) skip_->visible = true;
  raise();
}

void Tutorial::raise() {
  // A panel opened after the advisor covers it; the advisor and the skip
  // control come back on top, keeping whether they are shown.
  if (!panel_) return;
  Screen& screen = host_.workroomScreen();
  const bool panelShown = panel_->visible;
  Object* old = panel_;
  panel_ = &screen.add<TutorialPanel>(*this);
  panel_->visible = panelShown;
  panel_->hitArea = old->hitArea;
  // The keyboard's ring stays on the tutorial's next step.
  screen.passFocus(*old, *panel_);
  screen.remove(*old);
  if (skip_) {
    auto* oldSkip = static_cast<Button*>(skip_);
    auto& skip = screen.add<Button>(layout::kSkipTutorial);
    skip.caption = oldSkip->caption;
    skip.captionStyle = oldSkip->captionStyle;
    skip.tapped = oldSkip->tapped;
    skip.visible = oldSkip->visible;
    screen.passFocus(*oldSkip, skip);
    screen.remove(*oldSkip);
    skip_ = &skip;
  }
  placeBox();
}

void Tutorial::closeHiddenPanels() {
  for (const WorkroomPanelRow& row : kWorkroomPanels) {
    const WorkroomPanel each = row.panel;
    Panel* panel = host_.openedPanel(each);
    if (!panel || panel->visible) continue;
    if (each == WorkroomPanel::Agenda) copySelectionsToAgenda(ctx_.campaign);
    host_.closePanel(each);
  }
}

void Tutorial::closeEveryPanel() {
  for (const WorkroomPanelRow& row : kWorkroomPanels) {
    const WorkroomPanel each = row.panel;
    if (!host_.openedPanel(each)) continue;
    if (each == WorkroomPanel::Agenda) copySelectionsToAgenda(ctx_.campaign);
    host_.closePanel(each);
  }
}

void Tutorial::finish() {
  Screen& screen = host_.workroomScreen();
  ctx_.settings.tutorial = 0;
  // Kept at once: a game closed before the next control would run it again.
  ctx_.saveSettings();
  ctx_.campaign.showm = 0;
  screen.hideAllBut(panel_);
  closeHiddenPanels();
  host_.showStandardControls();
  screen.remove(*panel_);
  if (skip_) screen.remove(*skip_);
  panel_ = skip_ = nullptr;
}

void Tutorial::skipTapped() {
  Screen& screen = host_.workroomScreen();
  ctx_.audio.play(synth::Sound::Click21B);
  ctx_.settings.tutorial = 0;
  ctx_.saveSettings();
  ctx_.campaign.showm = 0;
  // A panel left open goes; the agenda's rows become the agenda on the way.
  closeEveryPanel();
  screen.hideAllBut(skip_);
  host_.showStandardControls();
  screen.remove(*skip_);
  screen.remove(*panel_);
  panel_ = skip_ = nullptr;
}

}  // namespace tw
