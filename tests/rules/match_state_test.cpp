#include "game/rules/match_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::MatchState;
using game::Player;

void expectStartPlayer(const Player& p, int x, int y) {
  EXPECT_EQ(p.facing, game::FacingRight);
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
  EXPECT_EQ(p.shownX, x);
  EXPECT_EQ(p.shownY, y);
  EXPECT_EQ(p.energy, 100);
  EXPECT_EQ(p.score, 0);
  EXPECT_EQ(p.mineX, -1);
  EXPECT_EQ(p.mineY, -1);
}

TEST(MatchStateTest, ProgramStartValues) {
  const MatchState s = game::initialMatchState();
  expectStartPlayer(s.player1, 0, 0);
  expectStartPlayer(s.player2, 690, 529);
  EXPECT_TRUE(std::all_of(s.wallMap.begin(), s.wallMap.end(), [](auto b) { return b == 1; }));
  EXPECT_TRUE(std::all_of(s.bloodMap.begin(), s.bloodMap.end(), [](auto b) { return b == 0; }));
  EXPECT_EQ(s.tickCount, 0);
  EXPECT_EQ(s.maxKills, 0);
  EXPECT_FALSE(s.levelPending);
  EXPECT_TRUE(s.levelName.empty());
  EXPECT_EQ(s.arrowPhase, 0.1f);
}

TEST(MatchStateTest, ResetKeepsArenaCountersAndLevel) {
  MatchState s = game::initialMatchState();
  s.wallMap.fill(0);
  s.wallMap[game::wallIndex(3, 4)] = 7;
  s.bloodMap[game::bloodIndex(5, 6)] = 2;
  s.tickCount = 1234;
  s.maxKills = 5;
  s.levelName = "ARENA";
  s.levelPending = true;
  s.arrowPhase = -8.7f;
  s.player1 = Player{3, 46, 69, 40, 69, 4, 250, 92, 69};
  s.player2 = Player{4, 23, 23, 23, 23, 2, -3, -23, 0};
  const MatchState before = s;

  game::resetMatch(s);

  expectStartPlayer(s.player1, 0, 0);
  expectStartPlayer(s.player2, 690, 529);
  EXPECT_EQ(s.arrowPhase, 0.1f);
  EXPECT_EQ(s.wallMap, before.wallMap);
  EXPECT_EQ(s.bloodMap, before.bloodMap);
  EXPECT_EQ(s.tickCount, 1234);
  EXPECT_EQ(s.maxKills, 5);
  EXPECT_EQ(s.levelName, "ARENA");
  EXPECT_TRUE(s.levelPending);
}

TEST(MatchStateTest, GridIndexesAreColumnMajorWithTheRing) {
  EXPECT_EQ(game::wallIndex(-1, -1), 0);
  EXPECT_EQ(game::wallIndex(0, 0), 27);
  EXPECT_EQ(game::wallIndex(30, 23), 31 * 26 + 24);
  EXPECT_EQ(game::wallIndex(31, 24), 33 * 26 - 1);
  EXPECT_EQ(game::bloodIndex(1, 0), 24);
  EXPECT_EQ(game::bloodIndex(30, 23), 31 * 24 - 1);
}

}  // namespace
