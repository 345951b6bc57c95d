/*
 * Places and paints the advisor's speech box and the words typed into it. An AdvisorPlace is
 * worked out from the visible window, drawAdvisorBox paints the box and then the manager from it,
 * and TypedText writes a growing part of its text on top. TypedText keeps its wrapped lines
 * between frames and makes them inside draw, so setText needs no layout call after it.
 */
#include "screens/advisor/advisor_box.h"

#include <algorithm>
#include <cstdio>

#include "screens/layout/planner_layout.h"
#include "screens/widgets.h"

namespace tw {

namespace {
std::string portraitOf(int manager) {
  char name[16];
  // Pads to two digits: manager 3 gives "manager_03".
  std::snprintf(name, sizeof name, "manager_%02d", manager);
  return name;
}

Rect inset(Rect r, double by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}
}  // namespace

// The words keep the design's distance from the box's top, so a box moved up by 100 takes them up
// by 100; x stays the design's even where the box starts further left.
Point AdvisorPlace::text() const {
  return {layout::kAdvisorText.x, box.y + layout::kAdvisorText.y - layout::kAdvisorBox.y};
}

AdvisorPlace advisorPlace(const VisibleWindow& shown, double top, double foot) {
  const Rect box{std::min(layout::kAdvisorBox.x, shown.displayLeft), top,
                 std::max(layout::kAdvisorBox.w, shown.displayWidth), layout::kAdvisorBox.h};
  const Point full = layout::kAdvisorPortraitSize;
  const double head = top + layout::kAdvisorPortraitFoot.y - full.y - layout::kAdvisorBox.y;
  // The head's height depends on `top` alone, so a higher `foot` shrinks the figure in proportion,
  // and a foot above the head gives size 0 rather than a negative one.
  const double height = std::max(0.0, foot - head), width = full.x * height / full.y;
  return {box, {layout::kAdvisorPortraitFoot.x - width / 2, head, width, height}};
}

AdvisorPlace advisorPlace(const VisibleWindow& shown) {
  return advisorPlace(shown, layout::kAdvisorBox.y,
                      std::min(layout::kAdvisorPortraitFoot.y, shown.top + shown.height));
}

void drawAdvisorBox(Canvas& canvas, const GameContext& ctx) {
  drawAdvisorBox(canvas, ctx, advisorPlace(canvas.window()));
}

void drawAdvisorBox(Canvas& canvas, const GameContext& ctx, const AdvisorPlace& place) {
  const Colour light = colour(ctx.theme.c_theme[0]);
  const Colour dark = colour(ctx.theme.c_theme[4]);
  const Rect& box = place.box;
  char key[80];
  // Colours and position are part of the key, so another theme or place does not get the earlier
  // painting.
  std::snprintf(key, sizeof key, "advisor-box-%02x%02x%02x-%02x%02x%02x-%.0fx%.0f", light.r,
                light.g, light.b, dark.r, dark.g, dark.b, box.x, box.y);
  // A gradient over the whole width costs the software renderer a good part
  // of a frame: it is painted once and copied plainly afterwards.
  canvas.cached(
      key, box,
      [&](Canvas& c) {
        const Colour shade[4] = {kWhite, kWhite, light, light};
        c.fillRect(box, shade);
        c.strokeRect(box, 3, dark);
        c.strokeRect(inset(box, layout::kAdvisorFrameInset + 2), 1.5, dark);
      },
      /*opaque=*/true);

  const int party = ctx.campaign.selparty;
  // The party is checked before it indexes selmanager; outside 1..kParties the manager becomes 0
  // and only the box is drawn.
  const int manager = party >= 1 && party <= kParties ? ctx.campaign.selmanager[party] : 0;
  if (manager < 1 || manager > kManagers || place.portrait.empty()) return;
  canvas.picture(portraitOf(manager), place.portrait.centre(),
                 {.width = place.portrait.w, .height = place.portrait.h});
}

TextStyle advisorTextStyle(const GameContext& ctx) {
  TextStyle style;
  style.font = Font::Small;
  style.size = layout::kAdvisorTextSize;
  // The darkest shade, darker still where the box's lightest shade at its
  // foot would take it below what reads.
  style.colour = shadeThatReads(colour(ctx.theme.c_theme[4]), colour(ctx.theme.c_theme[0]),
                                kReadableContrast + 0.3);
  style.wrapWidth = layout::kAdvisorWrap;
  style.linePitch = layout::kAdvisorPitch;
  return style;
}

void TypedText::setText(std::string text) {
  // Setting the same text again keeps the finished layout.
  if (text == text_) return;
  text_ = std::move(text);
  length_ = characterCount(text_);
  lines_.clear();
  laidOutAt_ = 0;
}

// Steps down by 1, so a size of 15.5 can end at 13.5, just under kSmallestSize. The text may still
// be too wide then, which callers have to measure for themselves.
double fittedLineSize(Canvas& canvas, const std::string& text, const TextStyle& style) {
  double size = style.size;
  while (size > TypedText::kSmallestSize &&
         canvas.textWidth(text, style.font, size) > style.wrapWidth)
    size -= 1;
  return size;
}

void TypedText::draw(Canvas& canvas, Point at, const TextStyle& style, int shown,
                     int maxLines) const {
  if (shown <= 0 || text_.empty()) return;
  // Only a new text or display scale leads to a new layout; until then the size, wrap width and
  // line limit of the first draw hold.
  if (laidOutAt_ != canvas.window().scale) {
    // Long pages take a smaller size rather than run out of the box.
    for (size_ = style.size;; size_ -= 1) {
      lines_ = wrapWords(text_, style.wrapWidth, [&](std::string_view words) {
        return canvas.textWidth(words, style.font, size_);
      });
      // At the smallest size the lines are kept even when they exceed maxLines.
      if (static_cast<int>(lines_.size()) <= maxLines || size_ <= kSmallestSize) break;
    }
    laidOutAt_ = canvas.window().scale;
  }
  TextStyle line = style;
  line.wrapWidth = 0;
  line.size = size_;
  // Taken from the style's size, not the fitted one, so shrunken text keeps its line spacing.
  const double pitch = style.linePitch > 0 ? style.linePitch : style.size * 1.2;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // With 34 characters shown, a line starting at character 30 gets 4, and one starting at 34
    // ends the loop.
    const int typed = shown - lines_[i].firstCharacter;
    if (typed <= 0) break;
    canvas.text(firstCharacters(lines_[i].text, typed), {at.x, at.y + pitch * i}, line);
  }
}

}  // namespace tw
