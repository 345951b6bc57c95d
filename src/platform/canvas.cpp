#include "platform/canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "look/line_breaks.h"
#include "platform/assets.h"
#include "platform/fingerprint.h"
#include "platform/fonts.h"
#include "platform/starburst_layer.h"

namespace tw {
namespace {

constexpr long kKeepFrames = 120;  // text unused for two seconds is freed

// Design-space transform of the pushes: p -> p * scale + offset. `raster`
// is the part of the scale that placements make (steady, so art and text
// are rasterised at the size they are shown); the rest is an animation's.
struct Transform {
  double scale = 1, dx = 0, dy = 0, opacity = 1;
  double raster = 1;
};

// One line of text as a white texture, with its size in pixels. A null texture is a valid entry:
// it records a failed rendering, so the same line is not tried again each frame while the entry is
// kept.
struct TextLine {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  long lastUsed = 0;
};

struct CachedLayer {
  SDL_Texture* texture = nullptr;
  long lastUsed = 0;
};

// One ready-made tile. Everything but the texture and lastUsed is compared when a tile is looked
// up; w and h are its size in pixels, so a change of window scale that alters them calls for a new
// tile.
struct Backdrop {
  SDL_Texture* texture = nullptr;
  Colour base, tint;
  std::string pattern;
  int w = 0, h = 0;
  long lastUsed = 0;
};

bool sameColour(Colour a, Colour b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Splits UTF-8 text into lines at '\n' and, when wrapPixels > 0, at spaces
// (wordEnd's) so that no line is wider than wrapPixels (a single long word
// stays whole).
std::vector<std::string> layoutLines(TTF_Font* font, std::string_view text, int wrapPixels) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    std::string_view para =
        text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
    if (wrapPixels <= 0) {
      lines.emplace_back(para);
    } else {
      std::string line;
      std::size_t p = 0;
      while (p <= para.size()) {
        const std::size_t sp = wordEnd(para, p);
        std::string_view word = para.substr(p, sp - p);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
        if (w > wrapPixels && !line.empty()) {
          lines.push_back(line);
          line = std::string(word);
        } else {
          line = std::move(candidate);
        }
        p = sp + 1;
      }
      lines.push_back(line);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

struct Canvas::Impl {
  std::vector<Transform> stack{Transform{}};
  // Rendered lines by face, pixel size, rim width in pixels (0: the letters
  // themselves) and text.
  std::map<std::tuple<int, int, int, std::string>, TextLine> lines;
  std::vector<Backdrop> backdrops;
  std::map<std::string, CachedLayer, std::less<>> layers;
  long frame = 0;
  std::vector<SDL_Vertex> vertices;
  std::unique_ptr<StarburstLayer> starburst;  // software renderer only
  long starburstUsed = 0;                     // the frame it was last drawn or prepared
  Fingerprint* trace = nullptr;               // while a fingerprint is taken
  // While preparing: nothing is drawn, what would be rasterised is asked
  // for. `ahead` counts the drawings asked for now and drawn later.
  bool preparing = false;
  int ahead = 0;
  bool waitNow = false;  // something the frame draws now is not ready
  int unready = 0;       // requests not ready, ahead or not
  std::set<std::tuple<int, int, int, std::string>> pendingLines;
  long madeOnTheSpot = 0;  // lines, layers and tiles made while drawing
  // While measuring: the pixel bounds of what is drawn.
  int measuring = 0;
  bool measuredAny = false;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  // While a frame is described: the texts drawn, and whose drawing it is.
  std::vector<DrawnText>* texts = nullptr;
  std::string owner;
  Rect ownerBox;
  std::vector<DrawnObject> drawnObjects;
};

// The drawing calls, as a fingerprint tells them apart.
enum class Canvas::Call {
  triangles,
  fillPolygon,
  fillRect,
  fillRectCorners,
  fillRoundedRect,
  strokeRect,
  strokeRoundedRect,
  fillCircle,
  strokeCircle,
  line,
  fillWindow,
  picture,
  tiled,
  backdrop,
  starburstBackdrop,
  text,
  colouredText,
  cached,
  cachedEnd,
  pushTransform,
  pushPlacement,
  popTransform,
};

namespace {

// Feeds one argument of a drawing call to the fingerprint. Types that Fingerprint::add takes go
// through this template; the overloads below take lists and styles apart into such values.
template <class T>
void fold(Fingerprint& f, const T& value) {
  f.add(value);
}
void fold(Fingerprint& f, std::span<const Vertex> vertices) {
  // The count goes in ahead of the contents, so the hash also covers where the list ends and the
  // next argument begins.
  f.add(static_cast<std::uint64_t>(vertices.size()));
  for (const Vertex& v : vertices) f.addAll(v.at, v.colour);
}
void fold(Fingerprint& f, const Colour (&corners)[4]) {
  for (Colour c : corners) f.add(c);
}
// A style field that changes what is drawn has to be listed here and in the two overloads below,
// otherwise two drawings that look different would share a fingerprint.
void fold(Fingerprint& f, const TextStyle& s) {
  f.addAll(static_cast<int>(s.font), s.size, s.colour, static_cast<int>(s.align),
           static_cast<int>(s.valign), s.wrapWidth, s.lineSpacing, s.linePitch, s.scale, s.rotation,
           s.outline, s.outlineColour);
}
void fold(Fingerprint& f, const PictureStyle& s) {
  f.addAll(s.width, s.height, s.scale, s.rotation, s.opacity, s.tint, s.centred, s.inactive);
}
void fold(Fingerprint& f, const Starburst& b) {
  f.addAll(b.centre, b.rays, b.reach, b.turn, b.innerOpacity, b.outerOpacity);
}

}  // namespace

template <class... Args>
bool Canvas::traced(Call call, const Args&... args) {
  if (impl_->preparing) return true;  // nothing is drawn
  Fingerprint* f = impl_->trace;
  if (!f) return false;
  f->add(static_cast<int>(call));
  (fold(*f, args), ...);
  return true;
}

// Runs `draw` with tracing on and returns the hash of its calls. The pixel size and window go in
// first, because the same calls give other pixels on another display. The stack is cut to its
// bottom entry before and after, so this belongs outside any push: a push open at the time of the
// call would be lost.
std::uint64_t Canvas::fingerprint(const std::function<void()>& draw) {
  Fingerprint f;
  const VisibleWindow& w = window_;
  f.addAll(pixelWidth_, pixelHeight_, w.left, w.top, w.width, w.height, w.scale, w.displayLeft,
           w.displayTop, w.displayWidth, w.displayHeight);
  impl_->stack.resize(1);
  impl_->trace = &f;
  draw();
  impl_->trace = nullptr;
  impl_->stack.resize(1);
  return f.value();
}

Canvas::Canvas(SDL_Renderer* renderer, Assets& assets, Fonts& fonts)
    : renderer_(renderer), assets_(assets), fonts_(fonts), impl_(std::make_unique<Impl>()) {
  // Blending is the standing state of the renderer here. Code that switches it off for an opaque
  // fill has to switch it back on.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The renderer is borrowed and is not destroyed here. SDL textures belong to their renderer, so
// the canvas has to go before the renderer does.
Canvas::~Canvas() {
  for (auto& [key, line] : impl_->lines) SDL_DestroyTexture(line.texture);
  for (auto& b : impl_->backdrops) SDL_DestroyTexture(b.texture);
  for (auto& [key, layer] : impl_->layers) SDL_DestroyTexture(layer.texture);
}

// A failed query counts as not software, which sends the starburst down the general triangle path.
bool Canvas::softwareRenderer() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Sets the window that the mapping uses. Sizes are raised to at least 1, so a window reported as 0
// by 0 still has a shape to compute with.
void Canvas::fit(int pixelWidth, int pixelHeight) {
  pixelWidth_ = std::max(1, pixelWidth);
  pixelHeight_ = std::max(1, pixelHeight);
  window_ = scDisplay(pixelWidth_, pixelHeight_);
}

namespace {

// Maps design to pixels: push first, then window. With push scale 2 and dx 10, x = 5 becomes 20;
// with displayLeft -10 and window scale 3 it lands at (20 + 10) * 3 = 90. It holds references, so
// a Mapper made from the top of the stack must not be used after a push or pop.
struct Mapper {
  const VisibleWindow& w;
  const Transform& t;
  SDL_FPoint operator()(Point p) const {
    const double x = p.x * t.scale + t.dx, y = p.y * t.scale + t.dy;
    return {static_cast<float>((x - w.displayLeft) * w.scale),
            static_cast<float>((y - w.displayTop) * w.scale)};
  }
  double scale() const { return t.scale * w.scale; }
  SDL_Color colour(Colour c) const {
    const Colour f = withOpacity(c, t.opacity);
    return {f.r, f.g, f.b, f.a};
  }
};

// Points of a rounded rectangle's outline, clockwise from the top-left arc.
std::vector<Point> roundedOutline(Rect r, double radius, int perCorner) {
  // A radius beyond half the shorter side would make the arcs overlap, so it is cut to that. Each
  // corner gives perCorner + 1 points, both arc ends included, and the first point is the leftmost
  // one of the top-left arc. fillRoundedRect() indexes the result by this layout, so the order and
  // the count must stay as they are.
  radius = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  std::vector<Point> pts;
  const Point centres[4] = {{r.x + radius, r.y + radius},
                            {r.x + r.w - radius, r.y + radius},
                            {r.x + r.w - radius, r.y + r.h - radius},
                            {r.x + radius, r.y + r.h - radius}};
  for (int c = 0; c < 4; ++c) {
    const double a0 = std::numbers::pi * (1 + c * 0.5);
    for (int i = 0; i <= perCorner; ++i) {
      const double a = a0 + (std::numbers::pi / 2) * i / perCorner;
      pts.push_back({centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
    }
  }
  return pts;
}

// The first point lies to the right of the centre and is not repeated at the end; fillPolygon()
// and band() close the shape themselves.
std::vector<Point> circleOutline(Point c, double radius, int segments) {
  std::vector<Point> pts;
  for (int i = 0; i < segments; ++i) {
    const double a = 2 * std::numbers::pi * i / segments;
    pts.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
  }
  return pts;
}

// One segment for two pixels of radius, within limits: 40 gives 20, 4 gives 2 and is raised to the
// minimum, 200 gives 100 and is cut to 48. Callers that need a full circle pass twice the radius,
// which makes it one segment a pixel.
int arcSegments(double pixelRadius, int minimum) {
  return std::clamp(static_cast<int>(pixelRadius / 2), minimum, 48);
}

// Design units from one wrapped line to the next.
double linePitch(TTF_Font* f, double scale, const TextStyle& style) {
  // A pitch set in the style replaces the face's own line distance, and lineSpacing is then
  // ignored. The face's value is in pixels and needs dividing; lineSpacing is in design units
  // already.
  if (style.linePitch > 0) return style.linePitch;
  return TTF_FontLineSkip(f) / scale + style.lineSpacing;
}

// From the top of a block's first line box to the middle of its letters: halfway
// between the capitals' tops on the first line and the baseline of the last, so
// a centred text looks centred whatever room the face keeps for accents and
// descenders.
double letterMiddle(TTF_Font* f, double scale, std::size_t lines, double pitch) {
  int minx = 0, maxx = 0, miny = 0, capTop = 0, advance = 0;
  // Without metrics for 'H' the ascent stands in for the height of the capitals.
  if (TTF_GlyphMetrics32(f, U'H', &minx, &maxx, &miny, &capTop, &advance) != 0)
    capTop = TTF_FontAscent(f);
  const double ascent = TTF_FontAscent(f) / scale;
  return ascent - capTop / scale / 2 + (lines - 1) * pitch / 2;
}

}  // namespace

// Maps and colours the vertices and sends them as one batch. A single translucent vertex makes the
// whole batch blend.
void Canvas::triangles(std::span<const Vertex> vertices) {
  if (traced(Call::triangles, vertices)) return;
  const Mapper map{window_, impl_->stack.back()};
  auto& out = impl_->vertices;
  out.clear();
  bool opaque = true;
  for (const Vertex& v : vertices) {
    out.push_back({map(v.at), map.colour(v.colour), {0, 0}});
    opaque = opaque && out.back().color.a == 255;
  }
  // Cuts the count down to whole triangles: 7 vertices draw as 6.
  const int n = static_cast<int>(out.size() / 3 * 3);
  if (n <= 0) return;
  if (impl_->measuring) {
    for (int i = 0; i < n; ++i)
      note(out[i].position.x, out[i].position.y, out[i].position.x, out[i].position.y);
  }
  // Blending costs the software renderer several times a plain fill.
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Geometry without a texture follows the renderer's draw blend mode, which is why that mode is
  // switched around this call.
  SDL_RenderGeometry(renderer_, nullptr, out.data(), n, nullptr, 0);
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// A fan from the first point: n points give n - 2 triangles, so 5 points give 3. This covers the
// shape exactly only if it is convex; fewer than three points draw nothing.
void Canvas::fillPolygon(std::span<const Point> convexPolygon, Colour c) {
  if (traced(Call::fillPolygon, convexPolygon, c)) return;
  if (convexPolygon.size() < 3) return;
  std::vector<Vertex> tris;
  for (std::size_t i = 1; i + 1 < convexPolygon.size(); ++i) {
    tris.push_back({convexPolygon[0], c});
    tris.push_back({convexPolygon[i], c});
    tris.push_back({convexPolygon[i + 1], c});
  }
  triangles(tris);
}

namespace {

// A closed band between two outlines with the same number of points.
std::vector<Vertex> band(const std::vector<Point>& outer, const std::vector<Point>& inner,
                         Colour c) {
  std::vector<Vertex> tris;
  const std::size_t n = std::min(outer.size(), inner.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The index wraps, so the last pair of points joins the first and closes the ring. Each step
    // fills one four-sided piece with two triangles.
    const std::size_t j = (i + 1) % n;
    tris.insert(tris.end(), {{outer[i], c}, {outer[j], c}, {inner[j], c}});
    tris.insert(tris.end(), {{outer[i], c}, {inner[j], c}, {inner[i], c}});
  }
  return tris;
}

}  // namespace

void Canvas::fillRect(Rect r, Colour c) {
  if (traced(Call::fillRect, r, c)) return;
  const Colour corners[4] = {c, c, c, c};
  fillRect(r, corners);
}

void Canvas::fillRect(Rect r, const Colour (&corners)[4]) {
  if (traced(Call::fillRectCorners, r, corners)) return;
  if (r.empty()) return;
  const Point tl{r.x, r.y}, tr{r.x + r.w, r.y}, br{r.x + r.w, r.y + r.h}, bl{r.x, r.y + r.h};
  // The corner colours run clockwise from the top left. Both triangles share the diagonal from top
  // left to bottom right, and a gradient is interpolated within each of them.
  const Vertex v[6] = {{tl, corners[0]}, {tr, corners[1]}, {br, corners[2]},
                       {tl, corners[0]}, {br, corners[2]}, {bl, corners[3]}};
  triangles(v);
}

void Canvas::fillRoundedRect(Rect r, double radius, Colour c) {
  if (traced(Call::fillRoundedRect, r, radius, c)) return;
  if (r.empty()) return;
  if (radius <= 0) return fillRect(r, c);
  const Mapper map{window_, impl_->stack.back()};
  const double px = radius * map.scale();
  const int per = arcSegments(px, 3);
  std::vector<Point> outline = roundedOutline(r, radius, per);
  // The strips meet on whole pixel rows: where two strips meet between rows,
  // the software renderer may leave that row to neither.
  const Transform& t = impl_->stack.back();
  for (Point& p : outline) {
    const double row = std::round(map(p).y);
    // Mapper's formula solved for y. Row 40 at window scale 2, with displayTop 5, dy 5 and push
    // scale 2, gives (40 / 2 + 5 - 5) / 2 = 10, and mapping 10 gives 40 again.
    p.y = ((row / window_.scale + window_.displayTop) - t.dy) / t.scale;
  }
  // Horizontal strips between the outline's left and right points, not a
  // fan: the software renderer blends each triangle's whole bounding box,
  // and a fan's slivers span the whole shape (a card's shadow cost ten
  // times its area).
  auto left = [&](int k) {
    // Both lambdas walk the outline from top to bottom, k = 0 being the top edge. With per = 3
    // there are 16 points: left(0) to left(3) are points 3 down to 0 of the top-left arc, and
    // left(4) to left(7) are points 15 down to 12 of the bottom-left one.
    return k <= per ? outline[per - k] : outline[3 * (per + 1) + 2 * per + 1 - k];
  };
  // The mirror of left(): with per = 3, right(0) to right(3) are points 4 to 7 and right(4) to
  // right(7) are points 8 to 11. Points with the same k lie at the same height, which keeps the
  // strips horizontal.
  auto right = [&](int k) {
    return k <= per ? outline[per + 1 + k] : outline[2 * (per + 1) + k - per - 1];
  };
  std::vector<Vertex> strips;
  // There are 2 * (per + 1) levels and one strip fewer. The strip from k = per to per + 1 is the
  // straight body between the upper and lower arcs.
  for (int k = 0; k + 1 < 2 * (per + 1); ++k) {
    strips.push_back({left(k), c});
    strips.push_back({right(k), c});
    strips.push_back({right(k + 1), c});
    strips.push_back({left(k), c});
    strips.push_back({right(k + 1), c});
    strips.push_back({left(k + 1), c});
  }
  triangles(strips);
}

void Canvas::strokeRect(Rect r, double thickness, Colour c) {
  if (traced(Call::strokeRect, r, thickness, c)) return;
  if (r.empty() || thickness <= 0) return;
  const double h = thickness / 2;
  // The line is centred on the rectangle's edge. The top and bottom bars take the corners and the
  // side bars are shortened to fit between them, because a translucent colour would show darker
  // where bars overlap. A 100 by 50 rectangle with thickness 4 gets bars of 104 by 4 and sides of
  // 4 by 46.
  fillRect({r.x - h, r.y - h, r.w + thickness, thickness}, c);
  fillRect({r.x - h, r.y + r.h - h, r.w + thickness, thickness}, c);
  fillRect({r.x - h, r.y + h, thickness, r.h - thickness}, c);
  fillRect({r.x + r.w - h, r.y + h, thickness, r.h - thickness}, c);
}

void Canvas::strokeRoundedRect(Rect r, double radius, double thickness, Colour c) {
  if (traced(Call::strokeRoundedRect, r, radius, thickness, c)) return;
  if (r.empty() || thickness <= 0) return;
  const double h = thickness / 2;
  const double px = (radius + h) * Mapper{window_, impl_->stack.back()}.scale();
  const int per = arcSegments(px, 3);
  const Rect outer{r.x - h, r.y - h, r.w + thickness, r.h + thickness};
  const Rect inner{r.x + h, r.y + h, r.w - thickness, r.h - thickness};
  // A line this thick leaves no hole, so the whole outer shape is filled.
  if (inner.empty()) return fillRoundedRect(outer, radius + h, c);
  // Both outlines use the same number of arc points, because band() pairs them by index. The inner
  // radius stops at 0, where its corners turn square.
  triangles(band(roundedOutline(outer, radius + h, per),
                 roundedOutline(inner, std::max(0.0, radius - h), per), c));
}

void Canvas::fillCircle(Point centre, double radius, Colour c) {
  if (traced(Call::fillCircle, centre, radius, c)) return;
  if (radius <= 0) return;
  const double px = radius * Mapper{window_, impl_->stack.back()}.scale();
  fillPolygon(circleOutline(centre, radius, arcSegments(px * 2, 12)), c);
}

void Canvas::strokeCircle(Point centre, double radius, double thickness, Colour c) {
  if (traced(Call::strokeCircle, centre, radius, thickness, c)) return;
  if (radius <= 0 || thickness <= 0) return;
  const double h = thickness / 2;
  const double px = (radius + h) * Mapper{window_, impl_->stack.back()}.scale();
  const int n = arcSegments(px * 2, 12);
  // A line that reaches the centre leaves no hole, and a negative inner radius would turn the ring
  // inside out.
  if (radius - h <= 0) return fillCircle(centre, radius + h, c);
  triangles(band(circleOutline(centre, radius + h, n), circleOutline(centre, radius - h, n), c));
}

void Canvas::line(Point a, Point b, double thickness, Colour c) {
  if (traced(Call::line, a, b, thickness, c)) return;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  // A line without length has no direction, and the division below would have zero under it.
  if (len <= 0 || thickness <= 0) return;
  // Thick lines are quads: long geometry lines are unreliable in this SDL.
  const double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
  // Half the thickness to either side, with flat ends that stop at a and b. From (0,0) to (10,0)
  // with thickness 2 the corners are (0,1), (10,1), (10,-1) and (0,-1).
  const Point q[4] = {
      {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  fillPolygon(q, c);
}

void Canvas::fillWindow(Colour c) {
  if (traced(Call::fillWindow, c)) return;
  // Outside any push, so the whole display is covered whatever the zoom.
  const SDL_Color f = Mapper{window_, impl_->stack.back()}.colour(c);
  // A layer over everything that shows at all: what lies under it is behind
  // it, no longer a text on screen.
  if (impl_->texts && f.a > 24) {
    for (DrawnText& t : *impl_->texts) t.veiled = true;
  }
  SDL_SetRenderDrawColor(renderer_, f.r, f.g, f.b, f.a);
  if (f.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
  if (f.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

namespace {

// Draws a texture whose unscaled design rectangle, relative to the anchor,
// is (ox, oy, w, h), scaled by k and turned by `degrees` about the anchor.
// The pixel bounds of what copyAbout draws.
// The pixel centre of that rectangle once scaled and turned about the anchor.
SDL_FPoint turnedCentre(const Mapper& map, Point anchor, double ox, double oy, double w, double h,
                        double k, double rad) {
  const double cx = (ox + w / 2) * k, cy = (oy + h / 2) * k;
  return map(Point{anchor.x + cx * std::cos(rad) - cy * std::sin(rad),
                   anchor.y + cx * std::sin(rad) + cy * std::cos(rad)});
}

SDL_FRect boundsAbout(const Mapper& map, Point anchor, double ox, double oy, double w, double h,
                      double k, double degrees) {
  const double rad = degrees * std::numbers::pi / 180;
  const SDL_FPoint pc = turnedCentre(map, anchor, ox, oy, w, h, k, rad);
  const double pw = w * k * map.scale(), ph = h * k * map.scale();
  const double c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  const double bw = pw * c + ph * s, bh = pw * s + ph * c;
  return {static_cast<float>(pc.x - bw / 2), static_cast<float>(pc.y - bh / 2),
          static_cast<float>(bw), static_cast<float>(bh)};
}

SDL_FRect copyAbout(SDL_Renderer* r, SDL_Texture* tex, const Mapper& map, Point anchor, double ox,
                    double oy, double w, double h, double k, double degrees) {
  const double rad = degrees * std::numbers::pi / 180;
  const SDL_FPoint pc = turnedCentre(map, anchor, ox, oy, w, h, k, rad);
  const double pw = w * k * map.scale(), ph = h * k * map.scale();
  const SDL_FRect dst{static_cast<float>(pc.x - pw / 2), static_cast<float>(pc.y - ph / 2),
                      static_cast<float>(pw), static_cast<float>(ph)};
  if (degrees == 0) {
    SDL_RenderCopyF(r, tex, nullptr, &dst);
    return dst;
  }
  SDL_RenderCopyExF(r, tex, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
  // The turned rectangle's bounds.
  const double c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  const double bw = pw * c + ph * s, bh = pw * s + ph * c;
  return {static_cast<float>(pc.x - bw / 2), static_cast<float>(pc.y - bh / 2),
          static_cast<float>(bw), static_cast<float>(bh)};
}

}  // namespace

void Canvas::asked(bool ready) {
  if (ready) return;
  ++impl_->unready;
  if (!impl_->ahead) impl_->waitNow = true;
}

void Canvas::picture(std::string_view name, Point at, const PictureStyle& style) {
  if (!impl_->preparing && traced(Call::picture, name, at, style)) return;
  const Point own = assets_.designSize(name);
  if (own.x <= 0 || own.y <= 0 || style.opacity <= 0 || style.scale <= 0) return;
  double w = style.width, h = style.height;
  if (w <= 0 && h <= 0) {
    w = own.x;
    h = own.y;
  } else if (w <= 0) {
    w = h * own.x / own.y;
  } else if (h <= 0) {
    h = w * own.y / own.x;
  }
  // Rasterised at its drawn size on this display; animation scales stretch it.
  constexpr double kLargest = 4096;  // pixels a side; larger art is stretched
  const double shown = window_.scale * impl_->stack.back().raster;
  const int pw = static_cast<int>(std::clamp(std::round(w * shown), 1.0, kLargest));
  const int ph = static_cast<int>(std::clamp(std::round(h * shown), 1.0, kLargest));
  if (impl_->preparing) return asked(assets_.request(name, pw, ph, style.inactive, style.tint));
  SDL_Texture* tex = assets_.texture(name, pw, ph, style.inactive, style.tint);
  if (!tex) return;
  const Mapper map{window_, impl_->stack.back()};
  const Colour tint = withOpacity(style.tint, style.opacity * impl_->stack.back().opacity);
  SDL_SetTextureColorMod(tex, 255, 255, 255);  // the tint is in the pixels
  SDL_SetTextureAlphaMod(tex, tint.a);
  const double ox = style.centred ? -w / 2 : 0, oy = style.centred ? -h / 2 : 0;
  const SDL_FRect drawn =
      copyAbout(renderer_, tex, map, at, ox, oy, w, h, style.scale, style.rotation);
  note(drawn.x, drawn.y, drawn.x + drawn.w, drawn.y + drawn.h);
}

Point Canvas::pictureSize(std::string_view name) {
  return assets_.designSize(name);
}

void Canvas::tiled(std::string_view name, Rect area, Colour tint, double tileScale) {
  if (!impl_->preparing && traced(Call::tiled, name, area, tint, tileScale)) return;
  const Point own = assets_.designSize(name);
  if (own.x <= 0 || area.empty() || tileScale <= 0) return;
  const double tw = own.x * tileScale, th = own.y * tileScale;
  const Mapper map{window_, impl_->stack.back()};
  const int pw = static_cast<int>(std::clamp(std::round(tw * map.scale()), 1.0, 4096.0));
  const int ph = static_cast<int>(std::clamp(std::round(th * map.scale()), 1.0, 4096.0));
  if (impl_->preparing) return asked(assets_.request(name, pw, ph, false));
  SDL_Texture* tex = assets_.texture(name, pw, ph, false);
  if (!tex) return;
  const Colour t = withOpacity(tint, impl_->stack.back().opacity);
  SDL_SetTextureColorMod(tex, t.r, t.g, t.b);
  SDL_SetTextureAlphaMod(tex, t.a);
  const SDL_FPoint a = map({area.x, area.y});
  const SDL_FPoint b = map({area.x + area.w, area.y + area.h});
  SDL_Rect clip{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
  SDL_Rect screen{0, 0, pixelWidth_, pixelHeight_};
  SDL_Rect visible;
  if (!SDL_IntersectRect(&clip, &screen, &visible)) return;
  SDL_RenderSetClipRect(renderer_, &visible);
  note(a.x, a.y, b.x, b.y);
  const double step = tw * map.scale(), stepY = th * map.scale();
  // Start from the first tile that reaches the visible part.
  const double x0 = a.x + std::floor((visible.x - a.x) / step) * step;
  const double y0 = a.y + std::floor((visible.y - a.y) / stepY) * stepY;
  for (double y = y0; y < visible.y + visible.h; y += stepY) {
    for (double x = x0; x < visible.x + visible.w; x += step) {
      const SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(step),
                          static_cast<float>(stepY)};
      SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Canvas::backdrop(Colour base, std::string_view pattern, Colour tint, double tileScale) {
  if (!impl_->preparing && traced(Call::backdrop, base, pattern, tint, tileScale)) return;
  // A backdrop covers the display: no part of a measured drawing.
  const int measuring = std::exchange(impl_->measuring, 0);
  backdropUnmeasured(base, pattern, tint, tileScale);
  impl_->measuring = measuring;
}

void Canvas::backdropUnmeasured(Colour base, std::string_view pattern, Colour tint,
                                double tileScale) {
  const Point own = assets_.designSize(pattern);
  base.a = 255;
  if (own.x <= 0 || tileScale <= 0) return fillWindow(base);
  const Mapper map{window_, Transform{}};
  const int pw = std::max(1, static_cast<int>(std::lround(own.x * tileScale * map.scale())));
  const int ph = std::max(1, static_cast<int>(std::lround(own.y * tileScale * map.scale())));
  // One opaque tile of the pattern over the base colour, kept for a few
  // colours (a screen may cycle its shade): tiling it is a plain copy.
  auto& tiles = impl_->backdrops;
  auto found = std::find_if(tiles.begin(), tiles.end(), [&](const Backdrop& b) {
    return b.w == pw && b.h == ph && sameColour(b.base, base) && sameColour(b.tint, tint) &&
           b.pattern == pattern;
  });
  if (impl_->preparing) {
    if (found != tiles.end()) {
      found->lastUsed = impl_->frame;
      return;
    }
    // The tile is composed here, off the frame, once its pattern is ready.
    if (!assets_.request(pattern, pw, ph, false)) return asked(false);
  }
  if (found == tiles.end()) {
    if (!impl_->preparing) ++impl_->madeOnTheSpot;
    const bool preparing = std::exchange(impl_->preparing, false);
    SDL_Texture* patternTexture = assets_.texture(pattern, pw, ph, false);
    SDL_Texture* tile =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
    if (!tile || !patternTexture) {
      if (tile) SDL_DestroyTexture(tile);
      impl_->preparing = preparing;
      fillWindow(base);
      tiled(pattern, displayRect(window_), tint, tileScale);
      return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tile);
    SDL_SetRenderDrawColor(renderer_, base.r, base.g, base.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(patternTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(patternTexture, tint.a);
    SDL_RenderCopy(renderer_, patternTexture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_NONE);
    if (tiles.size() >= 8) {
      auto oldest = std::min_element(tiles.begin(), tiles.end(),
                                     [](auto& a, auto& b) { return a.lastUsed < b.lastUsed; });
      SDL_DestroyTexture(oldest->texture);
      tiles.erase(oldest);
    }
    tiles.push_back(Backdrop{tile, base, tint, std::string(pattern), pw, ph, 0});
    found = tiles.end() - 1;
    impl_->preparing = preparing;
  }
  found->lastUsed = impl_->frame;
  if (impl_->preparing) return;
  // Tiles start at the design's origin, so the pattern stays put when the
  // window's shape changes.
  const SDL_FPoint origin = map({0, 0});
  const double x0 = origin.x - std::ceil(origin.x / pw) * pw;
  const double y0 = origin.y - std::ceil(origin.y / ph) * ph;
  // Rounded the same way on either side of 0 (lround would round -10.5 and
  // 20.5 apart), so tiles a whole tile apart meet without a gap.
  auto pixel = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  for (double y = y0; y < pixelHeight_; y += ph) {
    for (double x = x0; x < pixelWidth_; x += pw) {
      const SDL_Rect dst{pixel(x), pixel(y), pw, ph};
      SDL_RenderCopy(renderer_, found->texture, nullptr, &dst);
    }
  }
}

namespace {

int rasterSize(double size, double windowScale) {
  return std::max(1, static_cast<int>(std::lround(size * windowScale)));
}

// The width lines wrap at, in pixels (0: none): a rim round the letters
// takes its share of it on either side, so rimmed lines stay in the width.
int wrapPixels(const TextStyle& style, double windowScale) {
  if (style.wrapWidth <= 0) return 0;
  const double rim = style.outline > 0 ? rasterSize(style.outline, windowScale) : 0;
  return std::max(1, static_cast<int>(style.wrapWidth * windowScale - 2 * rim));
}

// One line of text in white, as a texture the colour modulation tints.
TextLine renderLine(SDL_Renderer* renderer, TTF_Font* face, const std::string& words) {
  TextLine line;
  SDL_Surface* surface =
      face ? TTF_RenderUTF8_Blended(face, words.c_str(), {255, 255, 255, 255}) : nullptr;
  if (surface) {
    line.texture = SDL_CreateTextureFromSurface(renderer, surface);
    line.w = surface->w;
    line.h = surface->h;
    SDL_FreeSurface(surface);
    if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
  }
  return line;
}

}  // namespace

double Canvas::textScale() const {
  return window_.scale * impl_->stack.back().raster;
}

double Canvas::textWidth(std::string_view text, Font font, double size) {
  const double s = textScale();
  TTF_Font* f = fonts_.at(font, rasterSize(size, s));
  if (!f || text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  return w / s;
}

Point Canvas::textSize(std::string_view text, const TextStyle& style) {
  const double s = textScale();
  TTF_Font* f = fonts_.at(style.font, rasterSize(style.size, s));
  if (!f) return {0, 0};
  const int wrap = wrapPixels(style, s);
  const auto lines = layoutLines(f, text, wrap);
  int widest = 0;
  for (const auto& l : lines) {
    int w = 0, h = 0;
    if (!l.empty()) TTF_SizeUTF8(f, l.c_str(), &w, &h);
    widest = std::max(widest, w);
  }
  const double pitch = linePitch(f, s, style);
  const double height = (lines.size() - 1) * pitch + TTF_FontHeight(f) / s;
  return {widest / s * style.scale, height * style.scale};
}

void Canvas::text(std::string_view text, Point at, const TextStyle& style) {
  if (!impl_->preparing && traced(Call::text, text, at, style)) return;
  if (text.empty() || style.scale <= 0) return;
  // Laid out and rasterised at the size a placement shows it at.
  const double s = textScale();
  const int px = rasterSize(style.size, s);
  TTF_Font* f = fonts_.at(style.font, px);
  if (!f) return;
  const int fontIndex = style.font == Font::Large ? 0 : 1;
  const int wrap = wrapPixels(style, s);
  const auto lines = layoutLines(f, text, wrap);
  const double pitch = linePitch(f, s, style);
  const double blockHeight = (lines.size() - 1) * pitch + TTF_FontHeight(f) / s;
  double top = 0;
  if (style.valign == VAlign::Middle) top = -letterMiddle(f, s, lines.size(), pitch);
  if (style.valign == VAlign::Bottom) top = -blockHeight;
  const Mapper map{window_, impl_->stack.back()};
  const Colour c = withOpacity(style.colour, impl_->stack.back().opacity);
  // Enlarged text is drawn from glyphs of its shown size, so it stays sharp;
  // the layout keeps the metrics of the unscaled size.
  const double enlarge = style.scale * impl_->stack.back().scale / impl_->stack.back().raster;
  int renderPx = px;
  TTF_Font* renderFont = f;
  if (enlarge > 1) {
    renderPx = rasterSize(style.size * enlarge, s);
    renderFont = fonts_.at(style.font, renderPx);
    if (!renderFont) return;
  }
  const double shrink = static_cast<double>(px) / renderPx;
  // The rim is rendered round the letters at the shown size, so it keeps an
  // even width (copies of the text nudged about would leave notches).
  const int rimPx = style.outline > 0 ? std::max(1, rasterSize(style.outline * enlarge, s)) : 0;
  TTF_Font* rimFont = rimPx > 0 ? fonts_.at(style.font, renderPx, rimPx) : nullptr;
  const Colour rim = withOpacity(style.outlineColour, c.a / 255.0);
  if (impl_->preparing) {
    auto want = [&](int rimWidth, const std::string& words) {
      auto key = std::make_tuple(fontIndex, renderPx, rimWidth, words);
      auto found = impl_->lines.find(key);
      if (found != impl_->lines.end()) {
        found->second.lastUsed = impl_->frame;
        return;
      }
      impl_->pendingLines.insert(std::move(key));
      asked(false);
    };
    for (const std::string& words : lines) {
      if (words.empty()) continue;
      want(0, words);
      if (rimFont) want(rimPx, words);
    }
    return;
  }
  auto lineTexture = [&](TTF_Font* face, int rimWidth, const std::string& words) -> TextLine& {
    auto key = std::make_tuple(fontIndex, renderPx, rimWidth, words);
    auto found = impl_->lines.find(key);
    if (found == impl_->lines.end()) {
      ++impl_->madeOnTheSpot;
      found = impl_->lines.emplace(key, renderLine(renderer_, face, words)).first;
    }
    found->second.lastUsed = impl_->frame;
    return found->second;
  };
  DrawnText* noted = nullptr;
  if (impl_->texts && !impl_->trace && !SDL_GetRenderTarget(renderer_)) {
    // Where the letters will land, rim included, before they are drawn.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    const double rimBy = rimPx * shrink / s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      int lw = 0, lh = 0;
      TTF_SizeUTF8(renderFont, lines[i].c_str(), &lw, &lh);
      const double w = lw * shrink / s, h = lh * shrink / s;
      const double ox = style.align == Align::Centre  ? -w / 2
                        : style.align == Align::Right ? -w
                                                      : 0;
      const SDL_FRect b = boundsAbout(map, at, ox - rimBy, top + i * pitch - rimBy, w + 2 * rimBy,
                                      h + 2 * rimBy, style.scale, style.rotation);
      x0 = any ? std::min<double>(x0, b.x) : b.x;
      y0 = any ? std::min<double>(y0, b.y) : b.y;
      x1 = any ? std::max<double>(x1, b.x + b.w) : b.x + b.w;
      y1 = any ? std::max<double>(y1, b.y + b.h) : b.y + b.h;
      any = true;
    }
    if (any)
      noted = noteText(text, at, style, {x0, y0, x1 - x0, y1 - y0}, style.size * enlarge * s);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const TextLine& line = lineTexture(renderFont, 0, lines[i]);
    if (!line.texture) continue;
    const double w = line.w * shrink / s, h = line.h * shrink / s;
    double ox = 0;
    if (style.align == Align::Centre) ox = -w / 2;
    if (style.align == Align::Right) ox = -w;
    const double oy = top + i * pitch;
    if (rimFont) {
      const TextLine& outline = lineTexture(rimFont, rimPx, lines[i]);
      if (outline.texture) {
        // The rim's picture is wider by the rim on every side.
        const double by = rimPx * shrink / s;
        SDL_SetTextureColorMod(outline.texture, rim.r, rim.g, rim.b);
        SDL_SetTextureAlphaMod(outline.texture, rim.a);
        const SDL_FRect drawn =
            copyAbout(renderer_, outline.texture, map, at, ox - by, oy - by, outline.w * shrink / s,
                      outline.h * shrink / s, style.scale, style.rotation);
        note(drawn.x, drawn.y, drawn.x + drawn.w, drawn.y + drawn.h);
      }
    }
    SDL_SetTextureColorMod(line.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(line.texture, c.a);
    const SDL_FRect drawn =
        copyAbout(renderer_, line.texture, map, at, ox, oy, w, h, style.scale, style.rotation);
    note(drawn.x, drawn.y, drawn.x + drawn.w, drawn.y + drawn.h);
  }
  if (noted) {
    // What lies under the letters: the pixels they changed, as they were.
    Rect box = noted->ink;
    noted->after = readPixels(box);
    noted->letters = changedPixels(noted->before, noted->after);
    // Not the letters of the text drawn just before, where the two touch (a
    // run of a two-colour line beside the next): those are not its ground.
    const std::vector<DrawnText>& all = *impl_->texts;
    const Rect previous = all.size() >= 2 ? all[all.size() - 2].ink : Rect{};
    const auto columns = static_cast<std::size_t>(box.w);
    std::vector<std::uint32_t> under, nearby;
    under.reserve(noted->letters.size());
    for (std::size_t i : noted->letters) {
      const Point p{box.x + static_cast<double>(i % columns) + 0.5,
                    box.y + static_cast<double>(i / columns) + 0.5};
      (previous.contains(p) ? nearby : under).push_back(noted->before[i]);
    }
    if (under.empty()) under = std::move(nearby);
    const Colour own = noted->colour;
    const Colour ground =
        under.empty() ? withOpacity(own, 1) : leastContrastingPixel(under, withOpacity(own, 1));
    // A rim is what the letters are read against, unless it is as light (or
    // as dark) as they are: then it only widens them against the ground.
    if (style.outline <= 0 || textContrast(own, ground) > textContrast(own, noted->behind))
      noted->behind = ground;
    noted->colour = blendOver(own, noted->behind);
    noted->before.clear();
  }
}

void Canvas::colouredText(std::string_view text, Point at, const TextStyle& style, Colour first,
                          Colour later) {
  if (!impl_->preparing && traced(Call::colouredText, text, at, style, first, later)) return;
  TextStyle run = style;
  run.align = Align::Left;
  run.wrapWidth = 0;
  run.rotation = 0;
  double x = at.x;
  for (const ColouredRun& part : splitColouredText(text)) {
    if (part.text.empty()) continue;
    run.colour = part.colour == RunColour::Current ? style.colour
                 : part.colour == RunColour::First ? first
                                                   : later;
    this->text(part.text, {x, at.y}, run);
    x += textWidth(part.text, style.font, style.size) * style.scale;
  }
}

void Canvas::pushTransform(Point pivot, double scale, double opacity) {
  traced(Call::pushTransform, pivot, scale, opacity);  // the stack is kept while tracing too
  const Transform& t = impl_->stack.back();
  Transform n;
  n.scale = t.scale * scale;
  n.dx = pivot.x * (1 - scale) * t.scale + t.dx;
  n.dy = pivot.y * (1 - scale) * t.scale + t.dy;
  n.opacity = t.opacity * std::clamp(opacity, 0.0, 1.0);
  n.raster = t.raster;
  impl_->stack.push_back(n);
}

void Canvas::pushPlacement(const Placement& placement) {
  traced(Call::pushPlacement, placement.scale, placement.offset);
  const Transform& t = impl_->stack.back();
  Transform n = t;
  n.scale = t.scale * placement.scale;
  n.raster = t.raster * placement.scale;
  n.dx = placement.offset.x * t.scale + t.dx;
  n.dy = placement.offset.y * t.scale + t.dy;
  impl_->stack.push_back(n);
}

void Canvas::popTransform() {
  traced(Call::popTransform);
  // A pop too many is ignored and the identity stays at the bottom.
  if (impl_->stack.size() > 1) impl_->stack.pop_back();
}

void Canvas::cached(std::string_view key, Rect area, const std::function<void(Canvas&)>& paint,
                    bool opaque, double opacity) {
  if (opacity <= 0) return;
  const Transform& t = impl_->stack.back();
  auto paintDirectly = [&] {
    pushTransform({0, 0}, 1, std::min(opacity, 1.0));
    // Described, the painting keeps to the layer's area, as the layer would.
    const bool clipped = impl_->texts && !impl_->trace;
    if (clipped) {
      const Mapper m{window_, impl_->stack.back()};
      const SDL_FPoint a = m({area.x, area.y}), b = m({area.x + area.w, area.y + area.h});
      const SDL_Rect clip{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                          static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                          static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    // Measured, the painting counts as far as the layer's area, as the layer would.
    Impl& m = *impl_;
    const bool measured = m.measuring && m.measuredAny;
    const float x0 = m.minX, y0 = m.minY, x1 = m.maxX, y1 = m.maxY;
    m.measuredAny = false;
    paint(*this);
    if (m.measuring && m.measuredAny) {
      const Mapper at{window_, impl_->stack.back()};
      const SDL_FPoint a = at({area.x, area.y}), b = at({area.x + area.w, area.y + area.h});
      m.minX = std::clamp(m.minX, a.x, b.x), m.maxX = std::clamp(m.maxX, a.x, b.x);
      m.minY = std::clamp(m.minY, a.y, b.y), m.maxY = std::clamp(m.maxY, a.y, b.y);
    }
    if (measured) {
      if (!m.measuredAny) m.minX = x0, m.minY = y0, m.maxX = x1, m.maxY = y1;
      m.minX = std::min(m.minX, x0), m.minY = std::min(m.minY, y0);
      m.maxX = std::max(m.maxX, x1), m.maxY = std::max(m.maxY, y1);
      m.measuredAny = true;
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    popTransform();
  };
  // A placement alone keeps its layers (they are made at the placed size);
  // an animation paints directly.
  const bool transformed = t.scale != t.raster || t.opacity != 1;
  // Prepared: a layer drawn directly asks for its parts; a kept one is
  // painted here, off the frame, once its parts are ready.
  if (impl_->preparing && transformed) return paint(*this);
  if (!impl_->preparing && traced(Call::cached, key, area, opaque, opacity)) {
    // A kept layer shows what its key names; a painting done directly
    // shows its own calls.
    if (transformed) paintDirectly();
    traced(Call::cachedEnd);
    return;
  }
  // A described frame paints its layers afresh, so their texts are noted.
  if (transformed || impl_->texts) return paintDirectly();
  const Mapper map{window_, t};
  const SDL_FPoint a = map({area.x, area.y});
  const SDL_FPoint b = map({area.x + area.w, area.y + area.h});
  // Whole pixels, so the copy lands where direct drawing would. The
  // renderer drops the fractions of corners, so an opaque layer ends where
  // a fill of the area ends and has no unpainted rim.
  const int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
  const int w = static_cast<int>(opaque ? std::floor(b.x) : std::ceil(b.x)) - x0;
  const int h = static_cast<int>(opaque ? std::floor(b.y) : std::ceil(b.y)) - y0;
  if (w <= 0 || h <= 0) return;
  std::string fullKey = std::string(key) + "@" + std::to_string(w) + "x" + std::to_string(h) + "+" +
                        std::to_string(x0) + "+" + std::to_string(y0) + (opaque ? "o" : "");
  auto found = impl_->layers.find(fullKey);
  if (impl_->preparing) {
    if (found != impl_->layers.end()) {
      found->second.lastUsed = impl_->frame;
      return;
    }
    const int before = impl_->unready;
    paint(*this);
    if (impl_->unready != before) return;  // its parts are asked for
  }
  if (found == impl_->layers.end()) {
    const bool preparing = std::exchange(impl_->preparing, false);
    if (!preparing) ++impl_->madeOnTheSpot;
    // An opaque layer has no alpha channel: the software renderer then
    // copies it plainly, or fades it with one constant alpha, both cheap.
    SDL_Texture* layer =
        SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (!layer || SDL_SetRenderTarget(renderer_, layer) != 0) {
      if (layer) SDL_DestroyTexture(layer);
      impl_->preparing = preparing;
      return preparing ? void() : paintDirectly();
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const VisibleWindow shown = window_;
    window_.displayLeft += x0 / window_.scale;
    window_.displayTop += y0 / window_.scale;
    // The layer's own pixels are not the display's: its copy is measured below.
    const int measuring = std::exchange(impl_->measuring, 0);
    paint(*this);
    impl_->measuring = measuring;
    window_ = shown;
    SDL_SetRenderTarget(renderer_, previous);
    found = impl_->layers.emplace(std::move(fullKey), CachedLayer{layer, 0}).first;
    impl_->preparing = preparing;
  }
  found->second.lastUsed = impl_->frame;
  if (impl_->preparing) return;
  SDL_Texture* layer = found->second.texture;
  const auto alpha = static_cast<Uint8>(std::lround(std::min(opacity, 1.0) * 255));
  SDL_SetTextureBlendMode(layer, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(layer, alpha);
  const SDL_Rect dst{x0, y0, w, h};
  SDL_RenderCopy(renderer_, layer, nullptr, &dst);
  note(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x0 + w),
       static_cast<float>(y0 + h));
}

namespace {

// Names a backdrop's look, for the starburst's read-back backgrounds.
std::uint64_t backdropKey(Colour base, std::string_view pattern, Colour tint) {
  // Mixes the base, the tint and the pattern's name, in that order, into one number by xor and
  // multiplication. The pixel size is not in it and is handed to the starburst layer separately.
  std::uint64_t key = 1469598103934665603ull;
  auto mix = [&key](std::uint64_t v) { key = (key ^ v) * 1099511628211ull; };
  for (Colour c : {base, tint}) mix((c.r << 24) | (c.g << 16) | (c.b << 8) | c.a);
  for (char ch : pattern) mix(static_cast<unsigned char>(ch));
  return key;
}

}  // namespace

void Canvas::prepareStarburstBackdrop(Colour base, std::string_view pattern, Colour tint) {
  if (impl_->trace) return;  // draws nothing on display
  if (!softwareRenderer()) return;
  if (!impl_->starburst) impl_->starburst = std::make_unique<StarburstLayer>(renderer_);
  impl_->starburstUsed = impl_->frame;
  if (impl_->preparing) {
    // Read back here, off the frame, once its backdrop's tile is ready.
    const int before = impl_->unready;
    backdropUnmeasured(base, pattern, tint, 1);
    if (impl_->unready != before) return;
    impl_->preparing = false;
    impl_->starburst->prepare(pixelWidth_, pixelHeight_, backdropKey(base, pattern, tint),
                              [&] { backdrop(base, pattern, tint); });
    impl_->preparing = true;
    return;
  }
  impl_->starburst->prepare(pixelWidth_, pixelHeight_, backdropKey(base, pattern, tint),
                            [&] { backdrop(base, pattern, tint); });
}

void Canvas::starburstBackdrop(Colour base, std::string_view pattern, Colour tint,
                               const Starburst& burst) {
  if (impl_->preparing) return prepareStarburst(base, pattern, tint, burst);
  if (traced(Call::starburstBackdrop, base, pattern, tint, burst)) return;
  const int measuring = std::exchange(impl_->measuring, 0);
  starburstUnmeasured(base, pattern, tint, burst);
  impl_->measuring = measuring;
}

void Canvas::prepareStarburst(Colour base, std::string_view pattern, Colour tint,
                              const Starburst& burst) {
  const int before = impl_->unready;
  backdropUnmeasured(base, pattern, tint, 1);
  if (impl_->unready != before || !softwareRenderer()) return;
  if (!impl_->starburst) impl_->starburst = std::make_unique<StarburstLayer>(renderer_);
  impl_->starburstUsed = impl_->frame;
  const Mapper map{window_, Transform{}};
  const SDL_FPoint centre = map(burst.centre);
  const PixelStarburst inPixels{centre.x,          centre.y,   burst.reach * map.scale(),
                                burst.rays,        burst.turn, burst.innerOpacity,
                                burst.outerOpacity};
  const std::uint64_t key = backdropKey(base, pattern, tint);
  if (!impl_->starburst->needsPreparing(pixelWidth_, pixelHeight_, key, inPixels)) return;
  // Its once-only work, here: what it puts on the output now is drawn over
  // (or cleared) before any frame is shown.
  impl_->preparing = false;
  impl_->starburst->draw(
      pixelWidth_, pixelHeight_, key, [&] { backdrop(base, pattern, tint); }, inPixels);
  impl_->preparing = true;
}

void Canvas::starburstUnmeasured(Colour base, std::string_view pattern, Colour tint,
                                 const Starburst& burst) {
  const Mapper map{window_, Transform{}};
  if (softwareRenderer()) {
    if (!impl_->starburst) impl_->starburst = std::make_unique<StarburstLayer>(renderer_);
    impl_->starburstUsed = impl_->frame;
    const std::uint64_t key = backdropKey(base, pattern, tint);
    const SDL_FPoint centre = map(burst.centre);
    const PixelStarburst inPixels{centre.x,          centre.y,   burst.reach * map.scale(),
                                  burst.rays,        burst.turn, burst.innerOpacity,
                                  burst.outerOpacity};
    if (impl_->starburst->draw(
            pixelWidth_, pixelHeight_, key, [&] { backdrop(base, pattern, tint); }, inPixels))
      return;
  }
  backdrop(base, pattern, tint);
  std::vector<Vertex> rays;
  const double half = std::numbers::pi / (2 * burst.rays);
  const Colour inner = withOpacity(kWhite, burst.innerOpacity);
  const Colour outer = withOpacity(kWhite, burst.outerOpacity);
  for (int i = 0; i < burst.rays; ++i) {
    const double a = burst.turn + i * 2 * std::numbers::pi / burst.rays;
    const Point c = burst.centre;
    rays.push_back({c, inner});
    rays.push_back(
        {{c.x + burst.reach * std::cos(a - half), c.y + burst.reach * std::sin(a - half)}, outer});
    rays.push_back(
        {{c.x + burst.reach * std::cos(a + half), c.y + burst.reach * std::sin(a + half)}, outer});
  }
  triangles(rays);
}

// Widens the measured bounds by a rectangle in pixels, given with its smaller corner first.
// Outside a measurement it does nothing, so drawing methods call it without asking.
void Canvas::note(float x0, float y0, float x1, float y1) {
  if (!impl_->measuring) return;
  Impl& m = *impl_;
  if (!m.measuredAny) {
    m.minX = x0, m.minY = y0, m.maxX = x1, m.maxY = y1;
    m.measuredAny = true;
    return;
  }
  m.minX = std::min(m.minX, x0), m.minY = std::min(m.minY, y0);
  m.maxX = std::max(m.maxX, x1), m.maxY = std::max(m.maxY, y1);
}

// Really draws while it measures, on the current target. Pushes are already in the noted pixels,
// so the result is in design units of the window as shown. It is an empty rectangle if nothing was
// noted, as happens while a fingerprint is taken.
Rect Canvas::measure(const std::function<void(Canvas&)>& paint) {
  Impl& m = *impl_;
  // Measurements do not nest: the outer one takes in the inner drawing.
  if (m.measuring) {
    paint(*this);
    return {};
  }
  m.measuring = 1;
  m.measuredAny = false;
  paint(*this);
  m.measuring = 0;
  if (!m.measuredAny) return {};
  const Point a = toDesign(window_, m.minX, m.minY), b = toDesign(window_, m.maxX, m.maxY);
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Canvas::prepare(const std::function<void()>& draw) {
  impl_->stack.resize(1);
  impl_->preparing = true;
  impl_->waitNow = false;
  draw();
  impl_->preparing = false;
  impl_->stack.resize(1);
  return !impl_->waitNow;
}

void Canvas::prepareAhead(const std::function<void()>& draw) {
  if (!impl_->preparing) return;
  ++impl_->ahead;
  draw();
  --impl_->ahead;
}

bool Canvas::preparingNow() const {
  return impl_->preparing;
}

bool Canvas::continuePreparation(double milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const bool pictures = assets_.finishPrepared(milliseconds / 2);
  const auto until = start + std::chrono::duration<double, std::milli>(milliseconds);
  auto& pending = impl_->pendingLines;
  while (!pending.empty() && Clock::now() < until) {
    auto key = std::move(pending.extract(pending.begin()).value());
    const auto& [fontIndex, px, rimWidth, words] = key;
    if (impl_->lines.count(key)) continue;
    TTF_Font* face = fonts_.at(fontIndex == 0 ? Font::Large : Font::Small, px, rimWidth);
    TextLine line = renderLine(renderer_, face, words);
    line.lastUsed = impl_->frame;
    impl_->lines.emplace(std::move(key), line);
  }
  return pictures && pending.empty();
}

void Canvas::finishPreparation() {
  assets_.finishAllPrepared();
  while (!continuePreparation(1000)) {
  }
}

bool Canvas::preparationOutstanding() const {
  return assets_.preparing() > 0 || !impl_->pendingLines.empty();
}

long Canvas::madeWhileDrawing() const {
  return assets_.rasterisedOnTheSpot() + impl_->madeOnTheSpot;
}

void Canvas::recordTexts(std::vector<DrawnText>* into) {
  impl_->texts = into;
  impl_->drawnObjects.clear();
  impl_->owner.clear();
  impl_->ownerBox = {};
}

bool Canvas::recording() const {
  return impl_->texts != nullptr;
}

void Canvas::noteDrawn(std::string_view name, Rect drawn) {
  if (impl_->texts && !name.empty() && !drawn.empty())
    impl_->drawnObjects.push_back({std::string(name), drawn});
}

const std::vector<DrawnObject>& Canvas::drawnObjects() const {
  return impl_->drawnObjects;
}

void Canvas::drawingFor(std::string_view owner, Rect box) {
  if (!impl_->texts) return;
  impl_->owner = owner;
  impl_->ownerBox = box;
}

std::vector<std::uint32_t> Canvas::readPixels(Rect& box) {
  const double x0 = std::clamp(std::floor(box.x), 0.0, static_cast<double>(pixelWidth_));
  const double y0 = std::clamp(std::floor(box.y), 0.0, static_cast<double>(pixelHeight_));
  const double x1 = std::clamp(std::ceil(box.x + box.w), 0.0, static_cast<double>(pixelWidth_));
  const double y1 = std::clamp(std::ceil(box.y + box.h), 0.0, static_cast<double>(pixelHeight_));
  box = {x0, y0, x1 - x0, y1 - y0};
  std::vector<std::uint32_t> pixels;
  if (box.empty()) return pixels;
  const SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(box.w),
                   static_cast<int>(box.h)};
  pixels.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, pixels.data(), r.w * 4) != 0)
    pixels.clear();
  return pixels;
}

DrawnText* Canvas::noteText(std::string_view text, Point at, const TextStyle& style, Rect ink,
                            double sizePx) {
  std::vector<DrawnText>& texts = *impl_->texts;
  const Mapper map{window_, impl_->stack.back()};
  auto toPx = [&](Rect r) {
    const SDL_FPoint a = map({r.x, r.y}), b = map({r.x + r.w, r.y + r.h});
    return Rect{a.x, a.y, b.x - a.x, b.y - a.y};
  };
  const Mapper screen{window_, Transform{}};
  const SDL_FPoint w0 = screen({window_.left, window_.top});
  const SDL_FPoint w1 = screen({window_.left + window_.width, window_.top + window_.height});
  const Rect windowPx{w0.x, w0.y, w1.x - w0.x, w1.y - w0.y};
  DrawnText t;
  t.text = text;
  t.owner = impl_->owner;
  t.size = sizePx;
  Rect under = ink;
  t.before = readPixels(under);
  t.ink = under;
  t.colour = withOpacity(style.colour, impl_->stack.back().opacity);
  // Read against its rim where it has one (settled once drawn).
  if (style.outline > 0) t.behind = withOpacity(style.outlineColour, 1);
  // The box it must fit: the control or panel that draws it where the text
  // stands on it; else the wrapping width; else the window.
  const Rect& owner = impl_->ownerBox;
  if (!owner.empty() && owner.contains(at)) {
    t.fit = toPx(owner);
  } else if (style.wrapWidth > 0) {
    const double w = style.wrapWidth * style.scale;
    const double left = style.align == Align::Centre  ? at.x - w / 2
                        : style.align == Align::Right ? at.x - w
                                                      : at.x;
    t.fit = toPx({left, window_.top, w, window_.height});
  } else {
    t.fit = windowPx;
  }
  // A shadow is drawn just before the same words: it goes with them.
  if (!texts.empty() && texts.back().text == t.text && !texts.back().decoration) {
    const Rect& p = texts.back().ink;
    const double dx = std::abs(p.x - t.ink.x), dy = std::abs(p.y - t.ink.y);
    if (dx <= t.size / 3 && dy <= t.size / 3) texts.back().decoration = true;
  }
  texts.push_back(std::move(t));
  return &texts.back();
}

void Canvas::endRecord() {
  if (!impl_->texts) return;
  for (DrawnText& t : *impl_->texts) {
    Rect box = t.ink;
    t.drawnOver = changedShare(t.after, readPixels(box), t.letters);
    t.after.clear();
    t.letters.clear();
  }
  impl_->texts = nullptr;
}

void Canvas::beginFrame() {
  // Drops pushes left open by the previous frame, so they cannot shift this one.
  impl_->stack.resize(1);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void Canvas::endFrame() {
  ++impl_->frame;
  assets_.endFrame();
  fonts_.endFrame();
  if (impl_->frame % 60 != 0) return;
  // The starburst keeps a few full-output pictures: they go with the screen
  // that showed them.
  if (impl_->starburst && impl_->frame - impl_->starburstUsed > kKeepFrames)
    impl_->starburst.reset();
  for (auto it = impl_->layers.begin(); it != impl_->layers.end();) {
    if (impl_->frame - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = impl_->layers.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = impl_->lines.begin(); it != impl_->lines.end();) {
    if (impl_->frame - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = impl_->lines.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tw
