#pragma once
// Fitting the 960 x 640 design to a display of any shape.
namespace tw {

inline constexpr double kDesignWidth = 960;
inline constexpr double kDesignHeight = 640;

// The window: the rectangle of the design space in which a display shows the
// screens' controls and texts, and its scale in pixels per design unit.
// Between 4:3 and 16:9 it fills the display. A narrower display shows the
// 4:3 window across its width, a wider one the 16:9 window across its
// height, centred; the display's rest shows the design plane around it,
// where only the screens' backgrounds reach.
struct VisibleWindow {
  double left = 0, top = 0, width = kDesignWidth, height = kDesignHeight;
  double scale = 1;
  // The part of the design plane that the whole display covers; the window
  // lies centred inside it.
  double displayLeft = 0, displayTop = 0, displayWidth = kDesignWidth,
         displayHeight = kDesignHeight;
};
VisibleWindow scDisplay(double pixelWidth, double pixelHeight);

// The narrowest and widest shapes (width / height) whose window fills the
// display.
inline constexpr double kNarrowestAspect = 4.0 / 3.0;
inline constexpr double kWidestAspect = 16.0 / 9.0;

}  // namespace tw
