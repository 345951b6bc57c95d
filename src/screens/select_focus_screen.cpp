#include "screens/select_focus_screen.h"

#include <cstdio>
#include <string>

#include "screens/screen_rules.h"
#include "screens/widgets.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"

namespace tw {

namespace {
constexpr Rect kPanel{72, 104, 816, 400};

Colour towardWhite(Colour c, double t) {
  auto mix = [t](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * t + 0.5); };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

std::string colourKey(Colour c) {
  char hex[10];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return hex;
}
}  // namespace

void themeBackdrop(Canvas& canvas, Colour shade) {
  canvas.backdrop(shade, "bg_pattern", towardWhite(shade, 0.2));
}

void themeStarburst(Canvas& canvas, Colour shade, const Starburst& burst) {
  canvas.starburstBackdrop(shade, "bg_pattern", towardWhite(shade, 0.2), burst);
}

void prepareThemeStarburst(Canvas& canvas, Colour shade) {
  canvas.prepareStarburstBackdrop(shade, "bg_pattern", towardWhite(shade, 0.2));
}

SelectFocusScreen::SelectFocusScreen(GameContext& context) : GameScreen(context) {
  auto& back = add<Button>(Point{100, 82}, Point{76, 76});
  back.hitArea = {62, 44, 76, 76};
  back.look = [] { return "btn_back"; };
  back.tapped = [this] {
    click(synth::Sound::Click17C);
    leaveTo(ScreenId::selectparty);
  };
  auto& next = add<Button>(Point{856, 540}, Point{88, 88});
  next.look = [] { return "btn_next"; };
  next.tapped = [this] {
    if (chosen() == 0 || leaving()) return;
    scAddfocus(ctx.campaign, ctx.random);
    click(synth::Sound::Click17C);
    leaveTo(ScreenId::selectmanager);
  };
  next.visible = false;
  next_ = &next;
}

void SelectFocusScreen::enter() {
  focusVar(ctx.campaign);
  managerVar(ctx.campaign);
  ctx.campaign.selfocus[ctx.campaign.selparty] = 0;
  grow_.start(10);
}

bool SelectFocusScreen::nextShown() const {
  return next_->visible;
}

void SelectFocusScreen::update() {
  grow_.step();
}

void SelectFocusScreen::onTouchAnywhere(TouchPhase phase, Point p) {
  if (phase != TouchPhase::Release) return;
  click(synth::Sound::Click8C);
  const int focus = focusAtPoint(p.x, p.y);
  if (focus == 0) return;
  next_->visible = true;
  ctx.campaign.selfocus[ctx.campaign.selparty] = focus;
}

void SelectFocusScreen::drawBackground(Canvas& canvas) const {
  if (grow_.running()) return paintBackground(canvas, true);
  // Once the panel has grown the background stands still: one opaque
  // picture of the whole window, copied plainly.
  std::string key = "focus-background-" + std::to_string(ctx.settings.language);
  for (const Rgb& c : ctx.theme.c_theme) key += colourKey(colour(c));
  const VisibleWindow& w = canvas.window();
  canvas.cached(
      key, {w.left, w.top, w.width, w.height}, [this](Canvas& c) { paintBackground(c, false); },
      /*opaque=*/true);
}

void SelectFocusScreen::paintBackground(Canvas& canvas, bool cacheCells) const {
  const Theme& theme = ctx.theme;
  themeBackdrop(canvas, colour(theme.c_theme[0]));
  const double grown = 1.0 - grow_.left() / 10.0;
  canvas.pushTransform(kPanel.centre(), grown, grown);
  canvas.picture(
      "panel_focus", {kPanel.x, kPanel.y},
      {.width = kPanel.w, .height = kPanel.h, .tint = colour(theme.c_theme[1]), .centred = false});
  canvas.popTransform();

  TextStyle name = centredText(Font::Small, 14);
  name.wrapWidth = 110;
  name.linePitch = 18;
  for (int f = 1; f <= kFocuses; ++f) {
    const DesignRect c = focusCell(f);
    const Rect cell{c.x, c.y, c.w, c.h};
    const Colour centre = colour(theme.c_theme[3]), rim = colour(theme.c_theme[4]);
    // A blended gradient costs the software renderer dearly: drawn once.
    auto paintCell = [&](Canvas& c) { radialRoundedRect(c, cell, 14, centre, rim); };
    if (cacheCells)
      canvas.cached("focus-cell-" + std::to_string(f) + "-" + colourKey(centre) + colourKey(rim),
                    cell, paintCell);
    else
      paintCell(canvas);
    canvas.strokeRoundedRect(cell, 14, 2, withOpacity(kInk, 0.6));
    shadowedText(canvas, ctx.text.at(1, 19 + f), cell.centre(), name);
  }
}

void SelectFocusScreen::drawForeground(Canvas& canvas) const {
  title(canvas, ctx.text.at(0, 67), colour(ctx.theme.c_theme[4]));
  const int f = chosen();
  if (f < 1 || f > kFocuses || grow_.running()) return;
  const DesignRect c = focusCell(f);
  canvas.strokeRoundedRect({c.x - 4, c.y - 4, c.w + 8, c.h + 8}, 17, 4, kBlack);

  // What the focus brings in each voter segment, in thousands of voters.
  canvas.fillRoundedRect({176, 466, 608, 30}, 15, withOpacity(kInk, 0.55));
  TextStyle effect = centredText(Font::Large, 15);
  for (int s = 1; s <= 3; ++s) {
    const std::string line =
        ctx.text.at(0, 55 + s) + " " + focusEffectText(ctx.campaign.focus[f][s]);
    canvas.text(line, {320.0 + 160 * (s - 1), 482}, effect);
  }
}

}  // namespace tw
