#include "game/bot/computer_player.h"

#include <algorithm>

#include "game/rules/arena.h"
#include "game/rules/rules.h"

namespace game {
namespace {

constexpr int PlayerActionStride = int(Action::Player2Up) - int(Action::Player1Up);
constexpr std::uint8_t Facings[] = {FacingRight, FacingDown, FacingLeft, FacingUp};

// It hunts with this much energy and no less than the other has, or against one whose energy no
// longer fires; else it backs off to refill.
constexpr std::int16_t HuntingEnergy = 200;
// A mine is laid at least this many steps from its own start cell.
constexpr int MineDistanceFromHome = 6;
// How far ahead a way out of a beam, and a fight in one, are played on copies.
constexpr int LeaveTicks = 6;
constexpr int FightTicks = 48;

GridCell stepped(GridCell c, std::uint8_t facing) {
  const CellStep s = stepOf(facing);
  return {c.column + s.dc, c.row + s.dr};
}

GridCell homeCell(int player) {
  return player == 1 ? levels::Player1StartCell : levels::Player2StartCell;
}

std::size_t indexOf(GridCell c) {
  return std::size_t(bloodIndex(c.column, c.row));
}

bool freeCell(const ComputerView& view, GridCell c) {
  return insideArena(c) && view.wallMap[std::size_t(wallIndex(c.column, c.row))] == 0;
}

// Every cell from which a beam reaches `target`: the free cells in line with it up to a wall.
std::array<bool, CellCount> firingCells(const ComputerView& view, GridCell target) {
  std::array<bool, CellCount> cells{};
  for (const std::uint8_t facing : Facings) {
    for (GridCell c = stepped(target, facing); freeCell(view, c); c = stepped(c, facing))
      cells[indexOf(c)] = true;
  }
  return cells;
}

// How a fight or a flight played on a copy came out for player `self`.
struct Outcome {
  bool ownDied = false;
  bool otherDied = false;
  int ownLoss = 0;
  int ticksHit = 0;
};

Outcome playOut(const MatchState& world, int self, ActionSet ownActions, ActionSet otherActions,
                int ticks) {
  MatchState m = world;
  const int other = self == 1 ? 2 : 1;
  ActionSet both = ownActions;
  for (int a = 0; a < ActionCount; ++a)
    if (otherActions.has(Action(a))) both.add(Action(a));
  Outcome o;
  int energy = playerByNumber(m, self).energy;
  for (int t = 0; t < ticks; ++t) {
    const std::int16_t ownScore = playerByNumber(m, self).score;
    const std::int16_t otherScore = playerByNumber(m, other).score;
    m = afterTick(m, both);
    const Player& me = playerByNumber(m, self);
    if (playerByNumber(m, other).score != otherScore) o.ownDied = true;
    if (me.score != ownScore) o.otherDied = true;
    if (o.ownDied || o.otherDied) break;
    if (me.energy < energy - 1) ++o.ticksHit;
    o.ownLoss += std::max(0, energy - int(me.energy));
    energy = me.energy;
  }
  return o;
}

// A cell with at most two free neighbours: whoever comes by walks through it.
bool corridor(const ComputerView& view, GridCell cell) {
  int open = 0;
  for (const std::uint8_t facing : Facings) open += freeCell(view, stepped(cell, facing)) ? 1 : 0;
  return open <= 2;
}

// A straight passage: free on two opposite sides and walled on the other two.
bool passage(const ComputerView& view, GridCell cell) {
  const bool across =
      freeCell(view, stepped(cell, FacingLeft)) && freeCell(view, stepped(cell, FacingRight));
  const bool along =
      freeCell(view, stepped(cell, FacingUp)) && freeCell(view, stepped(cell, FacingDown));
  return corridor(view, cell) && across != along;
}

// Whether a mine in `cell` would cut the computer off from part of the arena it can reach now.
bool shutsIn(const ComputerView& view, const AvoidedCells& avoided, GridCell from, GridCell cell) {
  AvoidedCells withMine = avoided;
  withMine[indexOf(cell)] = true;
  const CellDistances before = distancesFrom(view.wallMap, from, avoided);
  const CellDistances after = distancesFrom(view.wallMap, from, withMine);
  for (int i = 0; i < CellCount; ++i)
    if (std::size_t(i) != indexOf(cell) && before.steps[std::size_t(i)] != Unreachable &&
        after.steps[std::size_t(i)] == Unreachable)
      return true;
  return false;
}

}  // namespace

ComputerPlayer::ComputerPlayer(ComputerLevel level, int self, std::uint32_t seed)
    : ComputerPlayer(knobsOf(level), self, seed) {}

ComputerPlayer::ComputerPlayer(const ComputerKnobs& knobs, int self, std::uint32_t seed)
    : knobs_(knobs),
      self_(self == 1 ? 1 : 2),
      generator_{seed},
      ownTrack_(self_),
      otherTrack_(self_ == 1 ? 2 : 1) {
  knobs_.reactionTicks = std::clamp(knobs_.reactionTicks, 0, LongestReaction);
}

ActionSet ComputerPlayer::own(Action player1Action) const {
  return ActionSet(
      std::uint16_t(1u << unsigned(int(player1Action) + (self_ == 2 ? PlayerActionStride : 0))));
}

ActionSet ComputerPlayer::move(std::uint8_t facing) const {
  switch (facing) {
    case FacingRight:
      return own(Action::Player1Right);
    case FacingDown:
      return own(Action::Player1Down);
    case FacingLeft:
      return own(Action::Player1Left);
    case FacingUp:
      return own(Action::Player1Up);
    default:
      return {};
  }
}

bool ComputerPlayer::chance(int percent) {
  return generator_.randomInt(100) < percent;
}

void ComputerPlayer::look(const ComputerView& view) {
  const bool ownDied = looked_ && view.other.score > otherScore_;
  const bool otherDied = looked_ && view.own.score > ownScore_;
  // Any death may have cleared the mines: what it feared is gone with them.
  if (ownDied || otherDied) feared_.fill(false);
  ownTrack_.see(view.own, ownDied);
  otherTrack_.see(view.other, otherDied);
  ownScore_ = view.own.score;
  otherScore_ = view.other.score;
  looked_ = true;
  if (ownTrack_.cell() != ownCell_) {
    previousOwnCell_ = ownCell_;
    ownCell_ = ownTrack_.cell();
  }
  history_[looks_ % history_.size()] = {otherTrack_.cell(), view.other.facing, view.other.energy,
                                        otherTrack_.gliding()};
  ++looks_;
}

ComputerPlayer::Glimpse ComputerPlayer::perceived() const {
  const std::uint32_t late =
      std::min<std::uint32_t>(looks_ - 1, std::uint32_t(knobs_.reactionTicks));
  return history_[(looks_ - 1 - late) % history_.size()];
}

// A new cell of the other figure is judged anew, sometimes a cell off.
GridCell ComputerPlayer::aimedAt(const Glimpse& seen) {
  if (seen.cell != lastSeenCell_) {
    lastSeenCell_ = seen.cell;
    aimOffset_ = {0, 0};
    if (chance(knobs_.aimErrorPercent)) {
      const CellStep s = stepOf(Facings[generator_.randomInt(4)]);
      aimOffset_ = {s.dc, s.dr};
    }
  }
  const GridCell aimed{seen.cell.column + aimOffset_.column, seen.cell.row + aimOffset_.row};
  return insideArena(aimed) ? aimed : seen.cell;
}

// Warned with no mine of its own beside it: the other's mine lies in a cell next to it, but not
// in the one it came from while that was safe.
void ComputerPlayer::fearMines(const ComputerView& view) {
  if (!knobs_.usesMines || !view.own.warned) return;
  for (const std::uint8_t facing : Facings) {
    const GridCell n = stepped(ownCell_, facing);
    if (n.column * CellSize == view.ownMineX && n.row * CellSize == view.ownMineY) return;
  }
  for (const std::uint8_t facing : Facings) {
    const GridCell n = stepped(ownCell_, facing);
    if (insideArena(n) && n != previousOwnCell_) feared_[indexOf(n)] = true;
  }
}

AvoidedCells ComputerPlayer::avoidedNow(const ComputerView& view, bool withFeared) const {
  AvoidedCells avoided{};
  if (withFeared) avoided = feared_;
  const GridCell mine{view.ownMineX / CellSize, view.ownMineY / CellSize};
  if (view.ownMineX >= 0 && view.ownMineY >= 0 && insideArena(mine)) avoided[indexOf(mine)] = true;
  avoided[indexOf(ownCell_)] = false;
  return avoided;
}

void ComputerPlayer::choosePlan(const ComputerView& view, const Glimpse& seen) {
  ++planAge_;
  if (planAge_ < knobs_.mindChangeTicks) return;
  const bool strong = view.own.energy >= HuntingEnergy &&
                      (seen.energy <= LaserMinEnergy || view.own.energy >= seen.energy);
  const Plan next = strong ? Plan::Hunt : Plan::BackOff;
  if (next != plan_) {
    plan_ = next;
    planAge_ = 0;
  }
}

ActionSet ComputerPlayer::decide(const ComputerView& view) {
  look(view);
  fearMines(view);
  const Glimpse seen = perceived();
  const GridCell aimed = aimedAt(seen);
  choosePlan(view, seen);
  const Beliefs beliefs{ownCell_,    aimed, seen.facing, seen.energy, ownTrack_.gliding(),
                        seen.gliding};
  const MatchState world = matchFromView(view, beliefs, generator_.state);
  const int other = self_ == 1 ? 2 : 1;
  const bool canFire = view.own.energy > LaserMinEnergy;
  const bool hits = beamWouldHit(world, self_);
  const bool hit = beamWouldHit(world, other) && seen.energy > LaserMinEnergy;
  // One that dodges fires only on the hunt or in a fight it wins; the others fire whenever
  // they can hit.
  const bool fires = !knobs_.dodges || plan_ == Plan::Hunt;

  if (hit && knobs_.dodges) return fightOrLeave(world, view);
  if (hits && canFire && fires) return own(Action::Player1Laser);
  if (hit && !canFire) return backOff(view, avoidedNow(view), seen.cell);
  if ((canFire && fires) || hit) {
    const ActionSet turn = turnToHit(world, view);
    if (!turn.empty()) return turn;
  }
  const AvoidedCells avoided = avoidedNow(view);
  return plan_ == Plan::Hunt ? hunt(view, avoided, aimed, seen) : backOff(view, avoided, seen.cell);
}

// In the other's beam: fight it out where the copy says the other dies first, else take the
// way out that costs least (a teleport when every step is too slow).
ActionSet ComputerPlayer::fightOrLeave(const MatchState& world, const ComputerView& view) {
  const int other = self_ == 1 ? 2 : 1;
  const ActionSet otherFires(std::uint16_t(
      1u << unsigned(int(Action::Player1Laser) + (other == 2 ? PlayerActionStride : 0))));
  if (beamWouldHit(world, self_) && view.own.energy > LaserMinEnergy) {
    const Outcome fight = playOut(world, self_, own(Action::Player1Laser), otherFires, FightTicks);
    if (fight.otherDied && !fight.ownDied) return own(Action::Player1Laser);
  }
  ActionSet best;
  Outcome bestOutcome;
  bool found = false;
  for (const std::uint8_t facing : Facings) {
    const Outcome o = playOut(world, self_, move(facing), otherFires, LeaveTicks);
    if (o.ownDied) continue;
    if (!found || o.ticksHit < bestOutcome.ticksHit) {
      best = move(facing);
      bestOutcome = o;
      found = true;
    }
  }
  const bool trapped = !found || bestOutcome.ticksHit >= LeaveTicks - 1;
  if (trapped && beamWouldHit(world, self_) && view.own.energy > LaserMinEnergy)
    return own(Action::Player1Laser);
  if (view.own.energy > TeleportMinEnergy && (!found || bestOutcome.ticksHit >= LeaveTicks / 2))
    return own(Action::Player1Teleport);
  if (trapped && view.own.energy > LaserMinEnergy) {
    const ActionSet turn = turnToHit(world, view);
    if (!turn.empty()) return turn;
  }
  if (found) return best;
  return turnToHit(world, view);
}

// A turn after which its beam would hit: the key of that direction, which turns a figure that
// faces elsewhere without stepping.
ActionSet ComputerPlayer::turnToHit(const MatchState& world, const ComputerView& view) const {
  for (const std::uint8_t facing : Facings) {
    if (facing == view.own.facing) continue;
    MatchState turned = world;
    playerByNumber(turned, self_).facing = facing;
    if (beamWouldHit(turned, self_)) return move(facing);
  }
  return {};
}

// To a cell in line with the other, but not into the line it faces while it can fire.
ActionSet ComputerPlayer::hunt(const ComputerView& view, AvoidedCells avoided, GridCell target,
                               const Glimpse& seen) {
  std::array<bool, CellCount> goals = firingCells(view, target);
  if (seen.energy > LaserMinEnergy) {
    for (GridCell c = stepped(seen.cell, seen.facing); freeCell(view, c);
         c = stepped(c, seen.facing)) {
      goals[indexOf(c)] = false;
      if (c != ownCell_) avoided[indexOf(c)] = true;
    }
  }
  return walkTo(view, avoided, goals);
}

// Out of every line the other could fire along; facing the way it would come, a mine is laid
// in that way.
ActionSet ComputerPlayer::backOff(const ComputerView& view, const AvoidedCells& avoided,
                                  GridCell other) {
  std::array<bool, CellCount> safe{};
  const std::array<bool, CellCount> exposed = firingCells(view, other);
  for (int i = 0; i < CellCount; ++i) safe[std::size_t(i)] = !exposed[std::size_t(i)];
  safe[indexOf(other)] = false;
  if (!safe[indexOf(ownCell_)]) return walkTo(view, avoided, safe);
  if (!knobs_.usesMines || view.ownMineX >= 0) return {};
  AvoidedCells keptOff = avoided;
  for (int i = 0; i < CellCount; ++i)
    if (!safe[std::size_t(i)]) keptOff[std::size_t(i)] = true;
  keptOff[indexOf(ownCell_)] = false;
  return layMineAhead(view, keptOff, other);
}

// A mine in a passage away from its own start, where whoever walks about comes by: laid when
// it faces one, a turn when one is beside it, else a walk to the nearest.
ActionSet ComputerPlayer::layMineAhead(const ComputerView& view, const AvoidedCells& avoided,
                                       GridCell other) {
  const CellDistances fromHome = distancesFrom(view.wallMap, homeCell(self_), {});
  const auto good = [&](GridCell c) {
    return freeCell(view, c) && passage(view, c) && fromHome.at(c) >= MineDistanceFromHome &&
           c != other && !avoided[indexOf(c)] && !shutsIn(view, avoided, ownCell_, c);
  };
  if (ownTrack_.gliding()) return {};
  if (good(stepped(ownCell_, view.own.facing))) return own(Action::Player1Mine);
  for (const std::uint8_t facing : Facings)
    if (facing != view.own.facing && good(stepped(ownCell_, facing))) return move(facing);
  std::array<bool, CellCount> beside{};
  for (int c = 0; c < ArenaColumns; ++c) {
    for (int r = 0; r < ArenaRows; ++r) {
      const GridCell cell{c, r};
      if (!freeCell(view, cell) || !passage(view, cell) || fromHome.at(cell) < MineDistanceFromHome)
        continue;
      for (const std::uint8_t facing : Facings) {
        const GridCell n = stepped(cell, facing);
        if (freeCell(view, n) && !passage(view, n)) beside[indexOf(n)] = true;
      }
    }
  }
  return walkTo(view, avoided, beside);
}

ActionSet ComputerPlayer::walkTo(const ComputerView& view, const AvoidedCells& avoided,
                                 const std::array<bool, CellCount>& goals) {
  if (goals[indexOf(ownCell_)]) return {};
  const CellDistances d = distancesFrom(view.wallMap, ownCell_, avoided);
  int best = Unreachable;
  GridCell goal = ownCell_;
  for (int c = 0; c < ArenaColumns; ++c) {
    for (int r = 0; r < ArenaRows; ++r) {
      const GridCell cell{c, r};
      if (goals[indexOf(cell)] && d.at(cell) < best) {
        best = d.at(cell);
        goal = cell;
      }
    }
  }
  if (best == Unreachable) {
    // Walled in by cells it only fears: it goes through them rather than stand.
    const AvoidedCells ownMineOnly = avoidedNow(view, false);
    if (avoided == ownMineOnly) return {};
    return walkTo(view, ownMineOnly, goals);
  }
  // Back from the goal to the first step, keeping the facing it has when it can.
  const CellDistances back = distancesFrom(view.wallMap, goal, avoided);
  std::uint8_t way = 0;
  for (const std::uint8_t facing : Facings) {
    const GridCell n = stepped(ownCell_, facing);
    if (!insideArena(n) || back.at(n) != back.at(ownCell_) - 1) continue;
    if (way == 0 || facing == view.own.facing) way = facing;
  }
  // While its figure glides, a key would only turn it: it waits to arrive facing its way.
  if (way == 0 || (ownTrack_.gliding() && way == view.own.facing)) return {};
  return move(way);
}

}  // namespace game
