#pragma once
// Scaffolding while the workroom's parts are built in parallel: a plain
// panel that calls `tapped` when tapped. Every use goes before the week loop
// lands; nothing may ship with it.
#include <functional>
#include <string>

#include "screens/panel.h"
#include "screens/widgets.h"

namespace tw {

class StubPanel : public Panel {
 public:
  StubPanel(std::string title, std::function<void()> tapped)
      : Panel(Rect{130, 90, 700, 460}), tapped(std::move(tapped)), title_(std::move(title)) {}
  void onRelease(Point) override {
    if (tapped) tapped();
  }
  std::function<void()> tapped;

 protected:
  void drawGrowing(Canvas& canvas) const override { paperCard(canvas, area(), 24); }
  void drawOpened(Canvas& canvas) const override {
    canvas.text(title_, area().centre(), centredText(Font::Large, 30, kInk));
  }

 private:
  std::string title_;
};

}  // namespace tw
