#pragma once
// The palettes the default levels are painted in. The editor and its --paint offer them by
// number, from 1 in the order of LevelPalettes.
#include <array>
#include <string_view>

#include "level_art/level_painter.h"

namespace art {

// Floors stay mid-dark, warm or neutral, never teal (the figures' bodies) nor red or blue
// (the blood and the beams); the walls differ from them in both hue and brightness.
constexpr LevelPalette Sandstone{{102, 86, 70},   {84, 70, 58}, {52, 44, 38}, {168, 158, 138},
                                 {222, 214, 196}, {80, 72, 62}, 101};
constexpr LevelPalette SlateAndBrick{{78, 78, 84},   {62, 62, 68}, {40, 40, 46}, {146, 92, 58},
                                     {198, 142, 98}, {68, 40, 28}, 202};
constexpr LevelPalette OliveAndGranite{{90, 86, 62},    {72, 70, 50}, {48, 46, 34}, {134, 134, 140},
                                       {194, 194, 202}, {58, 58, 64}, 303};
constexpr LevelPalette DuskAndBronze{{84, 72, 90},    {68, 58, 74}, {44, 38, 48}, {152, 128, 80},
                                     {208, 188, 130}, {74, 60, 34}, 404};
constexpr LevelPalette AshAndOxblood{{98, 96, 90},  {80, 78, 74}, {54, 52, 50}, {118, 50, 44},
                                     {172, 96, 84}, {52, 20, 18}, 505};
constexpr LevelPalette UmberAndBlueStone{{108, 92, 60},   {88, 74, 48}, {58, 48, 32}, {86, 96, 118},
                                         {142, 154, 178}, {38, 44, 58}, 606};

struct NamedPalette {
  std::string_view name;
  LevelPalette palette;
};

constexpr std::array<NamedPalette, 6> LevelPalettes{{
    {"sandstone", Sandstone},
    {"slate and brick", SlateAndBrick},
    {"olive and granite", OliveAndGranite},
    {"dusk and bronze", DuskAndBronze},
    {"ash and oxblood", AshAndOxblood},
    {"umber and blue stone", UmberAndBlueStone},
}};

}  // namespace art
