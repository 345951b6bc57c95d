#include "screens/select_manager_screen.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "screens/select_focus_screen.h"
#include "screens/widgets.h"
#include "sim/core/flow.h"

namespace tw {

namespace {
constexpr double kPortraitW = 60, kPortraitH = 75;  // half the art's size
constexpr double kCardW = 92, kCardH = 100;
constexpr double kPanelW = 280, kPanelH = 320;
constexpr int kBounceFrames = 40;

std::string portraitName(int m) {
  char name[16];
  std::snprintf(name, sizeof name, "manager_%02d", m);
  return name;
}

// The chosen portrait's bounce: a short squash, a hop, a rest.
void bounceAt(int frame, double& lift, double& scale) {
  const int t = frame % kBounceFrames;
  lift = 0;
  scale = 1;
  if (t < 8) {
    const double s = std::sin(std::numbers::pi * t / 8);
    scale = 1 - 0.08 * s;
    lift = -3 * s;  // squashing sinks it a little
  } else if (t < 28) {
    lift = 14 * std::sin(std::numbers::pi * (t - 8) / 20);
  }
}
}  // namespace

// One manager's control: the portrait on a card, inactive unless chosen.
class ManagerControl : public Object {
 public:
  ManagerControl(GameContext& ctx, int manager, const int& bounce, std::function<void(int)> tap)
      : ctx_(ctx), manager_(manager), bounce_(bounce), tap_(std::move(tap)) {
    hitArea = Rect::centredOn(SelectManagerScreen::managerPlace(manager), kCardW, kCardH);
  }
  void onRelease(Point) override { tap_(manager_); }
  void draw(Canvas& canvas) const override {
    const bool active = ctx_.campaign.selmanager[ctx_.campaign.selparty] == manager_;
    const Point c = hitArea.centre();
    paperCard(canvas, hitArea, 14, active ? kWhite : kPaper);
    if (active) canvas.strokeRoundedRect(hitArea, 14, 4, colour(ctx_.theme.c_theme[4]));
    double lift = 0, scale = 1;
    if (active) bounceAt(bounce_, lift, scale);
    PictureStyle style{.width = kPortraitW, .height = kPortraitH, .scale = scale};
    style.inactive = !active;
    canvas.picture(portraitName(manager_), {c.x, c.y + 4 - lift}, style);
  }

 private:
  GameContext& ctx_;
  int manager_;
  const int& bounce_;
  std::function<void(int)> tap_;
};

Point SelectManagerScreen::managerPlace(int m) {
  const int k = (m - 1) / 4, j = (m - 1) % 4;
  return {112.0 + 108 * j, 172.0 + 110 * k};
}

SelectManagerScreen::SelectManagerScreen(GameContext& context) : GameScreen(context) {
  auto& back = add<Button>(Point{100, 82}, Point{76, 76});
  back.hitArea = {62, 44, 76, 76};
  back.look = [] { return "btn_back"; };
  back.tapped = [this] {
    click(synth::Sound::Click17C);
    leaveTo(ScreenId::selectfocus);
  };
  for (int m = 1; m <= kManagers; ++m)
    add<ManagerControl>(ctx, m, bounce_, [this](int chosen) { choose(chosen); });
  auto& next = add<Button>(kNextPlace, Point{88, 88});
  next.look = [] { return "btn_next"; };
  next.dimmed = [this] { return chosen() == 0; };
  next.tapped = [this] {
    if (chosen() == 0 || leaving()) return;  // inert, silent, until a manager is chosen
    commitManager(ctx.campaign, ctx.campaign.selparty);
    click(synth::Sound::Click17C);
    leaveTo(ScreenId::peralihan);
  };
}

void SelectManagerScreen::enter() {
  ctx.campaign.selmanager[ctx.campaign.selparty] = 0;
  grow_.start(10);
}

void SelectManagerScreen::update() {
  grow_.step();
  ++bounce_;
}

void SelectManagerScreen::choose(int manager) {
  click(synth::Sound::Click8C);
  ctx.campaign.selmanager[ctx.campaign.selparty] = manager;
  bounce_ = 0;
}

void SelectManagerScreen::drawBackground(Canvas& canvas) const {
  themeBackdrop(canvas, colour(ctx.theme.c_theme[0]));
}

void SelectManagerScreen::drawForeground(Canvas& canvas) const {
  title(canvas, ctx.text.at(0, 8), colour(ctx.theme.c_theme[4]));
  const double grown = 1.0 - grow_.left() / 10.0;
  canvas.pushTransform(kPanelCentre, grown, grown);
  canvas.picture("panel_manager", kPanelCentre,
                 {.width = kPanelW, .height = kPanelH, .tint = colour(ctx.theme.c_theme[4])});
  canvas.popTransform();
  const int m = chosen();
  if (grow_.running()) return;
  if (m < 1 || m > kManagers) {
    // Waiting for a choice: a big faint question mark.
    TextStyle hint = centredText(Font::Large, 150, withOpacity(kWhite, 0.25));
    canvas.text("?", {kPanelCentre.x, kPanelCentre.y + 10}, hint);
    return;
  }
  TextStyle name = centredText(Font::Large, kTitleSize * 0.75);
  shadowedText(canvas, ctx.text.at(1, 3 + m), {kPanelCentre.x, kPanelCentre.y - 90}, name);
  TextStyle perk;
  perk.size = 18;
  perk.align = Align::Centre;
  perk.wrapWidth = 234;
  perk.linePitch = 25;
  canvas.text(ctx.text.at(1, 39 + m), {kPanelCentre.x, kPanelCentre.y - 40}, perk);
}

}  // namespace tw
