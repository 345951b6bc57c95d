#pragma once
// A regular grid of cells, counted from 0 in rows of `columns`: the focus
// and manager grids, the planner's rows and its option lists.
#include <cmath>

#include "platform/geometry.h"

namespace tw {

struct Grid {
  Point origin;  // top-left corner of cell 0
  Point cell;    // a cell's drawn size
  Point pitch;   // from one cell's corner to the next one's, across and down
  int columns = 1;
  int count = 1;

  constexpr int column(int i) const { return i % columns; }
  constexpr int row(int i) const { return i / columns; }
  constexpr Rect cellRect(int i) const {
    return {origin.x + pitch.x * column(i), origin.y + pitch.y * row(i), cell.x, cell.y};
  }
  constexpr Point cellCentre(int i) const { return cellRect(i).centre(); }

  // The cell whose drawn rectangle holds p; -1 when none does.
  int cellUnder(Point p) const {
    for (int i = 0; i < count; ++i)
      if (cellRect(i).contains(p)) return i;
    return -1;
  }
  // The cell whose pitch-sized rectangle, centred on the cell, holds p: the
  // gaps between cells go to the nearer cell. -1 outside every such area.
  int cellAt(Point p) const {
    for (int i = 0; i < count; ++i)
      if (Rect::centredOn(cellCentre(i), pitch.x, pitch.y).contains(p)) return i;
    return -1;
  }
};

}  // namespace tw
