// Costs of the drawing a frame is made of, on the 800 x 600 back surface.
#include <benchmark/benchmark.h>

#include "platform/canvas.h"
#include "platform/image_list.h"
#include "platform/surface.h"

namespace {

plat::Picture sprite() {
  plat::Picture p = plat::Picture::filled(23, 23, plat::White);
  for (int y = 4; y < 19; ++y)
    for (int x = 5; x < 18; ++x) p.at(x, y) = plat::rgb(25, 53, 52);
  return p;
}

void fill(benchmark::State& state) {
  plat::Surface s(800, 600);
  for (auto _ : state) {
    s.fill(plat::Black);
    benchmark::DoNotOptimize(s.pixels());
  }
}
BENCHMARK(fill);

void backgroundBlit(benchmark::State& state) {
  plat::Surface s(800, 600);
  plat::ImageList images;
  images.setPicture(images.add(), plat::Picture::filled(713, 552, plat::rgb(90, 120, 60)));
  images.rebuild(s);
  for (auto _ : state) images.draw(s, 0, 43, 24);
}
BENCHMARK(backgroundBlit);

// Every arena cell with a splat: the most blood a frame can carry.
void keyedBlits744(benchmark::State& state) {
  plat::Surface s(800, 600);
  plat::ImageList images;
  const int item = images.add();
  images.setPicture(item, sprite());
  images.setTransparent(item, true);
  images.rebuild(s);
  for (auto _ : state)
    for (int cx = 0; cx < 31; ++cx)
      for (int cy = 0; cy < 24; ++cy) images.draw(s, item, 43 + 23 * cx, 24 + 23 * cy);
}
BENCHMARK(keyedBlits744);

void hudTexts(benchmark::State& state) {
  plat::Surface s(800, 600);
  plat::Canvas canvas(s);
  canvas.font().size = 12;
  canvas.font().color = plat::White;
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  for (auto _ : state) {
    canvas.textOut(50, 5, "3");
    canvas.textOut(740, 5, "12");
    canvas.textOut(100, 5, "((O))");
    canvas.setBrushColor(0x3A5795 + 50);
    canvas.rectangle(2, 0, 100, 4);
    canvas.setBrushStyle(plat::BrushStyle::Clear);
  }
}
BENCHMARK(hudTexts);

void markerPolygons(benchmark::State& state) {
  plat::Surface s(800, 600);
  plat::Canvas canvas(s);
  canvas.setBrushColor(plat::Blue);
  canvas.setPenColor(0xBB0000);
  const int sx = 300, sy = 200, d = 4;
  for (auto _ : state) {
    canvas.polygon(
        {{sx + 63 - d, sy + 8}, {sx + 66 - d, sy + 6}, {sx + 60, sy + 16}, {sx + 58, sy + 18}});
    canvas.polygon({{sx + 58 - d, sy + 8},
                    {sx + 63 - d, sy + 8},
                    {sx + 58, sy + 18},
                    {sx + 63, sy + 18},
                    {sx + 53, sy + 23},
                    {sx + 48, sy + 18},
                    {sx + 53, sy + 18}});
  }
}
BENCHMARK(markerPolygons);

}  // namespace

BENCHMARK_MAIN();
