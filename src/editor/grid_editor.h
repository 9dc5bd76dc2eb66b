#pragma once
// The editing of a level's grid: strokes of the mouse that set cells to wall or floor, undo and
// redo by stroke, an optional half-turn mirror, and the two start cells kept free.
#include <optional>
#include <vector>

#include "game/levels/level_grid.h"

namespace editor {

enum class Brush { Wall, Floor };

class GridEditor {
 public:
  // Undo keeps this many strokes; older ones are let go.
  static constexpr std::size_t HistoryLimit = 500;

  const game::LevelGrid& grid() const { return grid_; }
  // A new grid (opened or new level): the history starts anew.
  void reset(const game::LevelGrid& grid);

  // A stroke: `brush` on the pressed cell, then on every cell the pointer passes while it is
  // held (the cells between two reported ones too), until release(). A press during a stroke
  // ends that stroke first. Cells off the arena are left out; start cells never become walls.
  void press(game::GridCell cell, Brush brush);
  void drag(game::GridCell cell);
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
  void paint(game::GridCell cell);
  bool changedInStroke() const { return last_ && grid_ != beforeStroke_; }

  game::LevelGrid grid_;
  game::LevelGrid beforeStroke_;
  Brush brush_ = Brush::Wall;
  std::optional<game::GridCell> last_;
  std::vector<game::LevelGrid> undo_;
  std::vector<game::LevelGrid> redo_;
};

}  // namespace editor
