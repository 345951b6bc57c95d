#pragma once
// The credits panel of the title screen: our own team and our own
// synthesised music.
#include <functional>

#include "platform/canvas.h"
#include "platform/frame_timer.h"
#include "platform/object.h"

namespace tw {

class CreditsPanel : public Object {
 public:
  CreditsPanel();
  // Opens with its 10-frame zoom.
  void open();
  void step() override { zoom_.step(); }
  void draw(Canvas& canvas) const override;
  void onRelease(Point) override {
    if (tapped) tapped();
  }
  // A tap on the panel closes it (the screen decides what else happens).
  std::function<void()> tapped;

  static constexpr Rect kArea{180, 110, 600, 420};

 private:
  FrameTimer zoom_;
};

}  // namespace tw
