#pragma once
// What every life of the advisor draws: the speech box across the lower part
// of the screen, shaded from white to the party's lightest shade inside a
// double frame, the player's manager standing at its right end, and texts
// typed into it.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "screens/advisor/typing.h"
#include "screens/game_context.h"

namespace tw {

// Where the box and the manager stand: the box across the display's width
// (or the design's, where that is wider) from `top`; the manager at its
// right end, the head just under the box's top, the feet on `foot`.
struct AdvisorPlace {
  Rect box;
  Rect portrait;
  // Where the words start.
  Point text() const;
};
AdvisorPlace advisorPlace(const VisibleWindow& shown, double top, double foot);
// The design's place: the box across the lower part, the manager on the
// design's bottom edge, or on the window's where the window ends higher.
AdvisorPlace advisorPlace(const VisibleWindow& shown);

void drawAdvisorBox(Canvas& canvas, const GameContext& ctx, const AdvisorPlace& place);
void drawAdvisorBox(Canvas& canvas, const GameContext& ctx);
// The advisor's words: from the box's text corner, wrapped, in the darkest shade.
TextStyle advisorTextStyle(const GameContext& ctx);
// The size from `style`'s down to TypedText::kSmallestSize at which a one-line
// text fits the style's wrap width.
double fittedLineSize(Canvas& canvas, const std::string& text, const TextStyle& style);

// A text typed out letter by letter. The whole text is laid out once, so a
// word being typed never jumps to the next line when it grows too long.
class TypedText {
 public:
  void setText(std::string text);
  const std::string& text() const { return text_; }
  // Characters in the text.
  int length() const { return length_; }
  // Draws the first `shown` characters at `at` (the top-left corner), wrapped
  // at the style's wrap width, in the largest size from the style's down to
  // kSmallestSize at which the whole text takes at most `maxLines` lines.
  void draw(Canvas& canvas, Point at, const TextStyle& style, int shown,
            int maxLines = kBoxLines) const;
  static constexpr int kBoxLines = 4;  // what the speech box holds
  static constexpr double kSmallestSize = 14;

 private:
  std::string text_;
  int length_ = 0;
  // The layout, made when first drawn at a display scale.
  mutable std::vector<WrappedLine> lines_;
  mutable double laidOutAt_ = 0;
  mutable double size_ = 0;
};

}  // namespace tw
