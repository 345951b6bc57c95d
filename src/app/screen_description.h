#pragma once
// A screen a program can read: the JSON of what a described frame shows.
//   {"screen": ID, "window": [W, H], "scale": S, "shown": [X, Y, W, H],
//    "controls": [{"name": NAME, "box": [X, Y, W, H], "focused": BOOL,
//                  "touchable": BOOL, "drawn": [X, Y, W, H] or null,
//                  "ring": [X, Y, W, H], "round": BOOL}],
//    "texts": [{"text": STRING, "name": NAME or null, "box": [X, Y, W, H],
//               "size": PX, "colour": "#rrggbb", "fit": [X, Y, W, H],
//               "behind": "#rrggbb", "contrast": RATIO, "drawn_over": SHARE}]}
// Boxes in window pixels; `shown` is where the design's window lies (all of
// it between 4:3 and 16:9), `scale` its pixels per design unit. A text's `box` is its drawn letters
// (its line boxes), `fit` the box it must stay inside, a control's `drawn` what its drawing
// covered (display-wide layers aside; null when it drew nothing), `name` the control or panel that
// drew it; `behind` is what it is read against (its rim, or the pixels under it that stand out
// least), `drawn_over` the share of its box's pixels that something drawn after it changed. Texts
// behind a layer over the whole display, and the shadows under words, are left out. A control the
// keyboard's ring can reach has `ring`, the ring's outer edge round it (its two bands run
// kFocusRingBand design units each inside that edge, times `ring_scale` for a control placed
// smaller with its card, which is given then), and `round` when the ring is a circle or stadium
// rather than a rounded box.
#include <string>
#include <vector>

#include "platform/drawn_texts.h"

namespace tw {

class Screen;
struct VisibleWindow;

std::string describeScreen(const std::string& screenName, const Screen& screen,
                           const VisibleWindow& window, int pixelWidth, int pixelHeight,
                           const std::vector<DrawnText>& texts,
                           const std::vector<DrawnObject>& drawn);

}  // namespace tw
