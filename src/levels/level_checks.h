#pragma once
// What makes a level playable and fair, checked on its grid: both start cells free, every floor
// cell reachable from both starts, and the counts of wall and floor cells. The editor shows the
// checks while a level is edited, its --check prints them, and the generator refuses default
// levels that fail them.
#include <string>
#include <vector>

#include "levels/level_grid.h"

namespace levels {

struct LevelReport {
  bool player1StartFree = true;
  bool player2StartFree = true;
  // A path of floor cells (steps to the four neighbours) leads from one start to the other.
  bool startsJoined = true;
  // The floor cells the players cannot both reach, row by row. When the starts are not joined,
  // these are the cells outside the larger of the two starts' regions, so a start shut in a
  // pocket shows as that pocket.
  std::vector<GridCell> cutOff;
  int walls = 0;
  int floors = 0;

  bool startsFree() const { return player1StartFree && player2StartFree; }
  bool allReachable() const { return startsJoined && cutOff.empty(); }
  bool passed() const { return startsFree() && allReachable(); }
};

LevelReport checkLevel(const LevelGrid& grid);

struct CheckLine {
  bool passed;
  std::string text;  // one sentence, cells named by row and column counted from 1
};

// The checks as the editor and --check show them: the start cells, the reach, the counts (the
// counts always pass).
std::vector<CheckLine> describeChecks(const LevelReport& report);

}  // namespace levels
