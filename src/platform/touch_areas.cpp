#include "platform/touch_areas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/object.h"

namespace tw {

namespace {

double right(const Rect& r) {
  return r.x + r.w;
}
double bottom(const Rect& r) {
  return r.y + r.h;
}

Rect clippedTo(const Rect& r, const Rect& to) {
  const double x0 = std::max(r.x, to.x), y0 = std::max(r.y, to.y);
  const double x1 = std::min(right(r), right(to)), y1 = std::min(bottom(r), bottom(to));
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

bool nested(const Rect& a, const Rect& b) {
  return a.holds(b) || b.holds(a);
}

// The area grown about its centre to at least `side` each way.
Rect grown(const Rect& r, double side) {
  const double w = std::max(r.w, side), h = std::max(r.h, side);
  return {r.x - (w - r.w) / 2, r.y - (h - r.h) / 2, w, h};
}

// Keeps `area` (grown from `own`) on its side of the middle of the gap
// between `own` and a neighbour's drawing, along the axis with the wider gap.
void keepOffNeighbour(Rect& area, const Rect& own, const Rect& other) {
  // Edges that meet are a gap of nothing, whatever the rounding of a
  // placement (a scaled card's option boxes meet edge to edge).
  auto gap = [](double g) { return std::abs(g) < 1e-6 ? 0.0 : g; };
  const double gapRight = gap(other.x - right(own)), gapLeft = gap(own.x - right(other));
  const double gapDown = gap(other.y - bottom(own)), gapUp = gap(own.y - bottom(other));
  const double gapX = std::max(gapRight, gapLeft), gapY = std::max(gapDown, gapUp);
  if (gapX < 0 && gapY < 0) return;  // drawn over each other: nothing to share
  if (gapX >= gapY) {
    if (gapRight >= 0) {
      const double edge = std::min(right(area), right(own) + gapRight / 2);
      area.w = edge - area.x;
    } else {
      const double edge = std::max(area.x, own.x - gapLeft / 2);
      area.w = right(area) - edge;
      area.x = edge;
    }
  } else if (gapDown >= 0) {
    const double edge = std::min(bottom(area), bottom(own) + gapDown / 2);
    area.h = edge - area.y;
  } else {
    const double edge = std::max(area.y, own.y - gapUp / 2);
    area.h = bottom(area) - edge;
    area.y = edge;
  }
}

}  // namespace

std::vector<TouchArea> touchAreas(const std::vector<Object*>& objects, double minimumSide,
                                  const Rect& display) {
  std::vector<Object*> live;
  std::vector<Rect> shown;  // where the screen shows each one's touch area
  for (Object* o : objects) {
    if (!o->removed() && o->visible && o->touchable && !o->hitArea.empty()) {
      live.push_back(o);
      shown.push_back(o->shownArea());
    }
  }
  std::vector<TouchArea> areas;
  for (std::size_t i = live.size(); i-- > 0;) {
    const Rect& own = shown[i];
    // What it lies on: the nearest object under it that holds it whole.
    std::size_t ground = live.size();
    for (std::size_t j = i; j-- > 0;) {
      if (shown[j].holds(own)) {
        ground = j;
        break;
      }
    }
    Rect area = clippedTo(grown(own, minimumSide), ground < live.size() ? shown[ground] : display);
    for (std::size_t j = 0; j < live.size(); ++j) {
      // What lies under its ground is out of reach anyway.
      if (j == i || (ground < live.size() && j < ground)) continue;
      if (!nested(own, shown[j])) keepOffNeighbour(area, own, shown[j]);
    }
    // Its drawing takes touches whatever the room round it.
    if (!area.holds(own)) area = own;
    areas.push_back({live[i], area});
  }
  return areas;
}

}  // namespace tw
