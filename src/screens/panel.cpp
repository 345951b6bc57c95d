/*
 * Runs a panel from opening to closing: open() shows it and starts the timer, and step() counts
 * down until the timer ends, then marks it opened and calls onOpened(). Until then draw() shows
 * only the growing picture. Afterwards it adds the contents at full size, and close() takes the
 * children off the screen before the panel.
 */
#include "screens/panel.h"

#include <algorithm>

namespace tw {

namespace {
// Restores the canvas transform however the drawing leaves.
class GrowthScope {
 public:
  GrowthScope(Canvas& canvas, Point pivot, double growth) : canvas_(canvas) {
    canvas_.pushTransform(pivot, growth, growth);
  }
  ~GrowthScope() { canvas_.popTransform(); }
  GrowthScope(const GrowthScope&) = delete;
  GrowthScope& operator=(const GrowthScope&) = delete;

 private:
  Canvas& canvas_;
};
}  // namespace

Panel::Panel(Rect area) : area_(area) {
  hitArea = area;
  visible = false;
}

Panel::Panel(const ControlSpec& spec) : Panel(spec.drawn()) {
  hitArea = spec.touchArea();
  name = std::string(spec.name);
}

Panel::~Panel() = default;

void Panel::open() {
  visible = true;
  opened_ = false;
  opening_.start(kOpeningFrames);
}

void Panel::close() {
  for (Object* child : children_) {
    // A child may already have been marked removed, so it is not removed a second time.
    if (!child->removed()) screen().remove(*child);
  }
  children_.clear();
  screen().remove(*this);
}

void Panel::place(const Placement& where) {
  placement = where;
  for (Object* child : children_) child->placement = where;
}

void Panel::removeChild(Object& child) {
  std::erase(children_, &child);
  screen().remove(child);
}

double Panel::growth() const {
  // With 4 of the 10 frames left this is 1 - 4 / 10 = 0.6.
  return opened_ ? 1.0 : 1.0 - opening_.left() / static_cast<double>(kOpeningFrames);
}

void Panel::step() {
  if (opening_.step()) {
    opened_ = true;
    onOpened();
  }
  stepPanel();
}

void Panel::draw(Canvas& canvas) const {
  drawBehind(canvas);
  {
    GrowthScope scope(canvas, area_.centre(), growth());
    drawGrowing(canvas);
  }
  if (opened_) {
    drawOpened(canvas);
  } else {
    // The contents are made ready while the panel grows.
    canvas.prepareAhead([&] { drawOpened(canvas); });
  }
}

double veilOpacity(const Panel& panel, double perFrame, double settled) {
  if (panel.opened()) return settled;
  const int elapsed = Panel::kOpeningFrames - panel.openingLeft();
  // At 0.08 a frame, 5 elapsed frames give 0.4; the minimum keeps the veil from passing its
  // settled value.
  return std::min(settled, perFrame * elapsed);
}

}  // namespace tw
