/*
 * Implements the picture button and the drawing helpers for text, colours and cards. A button
 * holds callables set by its owner and asks them while drawing or handling input, so it keeps no
 * copy of what it shows. The text helpers build on each other: readableText asks readableOn
 * whether the colour stands out from its background, then draws either a shadow or a rim. inkOn
 * makes the choice between white and ink, both for that rim and for the direction in which
 * shadeThatReads moves a colour.
 */
#include "screens/widgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tw {

Button::Button(Point c, Point s) : centre(c), size(s) {
  hitArea = Rect::centredOn(c, s.x, s.y);
}

// Takes place and size through the other constructor, then replaces its hit area with the spec's
// own. Without art `look` stays empty: no picture is drawn and the control does not count as
// round.
Button::Button(const ControlSpec& spec) : Button(spec.centre, spec.size) {
  hitArea = spec.touchArea();
  name = std::string(spec.name);
  if (!spec.art.empty()) {
    const std::string art(spec.art);
    // The lambda keeps its own copy of the name, so the button does not depend on the spec living
    // on.
    look = [art] { return art; };
  }
}

Rect Button::focusBox() const {
  if (!round()) return hitArea;
  // The disc of a round control's art: its centre 2 art units up-left of
  // the picture's (its shadow falls down-right), its radius 0.46 of the
  // picture's side, white rim included.
  const double shift = 2 * size.x / 84;
  const Point disc{centre.x + offset.x - shift, centre.y + offset.y - shift};
  return Rect::centredOn(disc, 0.92 * size.x, 0.92 * size.y);
}

// `dimmed` is not asked here, so the `tapped` of an inert button has to check for itself.
void Button::onRelease(Point) {
  if (tapped) tapped();
}

bool Button::onWheel(int pages) {
  // The product is positive only when the turn and the button point the same way: -3 pages on a -1
  // button gives 3. However many pages are turned, the button is tapped once. False means the turn
  // was not used.
  if (wheelPages == 0 || pages * wheelPages <= 0 || (dimmed && dimmed()) || !tapped) return false;
  tapped();
  return true;
}

void Button::draw(Canvas& canvas) const {
  const Point at{centre.x + offset.x, centre.y + offset.y};
  PictureStyle style;
  style.width = size.x;
  style.height = size.y;
  style.scale = pressed() ? pressScale : 1;
  style.inactive = dimmed && dimmed();
  if (look) canvas.picture(look(), at, style);
  if (caption && showsCaption()) {
    const std::string words = caption();
    if (!words.empty()) {
      TextStyle text = captionStyle;
      // Multiplied, not assigned, so the caption grows with the held picture and keeps a scale of
      // its own.
      text.scale *= style.scale;
      canvas.text(words, {at.x + captionOffset.x, at.y + captionOffset.y}, text);
    }
  }
}

void shadowedText(Canvas& canvas, const std::string& text, Point at, const TextStyle& style,
                  double opacity) {
  TextStyle shadow = style;
  shadow.colour = withOpacity(kInk, 0.45 * opacity);
  // The drop follows the text's scale, so enlarged text keeps its proportions. The shadow is drawn
  // first to lie under the face.
  const double drop = 3 * style.scale;
  canvas.text(text, {at.x + drop, at.y + drop}, shadow);
  TextStyle face = style;
  face.colour = withOpacity(style.colour, opacity);
  canvas.text(text, at, face);
}

void outlinedText(Canvas& canvas, const std::string& text, Point at, const TextStyle& style,
                  double rim) {
  TextStyle face = style;
  face.outline = rim;
  face.outlineColour = kInk;
  // The rimmed letters cast a solid drop below and to the right.
  TextStyle drop = face;
  // The drop takes its opacity from the text's alpha, so the two fade together.
  drop.colour = withOpacity(kInk, style.colour.a / 255.0);
  const double d = rim * style.scale;
  // With a rim of 2.5 at scale 2 the drop falls 3 units right and 5 down.
  canvas.text(text, {at.x + d * 0.6, at.y + d}, drop);
  canvas.text(text, at, face);
}

TextStyle readableOn(TextStyle style, Colour background) {
  const Rgb text{style.colour.r, style.colour.g, style.colour.b};
  const Rgb behind{background.r, background.g, background.b};
  if (contrastRatio(text, behind) >= kReadableContrast) return style;
  // About a tenth of the letters' height, so small texts keep their counters open.
  style.outline = std::max(1.2, style.size / 14);
  // Ink round light letters, white round dark ones (a party's darkest shade).
  style.outlineColour = inkOn(style.colour);
  return style;
}

Colour towardWhite(Colour c, double t) {
  // Adding 0.5 rounds, as the cast alone would cut: 100 at a share of 0.5 gives 178. The share
  // must lie between 0 and 1 to stay within a byte.
  auto mix = [t](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * t + 0.5); };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

Colour shadeThatReads(Colour text, Colour ground, double needed) {
  const Rgb behind{ground.r, ground.g, ground.b};
  // Towards white on a dark ground, towards ink on a light one: the hue
  // stays, so a party's colour is still its own.
  const Colour towards = inkOn(ground);
  Colour c = text;
  // Tries the colour itself first, then moves in twentieths and returns the first shade that
  // reads. If none reaches `needed`, the last one is returned: plain white or ink with the text's
  // alpha.
  for (int step = 0; step <= 20; ++step) {
    const double t = step / 20.0;
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
      return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    c = {mix(text.r, towards.r), mix(text.g, towards.g), mix(text.b, towards.b), text.a};
    if (contrastRatio({c.r, c.g, c.b}, behind) >= needed) return c;
  }
  return c;
}

Colour inkOn(Colour background) {
  const Rgb behind{background.r, background.g, background.b};
  // A tie goes to white.
  return contrastRatio({255, 255, 255}, behind) >= contrastRatio({kInk.r, kInk.g, kInk.b}, behind)
             ? kWhite
             : kInk;
}

void readableText(Canvas& canvas, const std::string& text, Point at, const TextStyle& style,
                  Colour background, double opacity) {
  const TextStyle shown = readableOn(style, background);
  // An outline above zero is the sign that a rim is in use, so a style arriving with its own
  // outline also skips the shadow.
  if (shown.outline <= 0) return shadowedText(canvas, text, at, style, opacity);
  TextStyle face = shown;
  face.colour = withOpacity(style.colour, opacity);
  canvas.text(text, at, face);
}

void radialRoundedRect(Canvas& canvas, Rect r, double radius, Colour centreColour,
                       Colour rimColour) {
  // The rim as a polygon: four quarter circles of eight steps each.
  std::vector<Point> rim;
  const Point corners[4] = {{r.x + r.w - radius, r.y + radius},
                            {r.x + r.w - radius, r.y + r.h - radius},
                            {r.x + radius, r.y + r.h - radius},
                            {r.x + radius, r.y + radius}};
  constexpr int kSteps = 8;
  for (int q = 0; q < 4; ++q) {
    for (int i = 0; i <= kSteps; ++i) {
      // With y downwards the angles run clockwise, in the order of `corners`: the first quarter
      // goes from -90 degrees, on the top edge, to 0, on the right edge. Nine points per corner
      // make 36.
      const double angle = (q - 1 + static_cast<double>(i) / kSteps) * std::numbers::pi / 2;
      rim.push_back(
          {corners[q].x + radius * std::cos(angle), corners[q].y + radius * std::sin(angle)});
    }
  }
  const Point mid = r.centre();
  std::vector<Vertex> fan;
  fan.reserve(rim.size() * 3);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    fan.push_back({mid, centreColour});
    fan.push_back({rim[i], rimColour});
    // The remainder joins the last point to the first and closes the fan. Triangles between
    // neighbouring corners cover the straight sides.
    fan.push_back({rim[(i + 1) % rim.size()], rimColour});
  }
  canvas.triangles(fan);
}

void paperCard(Canvas& canvas, Rect r, double radius, Colour fill) {
  // Shadow, fill, then outline, each over the one before. The shadow reaches 4 units beyond the
  // rectangle at the right and bottom, so neighbours need that room.
  canvas.fillRoundedRect({r.x + 4, r.y + 4, r.w, r.h}, radius, withOpacity(kInk, 0.25));
  canvas.fillRoundedRect(r, radius, fill);
  canvas.strokeRoundedRect(r, radius, 3, kInk);
}

}  // namespace tw
