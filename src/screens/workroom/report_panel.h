#pragma once
// What the news, survey and statistics panels share: the dimming layer in a
// theme shade that rises to 0.8 over the opening, the panel's picture
// growing with it, the paging buttons at its sides, and the tap on the panel
// that the workroom (or the tutorial) answers.
#include "platform/layout.h"
#include "screens/panel.h"
#include "screens/workroom/workroom_panels.h"

namespace tw {

class ReportPanel : public Panel {
 public:
  ReportPanel(const ControlSpec& spec, GameContext& context, PanelHooks hooks, int veilShade);
  void onRelease(Point) override;
  // Escape closes it as a tap on the panel does.
  bool onEscape() override;

 protected:
  void drawBehind(Canvas& canvas) const override;
  void drawGrowing(Canvas& canvas) const override;
  // The small back button on the panel's left and the next one on its right.
  void addPageButtons();
  Colour themeShade(int shade) const;
  // The panel's title, white, centred on `at`.
  void drawTitle(Canvas& canvas, const std::string& words, Point at) const;

  GameContext& ctx;
  PanelHooks hooks;

 private:
  const ControlSpec& spec_;
  int veilShade_;
};

}  // namespace tw
