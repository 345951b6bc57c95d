// Scaffolding: replaced by the real part.
#include "screens/advisor/advisor.h"
#include "screens/widgets.h"

namespace tw {

namespace {
// Draws one entry of text group 6 whole on a card, with neither delay nor typing, until a press
// anywhere removes it.
class StubAdvisor : public Object {
 public:
  StubAdvisor(GameContext& ctx, int entry) : ctx_(ctx), entry_(entry) {}
  void onTouchAnywhere(TouchPhase phase, Point) override {
    if (phase == TouchPhase::Press) screen().remove(*this);
  }
  void draw(Canvas& canvas) const override {
    paperCard(canvas, {0, 480, 960, 110}, 8);
    TextStyle s;
    s.colour = kInk;
    s.wrapWidth = 668;
    canvas.text(ctx_.text.at(6, entry_), {100, 500}, s);
  }

 private:
  GameContext& ctx_;
  int entry_;
};
}  // namespace

Object& openAdvisorText(Screen& screen, GameContext& context, int entry) {
  context.campaign.showm = 4;
  auto& o = screen.add<StubAdvisor>(context, entry);
  // Screens find the text by this name, as CountScreen does to take the opening text away before
  // the verdict.
  o.name = "advisor";
  return o;
}

}  // namespace tw
