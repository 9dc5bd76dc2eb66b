#include "editor/grid_editor.h"

#include <algorithm>
#include <cstdlib>

namespace editor {

using levels::GridCell;

void GridEditor::reset(const levels::LevelGrid& grid) {
  grid_ = grid;
  last_.reset();
  undo_.clear();
  redo_.clear();
}

void GridEditor::paint(GridCell cell) {
  const bool wall = brush_ == Brush::Wall;
  for (GridCell c : {cell, levels::halfTurn(cell)}) {
    if (levels::insideArena(c) && !(wall && levels::isStartCell(c))) grid_.set(c, wall);
    if (!mirror) break;
  }
}

void GridEditor::press(GridCell cell, Brush brush) {
  release();
  beforeStroke_ = grid_;
  brush_ = brush;
  last_ = cell;
  paint(cell);
}

void GridEditor::drag(GridCell cell) {
  if (!last_) return;
  // Every cell on the straight line from the last one, so a fast drag leaves no gaps.
  const GridCell from = *last_;
  const int dc = cell.column - from.column;
  const int dr = cell.row - from.row;
  const int steps = std::max(std::abs(dc), std::abs(dr));
  for (int s = 1; s <= steps; ++s) {
    // Rounded to the nearest cell, halves away from the start.
    auto along = [&](int start, int delta) {
      const int scaled = 2 * delta * s + (delta >= 0 ? steps : -steps);
      return start + scaled / (2 * steps);
    };
    paint({along(from.column, dc), along(from.row, dr)});
  }
  last_ = cell;
}

void GridEditor::release() {
  if (!last_) return;
  last_.reset();
  if (grid_ == beforeStroke_) return;
  undo_.push_back(beforeStroke_);
  if (undo_.size() > HistoryLimit) undo_.erase(undo_.begin());
  redo_.clear();
}

bool GridEditor::undo() {
  release();
  if (undo_.empty()) return false;
  redo_.push_back(grid_);
  grid_ = undo_.back();
  undo_.pop_back();
  return true;
}

bool GridEditor::redo() {
  release();
  if (redo_.empty()) return false;
  undo_.push_back(grid_);
  grid_ = redo_.back();
  redo_.pop_back();
  return true;
}

}  // namespace editor
