#pragma once
// The picture a level is saved with and edited over: its own picture, kept byte for byte, or
// one painted from the grid in a palette of the default levels, which follows the grid as it
// changes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "level_art/rgb_image.h"
#include "levels/level_grid.h"
#include "platform/picture.h"

namespace editor {

class LevelPicture {
 public:
  // A level without a picture of its own: painted.
  void startPainted(const levels::LevelGrid& grid);
  // A level with its own picture (the file's bytes and the picture in them): kept.
  void startOwn(std::vector<std::uint8_t> bytes, plat::Picture picture);

  bool hasOwn() const { return !ownBytes_.empty(); }
  bool painted() const { return painted_; }
  // Painted from the grid, or the own picture kept (only when there is one).
  void setPainted(bool painted, const levels::LevelGrid& grid);
  std::size_t palette() const { return palette_; }  // index into art::LevelPalettes
  void setPalette(std::size_t index, const levels::LevelGrid& grid);
  // The grid went from `before` to `after`: a painted picture follows.
  void gridChanged(const levels::LevelGrid& before, const levels::LevelGrid& after);

  // What the grid is shown over.
  const plat::Picture& background() const { return painted_ ? painting_ : own_; }
  // The .bmp file to save: the own file's bytes, or the painting as a 24-bit bitmap.
  std::vector<std::uint8_t> fileBytes() const;

 private:
  void paintAll(const levels::LevelGrid& grid);
  void repaint(const levels::LevelGrid& grid, levels::GridCell first, levels::GridCell last);
  // Copies the canvas's cells into the shown painting.
  void show(levels::GridCell first, levels::GridCell last);

  std::vector<std::uint8_t> ownBytes_;
  plat::Picture own_;
  bool painted_ = true;
  std::size_t palette_ = 0;
  art::Image canvas_;       // the painter's own picture, for repainting cells
  plat::Picture painting_;  // the same as shown
};

}  // namespace editor
