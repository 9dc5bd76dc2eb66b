#include "editor/level_picture.h"

#include <algorithm>

#include "common/bmp_encoder.h"
#include "level_art/level_painter.h"
#include "level_art/level_palettes.h"

namespace editor {
namespace {

using levels::GridCell;

// Past this many changed cells one painting of the whole arena is quicker.
constexpr int RepaintAllFrom = 60;

}  // namespace

void LevelPicture::startPainted(const levels::LevelGrid& grid) {
  ownBytes_.clear();
  own_ = {};
  painted_ = true;
  paintAll(grid);
}

void LevelPicture::startOwn(std::vector<std::uint8_t> bytes, plat::Picture picture) {
  ownBytes_ = std::move(bytes);
  own_ = std::move(picture);
  painted_ = ownBytes_.empty();
  canvas_ = {};
  painting_ = {};
}

void LevelPicture::setPainted(bool painted, const levels::LevelGrid& grid) {
  painted = painted || !hasOwn();
  if (painted && (!painted_ || painting_.empty())) paintAll(grid);
  painted_ = painted;
}

void LevelPicture::setPalette(std::size_t index, const levels::LevelGrid& grid) {
  index = std::min(index, art::LevelPalettes.size() - 1);
  if (index == palette_) return;
  palette_ = index;
  if (painted_) paintAll(grid);
}

void LevelPicture::gridChanged(const levels::LevelGrid& before, const levels::LevelGrid& after) {
  if (!painted_) return;
  std::vector<GridCell> changed;
  for (int row = 0; row < levels::ArenaRows; ++row) {
    for (int column = 0; column < levels::ArenaColumns; ++column) {
      if (before.wall(column, row) != after.wall(column, row)) changed.push_back({column, row});
    }
  }
  if (int(changed.size()) >= RepaintAllFrom) {
    paintAll(after);
    return;
  }
  // A cell's edges and shadows depend on its neighbours, so they are painted again too.
  for (GridCell c : changed) repaint(after, {c.column - 1, c.row - 1}, {c.column + 1, c.row + 1});
}

void LevelPicture::paintAll(const levels::LevelGrid& grid) {
  canvas_ = art::paintLevel(grid, art::LevelPalettes[palette_].palette);
  painting_ = plat::Picture::filled(canvas_.width, canvas_.height, plat::Black);
  show({0, 0}, {levels::ArenaColumns - 1, levels::ArenaRows - 1});
}

void LevelPicture::repaint(const levels::LevelGrid& grid, GridCell first, GridCell last) {
  first = {std::max(first.column, 0), std::max(first.row, 0)};
  last = {std::min(last.column, levels::ArenaColumns - 1),
          std::min(last.row, levels::ArenaRows - 1)};
  art::repaintCells(canvas_, grid, art::LevelPalettes[palette_].palette, first, last);
  show(first, last);
}

void LevelPicture::show(GridCell first, GridCell last) {
  for (int y = first.row * levels::CellSize; y < (last.row + 1) * levels::CellSize; ++y) {
    for (int x = first.column * levels::CellSize; x < (last.column + 1) * levels::CellSize; ++x) {
      const art::Rgb c = canvas_.at(x, y);
      painting_.at(x, y) = plat::rgb(c.r, c.g, c.b);
    }
  }
}

std::vector<std::uint8_t> LevelPicture::fileBytes() const {
  if (!painted_) return ownBytes_;
  return common::encodeBmp24(canvas_.width, canvas_.height, [this](int x, int y) {
    const art::Rgb c = canvas_.at(x, y);
    return common::BmpPixel{c.r, c.g, c.b};
  });
}

}  // namespace editor
