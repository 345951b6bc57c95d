#include "platform/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/touch_areas.h"

namespace tw {

void Screen::adopt(std::unique_ptr<Object> object) {
  object->screen_ = this;
  // Only the pointer moves into the list, not the object, so the reference add() hands back stays
  // valid.
  objects_.push_back(std::move(object));
}

void Screen::remove(Object& object) {
  object.removed_ = true;
  object.pressed_ = false;
  if (focus_ == &object) focus_ = nullptr;
  std::erase(focusMemory_, &object);
}

void Screen::hideAllBut(const Object* keep) {
  for (auto& o : objects_) {
    // A hidden `keep` stays hidden: nothing is shown here.
    if (o.get() != keep) o->visible = false;
  }
}

void Screen::showStandardControls() {
  for (auto& o : objects_) {
    if (o->standard_ && !o->removed_) o->visible = true;
  }
}

Object* Screen::objectAt(Point p) const {
  if (fingerSide_ > 0) {
    for (const TouchArea& t : touchAreas(objects(), fingerSide_, display_)) {
      if (t.area.contains(p)) return t.object;
    }
    return nullptr;
  }
  return drawnObjectAt(p);
}

Object* Screen::drawnObjectAt(Point p) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    Object& o = **it;
    if (!o.removed_ && o.visible && o.touchable && !o.hitArea.empty() && o.shownArea().contains(p))
      return &o;
  }
  return nullptr;
}

// The pointers are borrowed and hold until the frame() that erases their object.
std::vector<Object*> Screen::objects() const {
  std::vector<Object*> live;
  for (auto& o : objects_) {
    if (!o->removed_) live.push_back(o.get());
  }
  return live;
}

Object* Screen::findVisible(std::string_view name) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    Object& o = **it;
    if (!o.removed_ && o.visible && o.name == name) return &o;
  }
  return nullptr;
}

Object* Screen::find(std::string_view name) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    Object& o = **it;
    if (!o.removed_ && o.name == name) return &o;
  }
  return nullptr;
}

std::vector<std::string> Screen::visibleNames() const {
  std::vector<std::string> names;
  for (auto& o : objects_) {
    if (!o->removed_ && o->visible && !o->name.empty()) names.push_back(o->name);
  }
  return names;
}

void Screen::dispatch(TouchPhase phase, Point p) {
  onTouchAnywhere(phase, p);
  // Objects added while the touch is handed round hear of the next one.
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (!o.removed_ && o.visible) o.onTouchAnywhere(phase, o.placement.local(p));
  }
}

void Screen::press(Point p) {
  dispatch(TouchPhase::Press, p);
  if (Object* target = objectAt(p)) {
    target->pressed_ = true;
    target->onPress(target->placement.local(p));
  }
}

void Screen::release(Point p) {
  dispatch(TouchPhase::Release, p);
  Object* target = objectAt(p);
  for (auto& o : objects_) o->pressed_ = false;
  if (target) target->onRelease(target->placement.local(p));
}

void Screen::frame() {
  ++frames_;
  update();
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (!o.removed_ && o.visible) o.step();
  }
  // Erasing waits until the stepping is over, so step() may remove its own object or another one.
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->removed_; });
}

void Screen::draw(Canvas& canvas) const {
  drawBackground(canvas);
  // The ring is drawn with its control: what stands over the control (the
  // advisor's box over a panel) stands over its ring too, words and all.
  const Object* ringed = focusShown_ ? focused() : nullptr;
  for (auto& o : objects_) {
    if (o->removed_ || !o->visible) continue;
    canvas.drawingFor(o->name, o->hitArea);  // in its own units, as it draws
    auto drawPlaced = [&o](Canvas& c) {
      if (o->placement.identity()) return o->draw(c);
      c.pushPlacement(o->placement);
      o->draw(c);
      c.popTransform();
    };
    // A described frame notes what each control drew, to hold it to the window.
    if (canvas.recording() && !o->name.empty()) {
      canvas.noteDrawn(o->name, canvas.measure(drawPlaced));
    } else {
      drawPlaced(canvas);
    }
    if (o.get() == ringed) {
      canvas.drawingFor({}, {});
      drawFocusRing(canvas, *ringed);
    }
  }
  canvas.drawingFor({}, {});
  drawForeground(canvas);
}

std::vector<Object*> Screen::focusOrder() const {
  std::vector<Object*> order;
  for (auto& o : objects_) {
    if (o->removed_ || !o->visible || !o->touchable || !o->focusable || o->name.empty() ||
        o->hitArea.empty())
      continue;
    if (drawnObjectAt(o->shownArea().centre()) == o.get()) order.push_back(o.get());
  }
  int top = 0;
  for (const Object* o : order) top = std::max(top, o->focusLayer);
  std::erase_if(order, [top](const Object* o) { return o->focusLayer < top; });
  // Reading order: by the top of the touch area; a control joins the row of
  // the one before while each one's middle lies level with the other.
  std::stable_sort(order.begin(), order.end(), [](const Object* a, const Object* b) {
    return a->shownArea().centre().y < b->shownArea().centre().y;
  });
  auto level = [](const Rect& a, const Rect& b) {
    const double ay = a.centre().y, by = b.centre().y;
    return ay >= b.y && ay < b.y + b.h && by >= a.y && by < a.y + a.h;
  };
  std::vector<Object*> sorted;
  for (std::size_t start = 0; start < order.size();) {
    std::size_t end = start + 1;
    while (end < order.size() && level(order[start]->shownArea(), order[end]->shownArea())) ++end;
    std::stable_sort(
        order.begin() + static_cast<long>(start), order.begin() + static_cast<long>(end),
        [](const Object* a, const Object* b) { return a->shownArea().x < b->shownArea().x; });
    sorted.insert(sorted.end(), order.begin() + static_cast<long>(start),
                  order.begin() + static_cast<long>(end));
    start = end;
  }
  return sorted;
}

Object* Screen::focused() const {
  const std::vector<Object*> order = focusOrder();
  auto inOrder = [&order](Object* o) {
    return o && std::find(order.begin(), order.end(), o) != order.end();
  };
  if (inOrder(focus_)) return focus_;
  for (auto it = focusMemory_.rbegin(); it != focusMemory_.rend(); ++it) {
    if (inOrder(*it)) return *it;
  }
  return nullptr;
}

void Screen::focusOn(Object* object) {
  if (object == focus_) return;
  if (focus_) {
    std::erase(focusMemory_, focus_);
    focusMemory_.push_back(focus_);
    // Far enough back for panels over panels; older ones no longer matter.
    constexpr std::size_t kRemembered = 32;
    if (focusMemory_.size() > kRemembered) focusMemory_.erase(focusMemory_.begin());
  }
  std::erase(focusMemory_, object);
  focus_ = object;
}

void Screen::setFocus(Object* object) {
  if (object && object->removed_) return;
  focusOn(object);
}

void Screen::passFocus(const Object& from, Object& to) {
  if (focus_ == &from) focus_ = &to;
  std::replace(focusMemory_.begin(), focusMemory_.end(), const_cast<Object*>(&from), &to);
}

void Screen::moveFocus(FocusMove move) {
  const std::vector<Object*> order = focusOrder();
  focusShown_ = true;
  if (order.empty()) return;
  // The move starts where the ring is: on the control it came back to.
  if (Object* current = focused()) focusOn(current);
  const auto at = std::find(order.begin(), order.end(), focus_);
  if (at == order.end()) {
    focusOn(move == FocusMove::Previous ? order.back() : order.front());
    return;
  }
  const std::size_t i = static_cast<std::size_t>(at - order.begin());
  if (move == FocusMove::Next) {
    focusOn(order[(i + 1) % order.size()]);
    return;
  }
  if (move == FocusMove::Previous) {
    focusOn(order[(i + order.size() - 1) % order.size()]);
    return;
  }
  const Rect from = focus_->shownArea();
  const Point c = from.centre();
  const bool across = move == FocusMove::Left || move == FocusMove::Right;
  const double sign = move == FocusMove::Right || move == FocusMove::Down ? 1 : -1;
  Object* best = nullptr;
  double bestAhead = 0, bestAside = 0;
  for (Object* o : order) {
    if (o == focus_) continue;
    const Rect r = o->shownArea();
    const Point oc = r.centre();
    // How far ahead in the direction of the move, and how far to the side.
    const double ahead = sign * (across ? oc.x - c.x : oc.y - c.y);
    const double aside = std::abs(across ? oc.y - c.y : oc.x - c.x);
    const bool inLine = across ? r.y < from.y + from.h && r.y + r.h > from.y
                               : r.x < from.x + from.w && r.x + r.w > from.x;
    if (ahead < 1 || !inLine) continue;
    if (!best || ahead < bestAhead - 0.5 || (ahead <= bestAhead + 0.5 && aside < bestAside)) {
      best = o;
      bestAhead = ahead;
      bestAside = aside;
    }
  }
  if (best) focusOn(best);
}

Rect focusRingBounds(const Rect& box, const Rect& window, double scale) {
  const double out = (kFocusRingGap + 2 * kFocusRingBand) * scale;
  const double x0 = std::max(box.x - out, window.x), y0 = std::max(box.y - out, window.y);
  const double x1 = std::min(box.x + box.w + out, window.x + window.w);
  const double y1 = std::min(box.y + box.h + out, window.y + window.h);
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

void Screen::drawFocusRing(Canvas& canvas, const Object& focused) const {
  // An ink band outside a white one, each wide enough to see: against any
  // colour one of the two stands out at 3:1 or more (a colour too light for
  // ink is too dark for white). The ring stays inside the window: round a
  // control at the window's edge, or a layer over the whole display, it
  // runs along the edge inside.
  const double s = focused.placement.scale;
  const Rect outer = focusRingBounds(focused.shownFocusBox(), windowRect(canvas.window()), s);
  const double b = kFocusRingBand * s;
  const Rect inkLine{outer.x + b / 2, outer.y + b / 2, outer.w - b, outer.h - b};
  const Rect whiteLine{inkLine.x + b, inkLine.y + b, inkLine.w - 2 * b, inkLine.h - 2 * b};
  // A round control's ring is round: its corners as wide as half its side.
  const bool round = focused.roundFocus();
  const double corner = round ? std::min(inkLine.w, inkLine.h) / 2 : 12 * s;
  canvas.strokeRoundedRect(inkLine, corner, b, kInk);
  canvas.strokeRoundedRect(whiteLine, round ? std::max(0.0, corner - b) : 9 * s, b, kWhite);
}

void Screen::tap(Object& object) {
  const Point at = object.shownArea().centre();
  press(at);
  release(at);
}

void Screen::escape() {
  if (escapeIsBack()) return onBack();
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    Object& o = **it;
    if (!o.removed_ && o.visible && o.onEscape()) return;
  }
  onEscapeUnclaimed();
}

void Screen::onEscapeUnclaimed() {
  Object* back = findVisible("back");
  // Only the topmost visible "back" is tried; if it cannot be touched, nothing happens.
  if (back && back->touchable && !back->hitArea.empty()) tap(*back);
}

void Screen::wheel(int pages) {
  if (pages == 0) return;
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    Object& o = **it;
    if (!o.removed_ && o.visible && o.touchable && o.onWheel(pages)) return;
  }
}

}  // namespace tw
