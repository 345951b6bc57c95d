#pragma once
// Points, rectangles and colours of the design plane (960 x 640 units).
#include <algorithm>
#include <cstdint>

#include "look/colours.h"
#include "look/display.h"

namespace tw {

struct Point {
  double x = 0, y = 0;
  constexpr bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  constexpr bool contains(Point p) const {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
  // Whether `inner` lies whole inside this rectangle.
  constexpr bool holds(const Rect& inner) const {
    return inner.x >= x && inner.y >= y && inner.x + inner.w <= x + w && inner.y + inner.h <= y + h;
  }
  // The rectangle of size w x h centred on c.
  static constexpr Rect centredOn(Point c, double w, double h) {
    return {c.x - w / 2, c.y - h / 2, w, h};
  }
};

// Where an object's own design units land on the screen's: scaled by
// `scale`, then moved by `offset` (a card drawn smaller to fit a short
// window, with its controls).
struct Placement {
  double scale = 1;
  Point offset;
  constexpr Point apply(Point p) const { return {p.x * scale + offset.x, p.y * scale + offset.y}; }
  constexpr Rect apply(const Rect& r) const {
    return {r.x * scale + offset.x, r.y * scale + offset.y, r.w * scale, r.h * scale};
  }
  // The object's own point at a point of the screen.
  constexpr Point local(Point p) const {
    return {(p.x - offset.x) / scale, (p.y - offset.y) / scale};
  }
  constexpr bool identity() const { return scale == 1 && offset.x == 0 && offset.y == 0; }
  constexpr bool operator==(const Placement&) const = default;
};

// What brings `r` inside `room`: nothing when it lies there already; else
// scaled down about its centre as far as `room` needs (never up), then moved
// the least way that puts it inside.
constexpr Placement fitInto(const Rect& r, const Rect& room) {
  if (room.holds(r)) return {};
  const double scale = std::min({1.0, room.w / r.w, room.h / r.h});
  const Rect scaled = Rect::centredOn(r.centre(), r.w * scale, r.h * scale);
  const double x = std::max(room.x, std::min(scaled.x, room.x + room.w - scaled.w));
  const double y = std::max(room.y, std::min(scaled.y, room.y + room.h - scaled.h));
  Placement p{scale, {x - scale * r.x, y - scale * r.y}};
  // Rounding must not leave an edge a hair outside the room.
  const Rect placed = p.apply(r);
  p.offset.x +=
      std::max(0.0, room.x - placed.x) - std::max(0.0, placed.x + placed.w - room.x - room.w);
  p.offset.y +=
      std::max(0.0, room.y - placed.y) - std::max(0.0, placed.y + placed.h - room.y - room.h);
  return p;
}

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline constexpr Colour kWhite{255, 255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0, 255};
inline constexpr Colour kInk{0x1E, 0x1E, 0x2A, 255};
inline constexpr Colour kPaper{0xFF, 0xF6, 0xE0, 255};

inline constexpr Colour colour(Rgb c, std::uint8_t a = 255) {
  return {c.r, c.g, c.b, a};
}
// The colour with its alpha multiplied by an opacity in [0, 1].
inline Colour withOpacity(Colour c, double opacity) {
  opacity = std::clamp(opacity, 0.0, 1.0);
  c.a = static_cast<std::uint8_t>(c.a * opacity + 0.5);
  return c;
}

}  // namespace tw
