#pragma once
// The editing of a level's grid: strokes of the mouse that set cells to wall or floor, undo and
// redo by stroke, an optional half-turn mirror, and the two start cells kept free.
#include <optional>
#include <vector>

#include "levels/level_grid.h"

namespace editor {

enum class Brush { Wall, Floor };

class GridEditor {
 public:
  // Undo keeps this many strokes; older ones are let go.
  static constexpr std::size_t HistoryLimit = 500;

  const levels::LevelGrid& grid() const { return grid_; }
  // A new grid (opened or new level): the history starts anew.
  void reset(const levels::LevelGrid& grid);

  // A stroke: `brush` on the pressed cell, then on every cell the pointer passes while it is
  // held (the cells between two reported ones too), until release(). A press during a stroke
  // ends that stroke first. Cells off the arena are left out; start cells never become walls.
  void press(levels::GridCell cell, Brush brush);
  void drag(levels::GridCell cell);
  void release();
  bool stroking() const { return last_.has_value(); }

  // Whole strokes; an open stroke is ended first. False when there is nothing to take back.
  bool undo();
  bool redo();
  bool canUndo() const { return !undo_.empty() || changedInStroke(); }
  bool canRedo() const { return !redo_.empty(); }

  // Every change is made at the cell turned half a turn too.
  bool mirror = false;

 private:
  void paint(levels::GridCell cell);
  bool changedInStroke() const { return last_ && grid_ != beforeStroke_; }

  levels::LevelGrid grid_;
  levels::LevelGrid beforeStroke_;
  Brush brush_ = Brush::Wall;
  std::optional<levels::GridCell> last_;
  std::vector<levels::LevelGrid> undo_;
  std::vector<levels::LevelGrid> redo_;
};

}  // namespace editor
