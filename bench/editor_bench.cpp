// What the level editor does for the mouse: one step of a drag over a new cell (the grid, the
// painted picture's cells around it, the checks and the shown picture), and a whole painting
// (a new level, another palette). The drag step runs for every cell the mouse enters, so it has
// to stay well below a frame of the display (16 ms).
#include <benchmark/benchmark.h>

#include "editor/arena_view.h"
#include "editor/grid_editor.h"
#include "editor/level_picture.h"
#include "level_art/level_painter.h"
#include "level_art/level_palettes.h"
#include "levels/level_checks.h"

namespace {

void dragStep(benchmark::State& state) {
  editor::GridEditor grid;
  editor::LevelPicture picture;
  picture.startPainted(grid.grid());
  int column = 1;
  grid.press({column, 5}, editor::Brush::Wall);
  for (auto _ : state) {
    const levels::LevelGrid before = grid.grid();
    column = column % 29 + 1;
    if (column == 1)
      grid.press({column, 5}, grid.grid().wall(1, 5) ? editor::Brush::Floor : editor::Brush::Wall);
    grid.drag({column, 5});
    picture.gridChanged(before, grid.grid());
    const levels::LevelReport report = levels::checkLevel(grid.grid());
    benchmark::DoNotOptimize(editor::composeArenaView(picture.background(), grid.grid(), report));
  }
}
BENCHMARK(dragStep)->Unit(benchmark::kMillisecond);

void checks(benchmark::State& state) {
  levels::LevelGrid grid;
  for (int c = 0; c < 31; c += 2) grid.set({c, 12}, true);
  for (auto _ : state) benchmark::DoNotOptimize(levels::checkLevel(grid));
}
BENCHMARK(checks)->Unit(benchmark::kMicrosecond);

void composeView(benchmark::State& state) {
  const plat::Picture background = plat::Picture::filled(713, 552, plat::rgb(90, 80, 70));
  const levels::LevelGrid grid;
  const levels::LevelReport report = levels::checkLevel(grid);
  for (auto _ : state) benchmark::DoNotOptimize(editor::composeArenaView(background, grid, report));
}
BENCHMARK(composeView)->Unit(benchmark::kMillisecond);

void paintWholeLevel(benchmark::State& state) {
  const levels::LevelGrid grid;
  for (auto _ : state)
    benchmark::DoNotOptimize(art::paintLevel(grid, art::LevelPalettes[0].palette));
}
BENCHMARK(paintWholeLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
