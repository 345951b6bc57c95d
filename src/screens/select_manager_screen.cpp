/*
 * Lets the player pick a manager for the chosen party and commits the pick on the way to the week
 * opening. The shared state is the party's slot in `selmanager`, where 0 means none: choose writes
 * it, while the cards, the info panel and the next control read it afresh when they draw or are
 * tapped, so nobody has to be notified. The party must therefore be settled before this screen
 * opens. One frame counter, restarted by each choice, drives the bounce of the active card.
 */
#include "screens/select_manager_screen.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "screens/layout/select_manager_layout.h"
#include "screens/panel.h"
#include "screens/select_focus_screen.h"
#include "screens/widgets.h"
#include "sim/core/flow.h"
#include "text/text_keys.h"

namespace tw {

namespace {
constexpr int kBounceFrames = 40;

// Pads to two digits: manager 3 gives "manager_03".
std::string portraitName(int m) {
  char name[16];
  std::snprintf(name, sizeof name, "manager_%02d", m);
  return name;
}

// The chosen portrait's bounce: a short squash, a hop, a rest.
void bounceAt(int frame, double& lift, double& scale) {
  // Frames 0 to 7 squash, 8 to 27 hop, 28 to 39 rest. At frame 4 the scale is 0.92 and the lift
  // -3; at frame 18 the lift peaks at 14. Each sine starts and ends at zero, so the phases join
  // without a jump.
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
    // Managers count from 1, grid cells from 0.
    hitArea = layout::kManagerGrid.cellRect(manager - 1);
    name = layout::managerCardName(manager);
  }
  void onRelease(Point) override { tap_(manager_); }
  void draw(Canvas& canvas) const override {
    const bool active = ctx_.campaign.selmanager[ctx_.campaign.selparty] == manager_;
    const Point c = hitArea.centre();
    paperCard(canvas, hitArea, 14, active ? kWhite : kPaper);
    if (active) canvas.strokeRoundedRect(hitArea, 14, 4, colour(ctx_.theme.c_theme[4]));
    double lift = 0, scale = 1;
    if (active) bounceAt(bounce_, lift, scale);
    PictureStyle style{
        .width = layout::kPortraitSize.x, .height = layout::kPortraitSize.y, .scale = scale};
    style.inactive = !active;
    // y grows downwards, so a positive lift is subtracted to raise the portrait.
    canvas.picture(portraitName(manager_), {c.x, c.y + 4 - lift}, style);
  }

 private:
  GameContext& ctx_;
  int manager_;
  // Refers to the screen's own counter, so the card sees each new count without being told; the
  // counter must outlive the card.
  const int& bounce_;
  std::function<void(int)> tap_;
};

// The manager info panel: the chosen manager's name and perk, or a faint
// question mark while none is chosen.
class ManagerPanel : public Panel {
 public:
  explicit ManagerPanel(GameContext& ctx) : Panel(layout::kManagerPanel), ctx_(ctx) {
    hitArea = {};  // only shows
  }

 protected:
  void drawGrowing(Canvas& canvas) const override {
    canvas.picture(std::string(layout::kManagerPanel.art), area().centre(),
                   {.width = area().w, .height = area().h, .tint = colour(ctx_.theme.c_theme[4])});
  }
  void drawOpened(Canvas& canvas) const override {
    const Point centre = area().centre();
    const int m = ctx_.campaign.selmanager[ctx_.campaign.selparty];
    // Besides 0 for none, this keeps an out-of-range number away from the name and perk lookups.
    if (m < 1 || m > kManagers) {
      // A pale mark on the card's shade, as pale as still reads.
      const Colour card = colour(ctx_.theme.c_theme[4]);
      // The mark begins as white at 60 percent over the card's colour, then shifts only as far as
      // a contrast of 3.6 requires.
      TextStyle hint = centredText(
          Font::Large, 150, shadeThatReads(blendOver(withOpacity(kWhite, 0.6), card), card, 3.6));
      canvas.text("?", {centre.x, centre.y + 10}, hint);
      return;
    }
    const Colour panel = colour(ctx_.theme.c_theme[4]);
    const std::string& name = ctx_.text.at(key::managerName(m));
    // The band is measured from the panel's corner, hence the panel's origin added below.
    const Rect band = layout::kManagerNameBand;
    readableText(canvas, name, {area().x + band.centre().x, area().y + band.centre().y},
                 managerNameStyle(canvas, name), panel);
    TextStyle perk;
    perk.size = 18;
    perk.align = Align::Centre;
    perk.wrapWidth = 234;
    perk.linePitch = 25;
    canvas.text(ctx_.text.at(key::managerPerk(m)), {centre.x, centre.y - 40},
                readableOn(perk, panel));
  }

 private:
  GameContext& ctx_;
};

// Shrinks one unit at a time, measuring after each step, and stops at the first size that fits.
// The smallest size ends the loop too, so a very long name may still be wider than the band.
TextStyle managerNameStyle(Canvas& canvas, const std::string& name) {
  TextStyle style = centredText(Font::Large, kTitleSize * 0.75);
  while (style.size > layout::kManagerNameSmallest &&
         canvas.textWidth(name, style.font, style.size) > layout::kManagerNameWidth)
    style.size -= 1;
  return style;
}

SelectManagerScreen::SelectManagerScreen(GameContext& context) : GameScreen(context) {
  addBackControl(ScreenId::selectfocus);
  for (int m = 1; m <= kManagers; ++m)
    add<ManagerControl>(ctx, m, bounce_, [this](int chosen) { choose(chosen); });
  Button& next = addNextControl([this] {
    if (chosen() == 0 || leaving()) return;  // inert, silent, until a manager is chosen
    // Commit first, then announce: setUpDone receives the campaign as it stands after the commit.
    commitManager(ctx.campaign, ctx.campaign.selparty);
    // A ranked campaign's set-up is the service's, announced once it has come.
    if (!(ctx.ranked && ctx.ranked->playing())) ctx.steps.setUpDone(ctx.campaign);
    click(synth::Sound::Click17C);
    leaveTo(ScreenId::peralihan);
  });
  // The same test as in the handler above, which does the actual refusing; this one only changes
  // the look.
  next.dimmed = [this] { return chosen() == 0; };
  panel_ = &add<ManagerPanel>(ctx);
}

void SelectManagerScreen::enter() {
  // Drops any earlier choice, so returning to this screen starts with no active card, the question
  // mark on the panel and the next control dimmed.
  ctx.campaign.selmanager[ctx.campaign.selparty] = 0;
  panel_->open();
}

void SelectManagerScreen::update() {
  // Counts even while nobody is chosen; only an active card uses the value.
  ++bounce_;
}

void SelectManagerScreen::choose(int manager) {
  click(synth::Sound::Click8C);
  ctx.campaign.selmanager[ctx.campaign.selparty] = manager;
  // Starts the cycle at the squash, also when the same manager is tapped again.
  bounce_ = 0;
}

void SelectManagerScreen::drawBackground(Canvas& canvas) const {
  themeBackdrop(canvas, colour(ctx.theme.c_theme[0]));
}

void SelectManagerScreen::drawForeground(Canvas& canvas) const {
  title(canvas, ctx.text.at(key::kTitleSelectManager), colour(ctx.theme.c_theme[4]),
        colour(ctx.theme.c_theme[0]));
}

}  // namespace tw
