#include "screens/planner/agenda_placement.h"

#include <algorithm>
#include <cmath>

#include "screens/layout/planner_layout.h"

namespace tw {

Placement agendaPlacement(const Rect& window, int rows) {
  const Rect card = layout::kAgendaPanel.drawn();
  const double m = layout::kAgendaMargin;
  const Rect inside{window.x + m, window.y + m, window.w - 2 * m, window.h - 2 * m};
  double scale = std::min({1.0, inside.w / card.w, inside.h / card.h});

  // The lowest row's description box ends lowest; it stays above the box.
  const Rect lowest = layout::kDescriptionBoxes.cellRect(std::max(0, rows - 1));
  const double rowsEnd = rows > 0 ? lowest.y + lowest.h : card.y;
  const double floor =
      std::min(layout::kAdvisorBox.y - layout::kAgendaAboveAdvisor, inside.y + inside.h);
  if (rowsEnd > card.y) scale = std::min(scale, (floor - inside.y) / (rowsEnd - card.y));

  // Centred on the window where the rows allow it, else as high as it may go.
  const Point centre = card.centre();
  const Point middle = window.centre();
  double y = std::min(middle.y, floor - (rowsEnd - centre.y) * scale);
  y = std::max(y, inside.y + (centre.y - card.y) * scale);
  const Placement placed{scale, {middle.x - centre.x * scale, y - centre.y * scale}};
  // A card shown as designed stays exactly where it was laid out.
  constexpr double kNothing = 1e-9;
  if (std::abs(placed.scale - 1) < kNothing && std::abs(placed.offset.x) < kNothing &&
      std::abs(placed.offset.y) < kNothing)
    return {};
  return placed;
}

}  // namespace tw
