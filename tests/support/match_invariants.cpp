#include "tests/support/match_invariants.h"

#include <cmath>
#include <cstdlib>

namespace testing_support {
namespace {

constexpr int MaxX = (game::ArenaColumns - 1) * game::CellSize;  // 690
constexpr int MaxY = (game::ArenaRows - 1) * game::CellSize;     // 529
constexpr int TickWrap = 100000;
constexpr int EnergyCap = 300;
// A hit takes 5; a tick suspended in the modal notice after a hit has not yet run its energy
// death test, so that much below zero can be seen while the notice is up.
constexpr int Hit = 5;
constexpr std::size_t FaultsKept = 10;

std::int64_t ticksBetween(std::int32_t was, std::int32_t now) {
  return now >= was ? now - was : now + TickWrap - was;
}

std::string pos(int x, int y) {
  // Appended piece by piece: GCC 12 misreads `"(" + std::to_string(x)` at -O2 (-Wrestrict).
  std::string text = "(";
  text += std::to_string(x);
  text += ", ";
  text += std::to_string(y);
  text += ")";
  return text;
}

}  // namespace

void MatchInvariants::fault(const Circumstances& now, const std::string& what) {
  ++faultCount_;
  if (faults_.size() < FaultsKept)
    faults_.push_back("at " + std::to_string(now.at) + " ms: " + what);
}

void MatchInvariants::look(const game::MatchState& s, const Circumstances& now) {
  if (s.tickCount < 0 || s.tickCount > TickWrap)
    fault(now, "tickCount " + std::to_string(s.tickCount));
  const std::int64_t ticks = first_ ? 0 : ticksBetween(last_.tickCount, s.tickCount);
  if (first_) last_ = s;
  ticks_ += ticks;

  checkPlayer(s, s.player1, last_.player1, "player 1", ticks, now);
  checkPlayer(s, s.player2, last_.player2, "player 2", ticks, now);
  checkMine(s.player1, "player 1", now);
  checkMine(s.player2, "player 2", now);
  if (now.wallsLoaded) checkFloor(s, now);

  const int scored = s.player1.score - last_.player1.score + s.player2.score - last_.player2.score;
  const bool reset = now.resetSince && s.player1.score == 0 && s.player2.score == 0;
  if (!reset && (s.player1.score < last_.player1.score || s.player2.score < last_.player2.score))
    fault(now, "a score went down within a match");
  if (!reset) kills_ += scored;

  for (int c = 0; c < game::WallColumns; ++c) {
    for (int r = 0; r < game::WallRows; ++r) {
      const bool ring = c == 0 || r == 0 || c == game::WallColumns - 1 || r == game::WallRows - 1;
      if (ring && s.wallMap[std::size_t(game::wallGridIndex(c, r))] == 0)
        fault(now, "the ring is open at grid " + pos(c, r));
    }
  }
  for (std::size_t i = 0; i < s.bloodMap.size(); ++i) {
    if (s.bloodMap[i] > 4) fault(now, "blood picture " + std::to_string(s.bloodMap[i]));
    if (last_.bloodMap[i] != 0 && s.bloodMap[i] != last_.bloodMap[i])
      fault(now, "a splat changed at blood index " + std::to_string(i));
  }
  if (!(std::fabs(s.arrowPhase) <= 9.2f)) fault(now, "arrowPhase " + std::to_string(s.arrowPhase));

  last_ = s;
  first_ = false;
}

void MatchInvariants::checkPlayer(const game::MatchState& state, const game::Player& p,
                                  const game::Player& was, const char* name, std::int64_t ticks,
                                  const Circumstances& now) {
  const std::string who = name;
  if (p.facing < 1 || p.facing > 4) fault(now, who + " faces " + std::to_string(p.facing));
  if (p.x % game::CellSize != 0 || p.y % game::CellSize != 0 || p.x > MaxX || p.y > MaxY)
    fault(now, who + " stands at " + pos(p.x, p.y));
  if (p.shownX > MaxX || p.shownY > MaxY)
    fault(now, who + " is shown at " + pos(p.shownX, p.shownY));
  if (p.energy > EnergyCap) fault(now, who + " has energy " + std::to_string(p.energy));
  const int lowest = now.noticeShown ? -Hit : 0;
  if (p.energy < lowest) fault(now, who + " is alive with energy " + std::to_string(p.energy));

  // A shown coordinate follows its logical one by a pixel a tick; only a teleport or a reset
  // puts the figure straight onto its cell (and after a reset it may have moved on since). A
  // teleport onto a mine kills in the same tick: the figure is shown where it landed, its
  // logical cell is its start again and the mines are gone.
  const std::int64_t dx = std::abs(int(p.shownX) - int(was.shownX));
  const std::int64_t dy = std::abs(int(p.shownY) - int(was.shownY));
  const bool home =
      (&p == &state.player1 && p.x == game::Player1StartX && p.y == game::Player1StartY) ||
      (&p == &state.player2 && p.x == game::Player2StartX && p.y == game::Player2StartY);
  const bool minesCleared = state.player1.mineX == -1 && state.player2.mineX == -1;
  if (dx > ticks || dy > ticks) {
    if (now.resetSince || (p.shownX == p.x && p.shownY == p.y) || (home && minesCleared))
      ++jumps_;
    else
      fault(now, who + " glided from " + pos(was.shownX, was.shownY) + " to " +
                     pos(p.shownX, p.shownY) + " in " + std::to_string(ticks) + " ticks");
  }
}

void MatchInvariants::checkMine(const game::Player& p, const char* name, const Circumstances& now) {
  const bool none = p.mineX == -1 && p.mineY == -1;
  const bool laid = p.mineX % game::CellSize == 0 && p.mineY % game::CellSize == 0 &&
                    p.mineX >= -game::CellSize && p.mineX <= MaxX + game::CellSize &&
                    p.mineY >= -game::CellSize && p.mineY <= MaxY + game::CellSize;
  if (!none && !laid) fault(now, std::string(name) + "'s mine lies at " + pos(p.mineX, p.mineY));
}

void MatchInvariants::checkFloor(const game::MatchState& s, const Circumstances& now) {
  // The start cells of the soak's levels are floor, and steps and teleports go only to floor.
  for (const game::Player* p : {&s.player1, &s.player2}) {
    const int cx = p->x / game::CellSize, cy = p->y / game::CellSize;
    if (s.wallMap[std::size_t(game::wallIndex(cx, cy))] != 0)
      fault(now, "a player stands in the wall at cell " + pos(cx, cy));
  }
}

}  // namespace testing_support
