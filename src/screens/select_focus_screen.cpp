#include "screens/select_focus_screen.h"

#include <cstdio>
#include <string>

#include "screens/layout/select_focus_layout.h"
#include "screens/panel.h"
#include "screens/screen_rules.h"
#include "screens/widgets.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "text/text_keys.h"

namespace tw {

namespace {
std::string colourKey(Colour c) {
  char hex[10];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return hex;
}

// The panel's card at full size.
void paintFocusCard(Canvas& canvas, const Theme& theme) {
  const Rect r = layout::kFocusPanel.drawn();
  canvas.picture(std::string(layout::kFocusPanel.art), {r.x, r.y},
                 {.width = r.w, .height = r.h, .tint = colour(theme.c_theme[1]), .centred = false});
}

// Focus area f's cell: its gradient (kept as a picture when `cacheGradient`:
// a blended gradient costs the software renderer dearly), rim and name.
void paintFocusCell(Canvas& canvas, const GameContext& ctx, int f, bool cacheGradient) {
  const Rect cell = layout::kFocusGrid.cellRect(f - 1);
  const Colour centre = colour(ctx.theme.c_theme[3]), rim = colour(ctx.theme.c_theme[4]);
  constexpr double radius = layout::kFocusCellRadius;
  auto paintGradient = [&](Canvas& c) { radialRoundedRect(c, cell, radius, centre, rim); };
  if (cacheGradient)
    canvas.cached("focus-cell-" + std::to_string(f) + "-" + colourKey(centre) + colourKey(rim),
                  cell, paintGradient);
  else
    paintGradient(canvas);
  canvas.strokeRoundedRect(cell, radius, 2, withOpacity(kInk, 0.6));
  // Plain white where the cell's shade is dark enough, rimmed in ink on the
  // light shades: a drop shadow would double such small letters.
  TextStyle name = centredText(Font::Small, 14);
  name.wrapWidth = layout::kFocusNameWrap;
  name.linePitch = 18;
  canvas.text(ctx.text.at(key::focusName(f)), cell.centre(), readableOn(name, centre));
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

// The focus panel: the tinted card behind the grid, growing as the screen
// opens.
class FocusPanel : public Panel {
 public:
  explicit FocusPanel(const Theme& theme) : Panel(layout::kFocusPanel), theme_(theme) {
    hitArea = {};  // the screen hears every release
  }

 protected:
  // Once grown, the card is part of the screen's kept background.
  void drawGrowing(Canvas& canvas) const override {
    if (!opened()) paintFocusCard(canvas, theme_);
  }

 private:
  const Theme& theme_;
};

// One focus area's cell, called "focus-f". The screen hears the release and
// chooses by the grid's rule, which also covers the gaps between cells.
class FocusCell : public Object {
 public:
  FocusCell(GameContext& ctx, const FocusPanel& panel, int focus)
      : ctx_(ctx), panel_(panel), focus_(focus) {
    hitArea = layout::kFocusGrid.cellRect(focus - 1);
    name = layout::focusCellName(focus);
  }
  // Once the panel has grown, the cell is part of the screen's kept background.
  void draw(Canvas& canvas) const override {
    if (!panel_.opened()) paintFocusCell(canvas, ctx_, focus_, /*cacheGradient=*/true);
  }

 private:
  GameContext& ctx_;
  const FocusPanel& panel_;
  int focus_;
};

SelectFocusScreen::SelectFocusScreen(GameContext& context) : GameScreen(context) {
  // The panel and its cells first, drawn under the back and next controls.
  panel_ = &add<FocusPanel>(ctx.theme);
  for (int f = 1; f <= kFocuses; ++f) add<FocusCell>(ctx, *panel_, f);
  addBackControl(ScreenId::selectparty, layout::kFocusBack);
  next_ = &addNextControl([this] {
    if (chosen() == 0 || leaving()) return;
    scAddfocus(ctx.campaign, ctx.random, &ctx.ledger);
    click(synth::Sound::Click17C);
    leaveTo(ScreenId::selectmanager);
  });
  next_->visible = false;
}

void SelectFocusScreen::enter() {
  focusVar(ctx.campaign);
  managerVar(ctx.campaign);
  ctx.campaign.selfocus[ctx.campaign.selparty] = 0;
  panel_->open();
}

bool SelectFocusScreen::nextShown() const {
  return next_->visible;
}

void SelectFocusScreen::onTouchAnywhere(TouchPhase phase, Point p) {
  if (phase != TouchPhase::Release) return;
  click(synth::Sound::Click8C);
  const int focus = focusAtPoint(p);
  if (focus == 0) return;
  next_->visible = true;
  ctx.campaign.selfocus[ctx.campaign.selparty] = focus;
}

void SelectFocusScreen::drawBackground(Canvas& canvas) const {
  const Theme& theme = ctx.theme;
  if (!panel_->opened()) return themeBackdrop(canvas, colour(theme.c_theme[0]));
  // Once the panel has grown the background stands still: the backdrop, the
  // card and the cells as one opaque picture of the whole window, copied
  // plainly.
  std::string key = "focus-background-" + std::to_string(ctx.settings.language);
  for (const Rgb& c : theme.c_theme) key += colourKey(colour(c));
  canvas.cached(
      key, displayRect(canvas.window()),
      [this, &theme](Canvas& c) {
        themeBackdrop(c, colour(theme.c_theme[0]));
        paintFocusCard(c, theme);
        for (int f = 1; f <= kFocuses; ++f) paintFocusCell(c, ctx, f, /*cacheGradient=*/false);
      },
      /*opaque=*/true);
}

void SelectFocusScreen::drawForeground(Canvas& canvas) const {
  title(canvas, ctx.text.at(key::kTitleSelectFocus), colour(ctx.theme.c_theme[4]),
        colour(ctx.theme.c_theme[0]));
  const int f = chosen();
  if (f < 1 || f > kFocuses || !panel_->opened()) return;
  const Rect c = layout::kFocusGrid.cellRect(f - 1);
  canvas.strokeRoundedRect({c.x - 4, c.y - 4, c.w + 8, c.h + 8}, 17, 4, kBlack);

  // What the focus brings in each voter segment, in thousands of voters.
  canvas.fillRoundedRect(layout::kFocusEffectStrip, 15, withOpacity(kInk, 0.55));
  TextStyle effect = centredText(Font::Large, 15);
  for (int s = 1; s <= 3; ++s) {
    const std::string line =
        ctx.text.at(key::segmentName(s)) + " " + focusEffectText(ctx.campaign.focus[f][s]);
    const Point& first = layout::kFocusFirstEffect;
    canvas.text(line, {first.x + layout::kFocusEffectPitch * (s - 1), first.y}, effect);
  }
}

}  // namespace tw
