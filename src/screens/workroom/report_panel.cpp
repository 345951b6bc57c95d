/*
 * Draws the frame that report panels have in common and passes taps on to a hook. Escape is turned
 * into a tap on the panel, and nothing here closes it: that is left to the hook. A derived panel
 * draws its own contents and calls addPageButtons itself if it wants paging.
 */
#include "screens/workroom/report_panel.h"

#include "screens/game_screen.h"
#include "screens/layout/history_layout.h"
#include "screens/widgets.h"
#include "screens/workroom/page_buttons.h"

namespace tw {

// The spec is kept by reference for later draws, so pass a layout constant, not a temporary.
ReportPanel::ReportPanel(const ControlSpec& spec, GameContext& context, PanelHooks panelHooks,
                         int veilShade)
    : Panel(spec), ctx(context), hooks(std::move(panelHooks)), spec_(spec), veilShade_(veilShade) {}

// The workroom answers the tap with its click and closes the panel, or the
// tutorial turns its page.
bool ReportPanel::onEscape() {
  screen().tap(*this);
  return true;
}

void ReportPanel::onRelease(Point) {
  if (hooks.tapped) hooks.tapped();
}

void ReportPanel::drawBehind(Canvas& canvas) const {
  canvas.fillWindow(withOpacity(themeShade(veilShade_), veilOpacity(*this, 0.08, 0.8)));
}

void ReportPanel::drawGrowing(Canvas& canvas) const {
  canvas.picture(spec_.art, spec_.centre, {.width = spec_.size.x, .height = spec_.size.y});
}

void ReportPanel::addPageButtons() {
  makePageButton(addChild<Button>(layout::kPageBack), ctx, -1);
  makePageButton(addChild<Button>(layout::kPageNext), ctx, +1);
}

Colour ReportPanel::themeShade(int shade) const {
  return colour(ctx.theme.c_theme[shade]);
}

void ReportPanel::drawTitle(Canvas& canvas, const std::string& words, Point at) const {
  shadowedText(canvas, words, at, centredText(Font::Large, kCaptionSize));
}

}  // namespace tw
