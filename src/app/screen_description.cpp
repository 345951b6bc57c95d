/*
 * Writes what a screen shows as one JSON object: the window, the controls with their boxes and
 * focus, then the texts with their colours and contrast. The JSON is put together by hand from
 * small helpers for strings, numbers, boxes and colours. Boxes of controls are turned into pixels
 * on the way, while those of texts are written as they were noted. It only reads the screen.
 */
#include "app/screen_description.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/canvas.h"
#include "platform/screen.h"

namespace tw {

namespace {

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// At most one decimal, and none when it is zero: 12.34 gives "12.3" and 12.04 gives "12". A value
// such as -0.04 rounds to "-0", which is written as "0".
std::string number(double v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.1f", std::round(v * 10) / 10);
  std::string s = out;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s == "-0" ? "0" : s;
}

std::string fixed(double v, int digits) {
  char out[32];
  std::snprintf(out, sizeof out, "%.*f", digits, v);
  return out;
}

std::string box(const Rect& r) {
  return "[" + number(r.x) + ", " + number(r.y) + ", " + number(r.w) + ", " + number(r.h) + "]";
}

std::string hex(Colour c) {
  // Room for '#', six digits and the closing zero.
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
  return out;
}

Rect inPixels(const VisibleWindow& w, const Rect& r) {
  // Maps two opposite corners and subtracts, so the window's offset drops out of the width and
  // height.
  const Point a = toPixels(w, {r.x, r.y}), b = toPixels(w, {r.x + r.w, r.y + r.h});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace

std::string describeScreen(const std::string& screenName, const Screen& screen,
                           const VisibleWindow& window, int pixelWidth, int pixelHeight,
                           const std::vector<DrawnText>& texts,
                           const std::vector<DrawnObject>& drawn) {
  // The scale goes through fixed() because number() would cut 1.3333 to 1.3.
  std::string out =
      "{\"screen\": " + quoted(screenName) + ", \"window\": [" + std::to_string(pixelWidth) + ", " +
      std::to_string(pixelHeight) + "], \"scale\": " + fixed(window.scale, 4) +
      ", \"shown\": " + box(inPixels(window, windowRect(window))) + ",\n \"controls\": [";
  // Null while the focus is not shown, so that no control is then reported as focused.
  const Object* focused = screen.focusShown() ? screen.focused() : nullptr;
  const std::vector<Object*> ringed = screen.focusOrder();
  bool first = true;
  for (const Object* o : screen.objects()) {
    // An object without a name or a hit area is not a control to report.
    if (!o->visible || o->name.empty() || o->hitArea.empty()) continue;
    // The comma goes before each entry but the first, since JSON allows none after the last.
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += "{\"name\": " + quoted(o->name) + ", \"box\": " + box(inPixels(window, o->shownArea())) +
           ", \"focused\": " + (o == focused ? "true" : "false") +
           ", \"touchable\": " + (o->touchable ? "true" : "false") + ", \"drawn\": ";
    // What it drew: the latest drawing noted under its name.
    const auto its = std::find_if(drawn.rbegin(), drawn.rend(),
                                  [o](const DrawnObject& d) { return d.name == o->name; });
    // null tells a control that has no noted drawing from one that drew an empty box.
    out += its == drawn.rend() ? std::string("null") : box(inPixels(window, its->box));
    // Where the ring would go round it, for a control the ring can reach.
    if (std::find(ringed.begin(), ringed.end(), o) != ringed.end())
      out += ", \"ring\": " +
             box(inPixels(window, focusRingBounds(o->shownFocusBox(), windowRect(window),
                                                  o->placement.scale))) +
             (o->placement.scale == 1 ? std::string()
                                      : ", \"ring_scale\": " + fixed(o->placement.scale, 4)) +
             ", \"round\": " + (o->roundFocus() ? "true" : "false");
    out += "}";
  }
  out += "],\n \"texts\": [";
  first = true;
  for (const DrawnText& t : texts) {
    // Left out: texts marked as veiled or as decoration, and those that left no ink.
    if (t.veiled || t.decoration || t.ink.empty()) continue;
    out += first ? "\n  " : ",\n  ";
    first = false;
    // "name" is the object the text belongs to, or null when it has none.
    out += "{\"text\": " + quoted(t.text) +
           ", \"name\": " + (t.owner.empty() ? std::string("null") : quoted(t.owner)) +
           ", \"box\": " + box(t.ink) + ", \"size\": " + number(t.size) +
           ", \"colour\": " + quoted(hex(t.colour)) + ", \"fit\": " + box(t.fit) +
           ", \"behind\": " + quoted(hex(t.behind)) +
           ", \"contrast\": " + fixed(textContrast(t.colour, t.behind), 2) +
           ", \"drawn_over\": " + fixed(t.drawnOver, 3) + "}";
  }
  out += "]}\n";
  return out;
}

}  // namespace tw
