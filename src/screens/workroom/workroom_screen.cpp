#include "screens/workroom/workroom_screen.h"

#include "screens/campaign_saving.h"
#include "screens/campaign_screens.h"
#include "screens/layout/workroom_layout.h"
#include "screens/storage_messages.h"
#include "screens/widgets.h"
#include "screens/workroom/warning_box.h"
#include "screens/workroom/workroom_panels.h"
#include "sim/core/flow.h"
#include "storage/savegame.h"
#include "storage/settings.h"
#include "text/text_keys.h"

namespace tw {

namespace {

// The paper strips the desk's labels stand on (desk.svg).
constexpr Colour kLabelPaper{0xF4, 0xEB, 0xD2, 255};

// A touch area of the desk with its label beside it.
class DeskButton : public Button {
 public:
  DeskButton(const layout::DeskButtonSpec& spec, GameContext& ctx)
      : Button(spec.control), spec_(spec), ctx_(ctx) {}
  void draw(Canvas& canvas) const override { drawLabel(canvas); }
  // The label is part of the desk: the screen draws it while the control is
  // hidden (the tutorial, a panel, the warning box), so the desk never goes blank.
  void drawLabel(Canvas& canvas) const {
    // Theme shade 3 at 0.8 on the label's paper strip, or the nearest
    // darker shade of it where that reads too faintly.
    const Colour faint = blendOver(withOpacity(colour(ctx_.theme.c_theme[3]), 0.8), kLabelPaper);
    TextStyle label = centredText(Font::Large, layout::kDeskLabelSize,
                                  shadeThatReads(faint, kLabelPaper, kReadableContrast + 0.3));
    label.wrapWidth = spec_.wrap;
    label.rotation = spec_.tilt;
    label.scale = pressed() ? pressScale : 1;
    canvas.text(ctx_.text.at(spec_.caption), spec_.label, label);
  }
  std::string spokenText() const override { return ctx_.text.at(spec_.caption); }

 private:
  const layout::DeskButtonSpec& spec_;
  GameContext& ctx_;
};

// The back control, which carries the week's name as the screen's title.
class WeekBackControl : public Button {
 public:
  explicit WeekBackControl(GameContext& ctx) : Button(layout::kBack), ctx_(ctx) {}
  void draw(Canvas& canvas) const override {
    Button::draw(canvas);
    const int cw = ctx_.campaign.cw;
    if (cw < 1 || cw > kWeeks) return;
    // Large letters on the bunting's shade: 3:1 reads.
    TextStyle title = centredText(
        Font::Small, layout::kWeekTitleSize,
        shadeThatReads(colour(ctx_.theme.c_theme[4]), colour(ctx_.theme.c_theme[1]), 3));
    title.rotation = layout::kWeekTitleTilt;
    canvas.text(ctx_.text.at(key::weekName(cw)), layout::kWeekTitle, title);
  }

 private:
  GameContext& ctx_;
};

}  // namespace

WorkroomScreen::WorkroomScreen(GameContext& context) : GameScreen(context) {
  for (const WorkroomPanelRow& row : kWorkroomPanels) {
    auto& button = add<DeskButton>(row.desk, ctx);
    button.tapped = [this, panel = row.panel] { tapPanelButton(panel); };
    controls_[static_cast<int>(deskControl(row.panel))] = &button;
  }
  auto& back = add<WeekBackControl>(ctx);
  back.tapped = [this] { tapBack(); };
  controls_[static_cast<int>(WorkroomControl::Back)] = &back;
  controls_[static_cast<int>(WorkroomControl::Next)] = &addNextControl([this] { tapNext(); });
  controls_[static_cast<int>(WorkroomControl::Data)] =
      &addDataPanelControl(*this, ctx, [this] { showStandardControls(); });
  for (Object* each : controls_) markStandard(*each);
}

WorkroomScreen::~WorkroomScreen() = default;

void WorkroomScreen::enter() {
  // The same draws in the same order as a week of the simulator.
  enterWorkroom(ctx.campaign, ctx.random);
  ctx.audio.stopAll();
  startMusic(synth::Sound::Working);
}

void WorkroomScreen::update() {
  // The advisor comes in the first frame, once every control exists.
  if (!advisorStarted_) {
    advisorStarted_ = true;
    tutorial_ = startWorkroomAdvisor(*this, ctx);
  }
}

void WorkroomScreen::drawBackground(Canvas& canvas) const {
  const Colour base = colour(ctx.theme.c_theme[1]);
  canvas.fillWindow(base);
  // The desk over its shade, kept as one opaque picture.
  const Rgb c = ctx.theme.c_theme[1];
  const std::string key = "workroom-desk-" + std::to_string(c.r) + "-" + std::to_string(c.g) + "-" +
                          std::to_string(c.b);
  canvas.cached(
      key, {0, 0, kDesignWidth, kDesignHeight},
      [base](Canvas& layer) {
        layer.fillRect({0, 0, kDesignWidth, kDesignHeight}, base);
        layer.picture("desk", {0, 0},
                      {.width = kDesignWidth, .height = kDesignHeight, .centred = false});
      },
      true);
  for (const WorkroomPanelRow& row : kWorkroomPanels) {
    const auto* desk =
        dynamic_cast<const DeskButton*>(controls_[static_cast<int>(deskControl(row.panel))]);
    if (desk && !desk->visible) desk->drawLabel(canvas);
  }
}

void WorkroomScreen::beforeQuit() {
  saveCampaign();
}

SaveOutcome WorkroomScreen::saveCampaign() {
  return saveCampaignNow(ctx);
}

bool WorkroomScreen::tutorialRunning() const {
  return tutorial_ && ctx.settings.tutorial == 1;
}

int WorkroomScreen::warningShown() const {
  const auto* box = dynamic_cast<const WarningBox*>(find(layout::kWarningBox.name));
  return box ? box->warning() : 0;
}

void WorkroomScreen::tapPanelButton(WorkroomPanel panel) {
  click(synth::Sound::Click6A);
  hideAllBut(nullptr);
  openPanel(panel);
  if (tutorialRunning()) tutorial_->panelButtonTapped(panel);
}

void WorkroomScreen::tapOpenPanel(WorkroomPanel panel) {
  click(synth::Sound::Click9A);
  if (tutorialRunning()) {
    tutorial_->panelTapped(panel);
    return;
  }
  closePanel(panel);
  showStandardControls();
}

void WorkroomScreen::openPanel(WorkroomPanel panel) {
  if (Panel* open = openedPanel(panel)) {
    if (open->visible) return;
    // A panel left hidden behind would answer for the one asked for and
    // show nothing: it goes, and a fresh one opens.
    open->close();
  }
  PanelHooks hooks;
  hooks.tapped = [this, panel] { tapOpenPanel(panel); };
  hooks.questionPressed = [this] {
    if (tutorialRunning()) tutorial_->questionPressed();
  };
  hooks.closed = [this](bool complete) {
    if (tutorialRunning()) tutorial_->agendaClosed(complete);
  };
  hooks.showStandardControls = [this] { showStandardControls(); };
  workroomPanel(panel).open(*this, ctx, std::move(hooks));
}

Panel* WorkroomScreen::openedPanel(WorkroomPanel panel) {
  return dynamic_cast<Panel*>(find(workroomPanel(panel).spec.name));
}

void WorkroomScreen::closePanel(WorkroomPanel panel) {
  if (Panel* open = openedPanel(panel)) open->close();
}

Object& WorkroomScreen::control(WorkroomControl which) {
  return *controls_[static_cast<int>(which)];
}

void WorkroomScreen::showStandardControls() {
  Screen::showStandardControls();
}

void WorkroomScreen::tapNext() {
  // The settings keep a tutorial switched off on the way, whatever the check says.
  ctx.saveSettings();
  const int warning = scWeekCheck(ctx.campaign);
  if (warning != kPlanAccepted) {
    hideAllBut(nullptr);
    openWarningBox(*this, ctx, warning, [this] { showStandardControls(); });
    return;
  }
  click(synth::Sound::Click17C);
  leaveTo(ScreenId::result);
}

void WorkroomScreen::tapBack() {
  click(synth::Sound::Click17C);
  if (leaving()) return;
  // A save that failed keeps the player here with the campaign as it is,
  // told why, to free the storage and press back again or quit knowingly.
  if (!saveCampaign()) return;
  leaveTo(ScreenId::selectgame);
}

std::unique_ptr<Screen> makeWorkroomScreen(GameContext& context) {
  return std::make_unique<WorkroomScreen>(context);
}

}  // namespace tw
