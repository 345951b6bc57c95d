#pragma once
// The credits panel of the title screen: our own team and our own
// synthesised music. It zooms in over the panel's opening; its texts come
// once it has.
#include <functional>

#include "screens/panel.h"
#include "text/text_table.h"

namespace tw {

class CreditsPanel : public Panel {
 public:
  explicit CreditsPanel(const TextTable& text);
  void onRelease(Point) override {
    if (tapped) tapped();
  }
  // A tap on the panel closes it (the screen decides what else happens).
  std::function<void()> tapped;
  // Escape closes it as a tap does.
  bool onEscape() override {
    screen().tap(*this);
    return true;
  }

 protected:
  void drawGrowing(Canvas& canvas) const override;
  void drawOpened(Canvas& canvas) const override;

 private:
  const TextTable& text_;
};

}  // namespace tw
