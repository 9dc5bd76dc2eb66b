#pragma once
// The help page: the game's keys and rules, in three colours, on black.
#include <array>
#include <string_view>

#include "platform/color.h"

namespace plat {
class Canvas;
}

namespace launcher {

struct HelpLine {
  plat::Color color;
  int x;
  int y;  // top of the text
  std::string_view text;
};

constexpr int HelpFontSize = 10;

// Top to bottom; the texts are shown exactly as they stand, spaces included. The figures of the
// rules are the game's own (2 a tick for the laser above 150, 5 a tick for a hit, 200 for a
// teleport above 210); the last line but one tells what the controllers do.
constexpr std::array<HelpLine, 24> HelpLines = {{
    {plat::Yellow, 5, 5, "Player #1 controls: "},
    {plat::Yellow, 5, 20, "         Press left arrow to move or rotate to left."},
    {plat::Yellow, 5, 35, "         Press right arrow to move or rotate to right."},
    {plat::Yellow, 5, 50, "         Press up arrow to move or rotate to top."},
    {plat::Yellow, 5, 65, "         Press down arrow to move or rotate to bottom."},
    {plat::Yellow, 5, 80, "         Press 0 on numeric keypad to use your laser."},
    {plat::Yellow, 5, 95,
     "         Press 1 on numeric keypad to lay mine to position in front of you."},
    {plat::Yellow, 5, 110, "         Press 2 on numeric keypad to use your teleport."},
    {plat::Red, 5, 140, "Player #2 controls: "},
    {plat::Red, 5, 155, "         Press a key to move or rotate to left."},
    {plat::Red, 5, 170, "         Press d key to move or rotate to right."},
    {plat::Red, 5, 185, "         Press w key to move or rotate to top."},
    {plat::Red, 5, 200, "         Press s key to move or rotate to bottom."},
    {plat::Red, 5, 215, "         Press tab key to use your laser."},
    {plat::Red, 5, 230, "         Press q key to lay mine to position in front of you."},
    {plat::Red, 5, 245, "         Press 1 key to use your teleport."},
    {plat::Blue, 5, 300, "Laser drains 2 points a tick from your energy."},
    {plat::Blue, 5, 315, "While you are hit you are losing 5 points a tick from your energy."},
    {plat::Blue, 5, 330, "300 energy points is maximum you can have."},
    {plat::Blue, 5, 345, "Mine drains no energy."},
    {plat::Blue, 5, 360, "Teleport drains 200 points and needs more than 210."},
    {plat::Blue, 5, 375, "You can use your laser only if you have more than 150 points."},
    {plat::Blue, 5, 405,
     "Controllers: the first plays player #1, the second player #2; stick or pad moves, "
     "A laser, B mine, X teleport."},
    {plat::Blue, 300, 550, "Press enter to return to menu."},
}};

// Writes the page's lines in 10-point text without a background box; the font's name is kept.
void drawHelpText(plat::Canvas& canvas);

}  // namespace launcher
