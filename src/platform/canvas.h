#pragma once
// Drawing in design units. One transform from design units to the window's
// real pixels (the visible window of scDisplay) is applied here alone, so
// art and text are rasterised at the pixel size they are shown at.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "look/coloured_runs.h"
#include "look/colours.h"
#include "look/display.h"
#include "platform/drawn_texts.h"
#include "platform/geometry.h"

struct SDL_Renderer;

namespace tw {

class Assets;
class Fonts;

// The display face ("larger font") and the text face ("smaller font").
enum class Font { Large, Small };
enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  Font font = Font::Small;
  double size = 24;  // the font's size in design units
  Colour colour = kWhite;
  Align align = Align::Left;    // x is the left edge, the centre or the right edge
  VAlign valign = VAlign::Top;  // y is the top of the block, the middle of its letters
                                // (capitals to last baseline) or its bottom
  double wrapWidth = 0;         // wraps at this width in design units; 0 = no wrapping
                                // (a '\n' always starts a new line)
  double lineSpacing = 0;       // extra design units between wrapped lines
  double linePitch = 0;         // design units from one wrapped line to the next;
                                // 0 = the face's own line skip plus lineSpacing
  double scale = 1;             // about the anchor point
  double rotation = 0;          // degrees about the anchor; positive turns clockwise
  double outline = 0;           // a rim this many design units wide round every letter,
                                // drawn at the size the text is shown
  Colour outlineColour = kInk;  // the rim's; it fades with the text's own opacity
};

// A one-line text centred on its anchor, the common case of titles,
// captions and headings.
inline TextStyle centredText(Font font, double size, Colour colour = kWhite) {
  TextStyle style;
  style.font = font;
  style.size = size;
  style.colour = colour;
  style.align = Align::Centre;
  style.valign = VAlign::Middle;
  return style;
}

struct PictureStyle {
  double width = 0, height = 0;  // design size; 0 = the art's own size
  double scale = 1;              // about the anchor (animations; not re-rasterised)
  double rotation = 0;           // degrees about the anchor; positive turns clockwise
  double opacity = 1;
  Colour tint = kWhite;   // multiplies the colours (white-on-transparent art takes this colour);
                          // its alpha multiplies the opacity
  bool centred = true;    // the anchor is the centre; otherwise the top-left corner
  bool inactive = false;  // the desaturated, dimmed look
};

// A vertex of a coloured triangle, in design units.
struct Vertex {
  Point at;
  Colour colour;
};

// Rays of white light from a centre, fading outwards, turned by `turn`.
struct Starburst {
  Point centre;
  int rays = 16;       // evenly spaced; each as wide as the gap after it
  double reach = 720;  // design units
  double turn = 0;     // radians; positive turns clockwise
  double innerOpacity = 0.45, outerOpacity = 0.05;  // the light at the centre and at the reach
};

// The design point shown at a pixel of the output, and back.
inline Point toDesign(const VisibleWindow& w, double pixelX, double pixelY) {
  return {w.displayLeft + pixelX / w.scale, w.displayTop + pixelY / w.scale};
}
inline Point toPixels(const VisibleWindow& w, Point design) {
  return {(design.x - w.displayLeft) * w.scale, (design.y - w.displayTop) * w.scale};
}
// The window, where controls and texts go, and the whole display's part of
// the design plane, where backgrounds and full-screen layers go.
inline Rect windowRect(const VisibleWindow& w) {
  return {w.left, w.top, w.width, w.height};
}
inline Rect displayRect(const VisibleWindow& w) {
  return {w.displayLeft, w.displayTop, w.displayWidth, w.displayHeight};
}

class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, Assets& assets, Fonts& fonts);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The window of the design plane the display shows the controls in, the
  // display's whole part of the plane, and its pixels per unit.
  const VisibleWindow& window() const { return window_; }
  // Refits the design to an output of this many pixels (scDisplay's rule).
  void fit(int pixelWidth, int pixelHeight);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

  // Shapes. Corners run top-left, top-right, bottom-right, bottom-left.
  void fillRect(Rect r, Colour c);
  void fillRect(Rect r, const Colour (&corners)[4]);
  void fillRoundedRect(Rect r, double radius, Colour c);
  void strokeRect(Rect r, double thickness, Colour c);
  void strokeRoundedRect(Rect r, double radius, double thickness, Colour c);
  void fillCircle(Point centre, double radius, Colour c);
  void strokeCircle(Point centre, double radius, double thickness, Colour c);
  void line(Point a, Point b, double thickness, Colour c);
  void fillPolygon(std::span<const Point> convexPolygon, Colour c);
  // Triangles: every three vertices make one. Cost in the software renderer
  // (the slowest a player can have): opaque shapes are cheap; blended ones
  // with colours that differ between corners run about 13 ns a pixel, so a
  // full-screen gradient takes half a frame. Keep those small.
  void triangles(std::span<const Vertex> vertices);
  // Covers the whole display (a veil or a dimming layer).
  void fillWindow(Colour c);
  // A screen background: the window filled with `base` and a pattern tiled
  // over it in `tint`, from the design's origin. One tile is composed once
  // per colour and size into an opaque picture, so a frame costs plain copies.
  void backdrop(Colour base, std::string_view pattern, Colour tint, double tileScale = 1);
  // A backdrop lit by a starburst. On the software renderer the lit
  // backdrop is composed on the CPU into one opaque picture (blended rays
  // would take most of a frame); elsewhere the rays are blended triangles.
  void starburstBackdrop(Colour base, std::string_view pattern, Colour tint,
                         const Starburst& burst);
  // Makes a starburst backdrop's colours ready before they are shown (a
  // cycling shade), so no later frame pays for reading it back.
  void prepareStarburstBackdrop(Colour base, std::string_view pattern, Colour tint);

  // What `paint` draws inside `area`, rendered once into a picture kept
  // under `key` (include in it whatever changes the drawing, colours
  // too) and copied on later frames at `opacity`: for shapes that cost
  // much and do not change, such as gradients. Opaque colours only (a
  // translucent pixel would come out darker). `opaque`: the painting
  // covers the whole area, so the copy needs no blending (cheapest of all).
  // Inside an animation's push it is painted directly; a placement keeps it.
  void cached(std::string_view key, Rect area, const std::function<void(Canvas&)>& paint,
              bool opaque = false, double opacity = 1);

  // Pictures by asset name ("title", "btn_play", "manager_01"), anchored at
  // `at`. A missing picture draws nothing.
  void picture(std::string_view name, Point at, const PictureStyle& style = {});
  // The art's own size in design units (its viewBox); 0 x 0 when missing.
  Point pictureSize(std::string_view name);
  // Repeats a picture over an area at its own size, tinted.
  void tiled(std::string_view name, Rect area, Colour tint, double tileScale = 1);

  // Text (UTF-8), anchored at `at` by the style's alignment.
  void text(std::string_view text, Point at, const TextStyle& style);
  // One line's width, and the size of a wrapped block, in design units.
  double textWidth(std::string_view text, Font font, double size);
  Point textSize(std::string_view text, const TextStyle& style);
  // A one-line text, left-aligned at `at`, whose bracketed parts stand out:
  // plain parts in the style's colour, the first bracketed part in `first`,
  // later ones in `later` (draw_text_part_colored).
  void colouredText(std::string_view text, Point at, const TextStyle& style, Colour first,
                    Colour later);

  // A scale about a pivot and an opacity applied to everything drawn until
  // the matching pop (a panel zooming in). Pushes nest.
  void pushTransform(Point pivot, double scale, double opacity);
  // A steady placement (a card drawn smaller to fit the window) applied until
  // the matching popTransform: unlike an animation's scale, what it shows is
  // rasterised at the placed size (sharp text and art) and kept layers stay
  // kept. Text measures inside it are at that size too.
  void pushPlacement(const Placement& placement);
  void popTransform();

  // The design rectangle that what `paint` draws covers: its shapes,
  // pictures and texts (a text by its line boxes), not the display-wide
  // layers (fillWindow, backdrops). Empty when nothing is drawn. The
  // drawing happens as usual.
  Rect measure(const std::function<void(Canvas&)>& paint);

  // Preparation, off the frame: runs `draw` with nothing drawn, and asks
  // for all it would rasterise at this fit (pictures, lines of text, kept
  // layers and backdrop tiles) to be made ahead: the pictures on a worker
  // thread where there are threads, the rest in continuePreparation().
  // True when everything `draw` draws now is ready, so drawing it makes
  // nothing on the spot.
  bool prepare(const std::function<void()>& draw);
  // Inside a preparation, what `draw` will draw later (a panel's contents
  // once it has opened): asked for too, but prepare() does not wait for it.
  // Outside one, does nothing.
  void prepareAhead(const std::function<void()>& draw);
  bool preparingNow() const;
  // Makes what was asked for, for about `milliseconds` of this thread's
  // time; true once nothing is outstanding.
  bool continuePreparation(double milliseconds);
  // Makes all that was asked for, waiting for the worker.
  void finishPreparation();
  bool preparationOutstanding() const;
  // Pictures, lines, layers and tiles made while drawing (not prepared),
  // since the start.
  long madeWhileDrawing() const;

  // A description of the screen: while `into` is set, every text drawn is
  // noted there (kept layers are painted directly, so their texts are too).
  // endRecord() finds, for each, whether what came after drew over it.
  void recordTexts(std::vector<DrawnText>* into);
  void endRecord();
  bool recording() const;
  // The control or panel whose drawing follows (its script name and its
  // box, in the units it draws in), as the screen draws its objects; empty: the
  // screen's own drawing.
  void drawingFor(std::string_view owner, Rect box);
  // What the named object's drawing covered, in the screen's design units
  // (the screen measures each object it draws in a described frame), and
  // all noted since recordTexts.
  void noteDrawn(std::string_view name, Rect drawn);
  const std::vector<DrawnObject>& drawnObjects() const;

  // Used by the game loop.
  void beginFrame();
  void endFrame();
  SDL_Renderer* renderer() const { return renderer_; }

  // What `draw` would put on display at this fit, folded into one number
  // with nothing drawn: the window's shape, then every drawing call above
  // with its arguments, in order. A frame whose fingerprint equals the one
  // on display would look the same, so the loop need not draw it. Holds as
  // long as what a call draws depends on its arguments alone (and on the
  // art and the cached layers they name), as everything drawn here does.
  // A measure() inside `draw` measures nothing then (its drawing is folded
  // in like the rest).
  std::uint64_t fingerprint(const std::function<void()>& draw);

 private:
  struct Impl;
  enum class Call;
  // While a fingerprint is taken: folds the call into it and says so (the
  // caller then draws nothing).
  template <class... Args>
  bool traced(Call call, const Args&... args);
  bool softwareRenderer() const;
  // Pixels per design unit that text is laid out and rasterised at: the
  // window's, times the placements pushed.
  double textScale() const;
  // Notes a request of a preparation that is not ready yet.
  void asked(bool ready);
  void backdropUnmeasured(Colour base, std::string_view pattern, Colour tint, double tileScale);
  void prepareStarburst(Colour base, std::string_view pattern, Colour tint, const Starburst& burst);
  void starburstUnmeasured(Colour base, std::string_view pattern, Colour tint,
                           const Starburst& burst);
  // Grows the measured area by a drawn rectangle in pixels.
  void note(float x0, float y0, float x1, float y1);
  // The pixels of a box of the output (RGBA), clipped to it; `box` is clipped too.
  std::vector<std::uint32_t> readPixels(Rect& box);
  // Notes a text about to be drawn over `ink` (pixels): what lies under it.
  DrawnText* noteText(std::string_view text, Point at, const TextStyle& style, Rect ink,
                      double sizePx);
  SDL_Renderer* renderer_;
  Assets& assets_;
  Fonts& fonts_;
  VisibleWindow window_;
  int pixelWidth_ = 960, pixelHeight_ = 640;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tw
