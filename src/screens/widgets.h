#pragma once
// The controls the screens before the campaign share: a picture control
// with an optional caption, acting on a tap released over it.
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/layout.h"
#include "platform/object.h"

namespace tw {

// A part of a screen's drawing that scripts and tests check by name (a
// message, a line of text): the screen draws it; it takes no touch.
class NamedArea : public Object {
 public:
  explicit NamedArea(const ControlSpec& spec) {
    name = std::string(spec.name);
    hitArea = spec.touchArea();
    touchable = false;
  }
};

class Button : public Object {
 public:
  // A control drawn from a picture of `size` design units centred on `centre`.
  Button(Point centre, Point size);
  // A control from its spec: place, picture, touch area and script name.
  explicit Button(const ControlSpec& spec);

  void onRelease(Point) override;
  void draw(Canvas& canvas) const override;
  // A square picture is a round control (every square button's art is a
  // disc): the ring hugs its disc, clear of the captions round it.
  Rect focusBox() const override;
  bool roundFocus() const override { return round(); }
  std::string spokenText() const override { return caption ? caption() : std::string(); }
  // A paging button turns the page with the mouse wheel too.
  bool onWheel(int pages) override;

  // The picture to show; looked up when drawing, so it can follow a setting.
  std::function<std::string()> look;
  // The caption drawn over the control (empty: none), looked up when drawing
  // so a language switch shows at once.
  std::function<std::string()> caption;
  // Whether the caption is drawn now (a control on the move may hide it).
  virtual bool showsCaption() const { return true; }
  TextStyle captionStyle;
  Point captionOffset;  // from the centre
  // The desaturated look (an inert control).
  std::function<bool()> dimmed;
  // What a tap does.
  std::function<void()> tapped;
  // A paging button's direction (-1 back, +1 on): a turn of the mouse wheel
  // that way taps it, unless it is dimmed. 0 for other controls.
  int wheelPages = 0;

  Point centre;
  Point size;
  Point offset;              // a slide away from the centre, drawn and hit-tested
  double pressScale = 1.05;  // drawn this much larger while held

 private:
  bool round() const { return look && size.x > 0 && size.x == size.y; }
};

// A text with a soft ink shadow 3 units down-right, so white type reads on
// any theme shade.
void shadowedText(Canvas& canvas, const std::string& text, Point at, const TextStyle& style,
                  double opacity = 1);

// A poster-style text: white (or the style's colour) with a thick ink rim,
// readable over art.
void outlinedText(Canvas& canvas, const std::string& text, Point at, const TextStyle& style,
                  double rim = 2.5);

// `style` as it is drawn over `background`: as it is where its colour stands
// out enough (kReadableContrast), otherwise with a rim round its letters:
// ink round light letters, white round dark ones.
TextStyle readableOn(TextStyle style, Colour background);
// `c` a share `t` of the way to white.
Colour towardWhite(Colour c, double t);
// White or ink, whichever stands out more from `background`.
Colour inkOn(Colour background);
// `text` as it reads on `ground` at `needed`: itself where it does, else
// the nearest lighter shade of it (on a dark ground) or darker one.
Colour shadeThatReads(Colour text, Colour ground, double needed = kReadableContrast);
// A text that reads on `background`: with the soft shadow of shadowedText
// where its colour stands out enough, in an ink rim where it does not.
void readableText(Canvas& canvas, const std::string& text, Point at, const TextStyle& style,
                  Colour background, double opacity = 1);

// A rounded rectangle shaded from `centreColour` at its centre to `rimColour`
// at its rim.
void radialRoundedRect(Canvas& canvas, Rect r, double radius, Colour centreColour,
                       Colour rimColour);

// A paper card with the dark outline and the offset shadow.
void paperCard(Canvas& canvas, Rect r, double radius, Colour fill = kPaper);

}  // namespace tw
