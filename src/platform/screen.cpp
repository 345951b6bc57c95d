/*
 * Keeps a screen's objects in one owning list and sends touches, keys, frame steps and drawing
 * through it. Stepping and drawing walk the list forwards; hit tests and name lookups walk it
 * backwards, so the latest object wins. Removal just flags an object, and frame() frees the
 * flagged ones at its end, so pointers held during a touch or a step stay good until then. The
 * keyboard focus is a plain pointer, checked against a freshly built focusOrder() before it is
 * used.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"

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
  // Once frame() frees the object this pointer would dangle.
  if (focus_ == &object) focus_ = nullptr;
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
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    Object& o = **it;
    if (!o.removed_ && o.visible && o.touchable && !o.hitArea.empty() && o.hitArea.contains(p))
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
  // Handlers may add objects and make the vector reallocate, so the loop goes by index; the
  // objects themselves do not move.
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (!o.removed_ && o.visible) o.onTouchAnywhere(phase, p);
  }
}

void Screen::press(Point p) {
  dispatch(TouchPhase::Press, p);
  // Looked up after the dispatch, so a handler that hides or removes an object changes who gets
  // the press.
  if (Object* target = objectAt(p)) {
    target->pressed_ = true;
    target->onPress(p);
  }
}

void Screen::release(Point p) {
  dispatch(TouchPhase::Release, p);
  Object* target = objectAt(p);
  // Every flag is cleared, so an object pressed and then slid off does not stay pressed. The
  // release goes to whatever lies under the point now, pressed before or not.
  for (auto& o : objects_) o->pressed_ = false;
  if (target) target->onRelease(p);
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
  for (auto& o : objects_) {
    if (!o->removed_ && o->visible) o->draw(canvas);
  }
  drawForeground(canvas);
  if (focusShown()) drawFocusRing(canvas);
}

std::vector<Object*> Screen::focusOrder() const {
  std::vector<Object*> order;
  for (auto& o : objects_) {
    if (o->removed_ || !o->visible || !o->touchable || !o->focusable || o->name.empty() ||
        o->hitArea.empty())
      continue;
    // A tap lands on the centre, so a control covered there by a later touchable object is left
    // out.
    if (objectAt(o->hitArea.centre()) == o.get()) order.push_back(o.get());
  }
  // Just the highest layer stays: of layers 0, 0 and 2 only the last. Starting from 0 also keeps
  // negative layers out.
  int top = 0;
  for (const Object* o : order) top = std::max(top, o->focusLayer);
  std::erase_if(order, [top](const Object* o) { return o->focusLayer < top; });
  // Reading order: by the top of the touch area; a control joins the row of
  // the one before while each one's middle lies level with the other.
  std::stable_sort(order.begin(), order.end(), [](const Object* a, const Object* b) {
    return a->hitArea.centre().y < b->hitArea.centre().y;
  });
  auto level = [](const Rect& a, const Rect& b) {
    // Overlap alone is not enough. With y 100, height 40 and y 110, height 60, the second middle,
    // 140, falls outside [100, 140), so they are not level.
    const double ay = a.centre().y, by = b.centre().y;
    return ay >= b.y && ay < b.y + b.h && by >= a.y && by < a.y + a.h;
  };
  std::vector<Object*> sorted;
  for (std::size_t start = 0; start < order.size();) {
    // Each candidate is compared with the row's first control, so a row cannot creep downwards
    // through a chain of neighbours.
    std::size_t end = start + 1;
    while (end < order.size() && level(order[start]->hitArea, order[end]->hitArea)) ++end;
    std::stable_sort(order.begin() + static_cast<long>(start),
                     order.begin() + static_cast<long>(end),
                     [](const Object* a, const Object* b) { return a->hitArea.x < b->hitArea.x; });
    sorted.insert(sorted.end(), order.begin() + static_cast<long>(start),
                  order.begin() + static_cast<long>(end));
    start = end;
  }
  return sorted;
}

Object* Screen::focused() const {
  // A focused control that is hidden keeps focus_, and has the focus again once it is back in the
  // order.
  if (!focus_) return nullptr;
  const std::vector<Object*> order = focusOrder();
  return std::find(order.begin(), order.end(), focus_) != order.end() ? focus_ : nullptr;
}

void Screen::moveFocus(FocusMove move) {
  const std::vector<Object*> order = focusOrder();
  focusShown_ = true;
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), focus_);
  if (at == order.end()) {
    // With no usable focus, Previous enters at the end and the other moves at the start.
    focus_ = move == FocusMove::Previous ? order.back() : order.front();
    return;
  }
  const std::size_t i = static_cast<std::size_t>(at - order.begin());
  if (move == FocusMove::Next) {
    focus_ = order[(i + 1) % order.size()];
    return;
  }
  if (move == FocusMove::Previous) {
    // Adding the size first keeps the unsigned index from going below zero: 0 of 4 gives 3.
    focus_ = order[(i + order.size() - 1) % order.size()];
    return;
  }
  const Rect from = focus_->hitArea;
  const Point c = from.centre();
  const bool across = move == FocusMove::Left || move == FocusMove::Right;
  // y grows downwards, so Right and Down count as positive.
  const double sign = move == FocusMove::Right || move == FocusMove::Down ? 1 : -1;
  Object* best = nullptr;
  double bestAhead = 0, bestAside = 0;
  for (Object* o : order) {
    if (o == focus_) continue;
    const Rect& r = o->hitArea;
    const Point oc = r.centre();
    // How far ahead in the direction of the move, and how far to the side.
    const double ahead = sign * (across ? oc.x - c.x : oc.y - c.y);
    const double aside = std::abs(across ? oc.y - c.y : oc.x - c.x);
    const bool inLine = across ? r.y < from.y + from.h && r.y + r.h > from.y
                               : r.x < from.x + from.w && r.x + r.w > from.x;
    if (ahead < 1 || !inLine) continue;
    // Distances within half a unit count as equal and the smaller sideways offset wins: 100.3
    // ahead and 2 aside beats 100 ahead and 10 aside.
    if (!best || ahead < bestAhead - 0.5 || (ahead <= bestAhead + 0.5 && aside < bestAside)) {
      best = o;
      bestAhead = ahead;
      bestAside = aside;
    }
  }
  if (best) focus_ = best;
}

// Needs a non-null focus_, which draw() ensures through focusShown().
void Screen::drawFocusRing(Canvas& canvas) const {
  // Ink outside and white inside, so it shows on every background; round a
  // layer over the whole display it runs just inside the window.
  const VisibleWindow& w = canvas.window();
  const Rect shown{w.left + 6, w.top + 6, w.width - 12, w.height - 12};
  Rect r = focus_->hitArea;
  r = {r.x - 6, r.y - 6, r.w + 12, r.h + 12};
  // A 960 x 640 window at the origin gives a ring at 6, 6 of 948 x 628.
  if (r.holds(shown)) r = shown;
  canvas.strokeRoundedRect(r, 14, 8, kInk);
  canvas.strokeRoundedRect(r, 14, 3.5, kWhite);
}

void Screen::tap(Object& object) {
  const Point at = object.hitArea.centre();
  // Goes by position through the full dispatch, so the topmost object at that point gets the tap,
  // even if it is not this one.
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
