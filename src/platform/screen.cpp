#include "platform/screen.h"

#include <algorithm>

namespace tw {

void Screen::adopt(std::unique_ptr<Object> object) {
  object->screen_ = this;
  objects_.push_back(std::move(object));
}

void Screen::remove(Object& object) {
  object.removed_ = true;
  object.pressed_ = false;
}

void Screen::hideAllBut(const Object* keep) {
  for (auto& o : objects_) {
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
    if (!o.removed_ && o.visible) o.onTouchAnywhere(phase, p);
  }
}

void Screen::press(Point p) {
  dispatch(TouchPhase::Press, p);
  if (Object* target = objectAt(p)) {
    target->pressed_ = true;
    target->onPress(p);
  }
}

void Screen::release(Point p) {
  dispatch(TouchPhase::Release, p);
  Object* target = objectAt(p);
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
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->removed_; });
}

void Screen::draw(Canvas& canvas) const {
  drawBackground(canvas);
  for (auto& o : objects_) {
    if (!o->removed_ && o->visible) o->draw(canvas);
  }
  drawForeground(canvas);
}

}  // namespace tw
