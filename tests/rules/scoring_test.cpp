// Energy deaths, scores and the victory test.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/rules.h"
#include "game/rules/tick.h"
#include "rules_fixture.h"

namespace {

using namespace rules_test;

TEST(EnergyDeathTest, BelowZeroDiesPlayerTwoFirst) {
  struct Case {
    std::int16_t energy1, energy2;
    std::vector<std::string> notices;
    int score1, score2;
    std::int16_t after1, after2;
  };
  const std::vector<Case> cases = {
      {0, 0, {}, 0, 0, 0, 0},
      {-1, 5, {"Player1 ..."}, 0, 1, 100, 5},
      {280, -1, {"Player2 ..."}, 1, 0, 280, 100},
      {-1, -3, {"Player2 ...", "Player1 ..."}, 1, 1, 100, 100},
  };
  for (const Case& c : cases) {
    MatchState s = openArena();
    place(s.player1, 4, 4, FacingLeft);
    place(s.player2, 9, 9, FacingRight);
    s.player1.energy = c.energy1;
    s.player2.energy = c.energy2;
    s.player1.mineX = 0;
    s.player1.mineY = 23;
    std::vector<std::string> notices;
    game::checkEnergyDeaths(s, [&](const std::string& t) { notices.push_back(t); });
    const std::string name = std::to_string(c.energy1) + "/" + std::to_string(c.energy2);
    EXPECT_EQ(notices, c.notices) << name;
    EXPECT_EQ(s.player1.score, c.score1) << name;
    EXPECT_EQ(s.player2.score, c.score2) << name;
    EXPECT_EQ(s.player1.energy, c.after1) << name;
    EXPECT_EQ(s.player2.energy, c.after2) << name;
    EXPECT_EQ(s.player1.x, c.energy1 < 0 ? 0 : 92) << name;
    EXPECT_EQ(s.player2.x, c.energy2 < 0 ? 690 : 207) << name;
    EXPECT_EQ(s.player1.shownX, 92) << name;
    EXPECT_EQ(s.player2.shownX, 207) << name;
    EXPECT_EQ(s.player1.mineY, 23) << "mines stay: " << name;
    EXPECT_EQ(s.bloodMap, openArena().bloodMap) << "no blood: " << name;
  }
}

// A score at or past the target wins: a score that jumps past it in one tick is announced too.
TEST(VictoryTest, ScoreAtOrPastTheKillTarget) {
  struct Case {
    std::int16_t maxKills, score1, score2;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, {}},
      {3, 3, 1, {"PLAYER 1 WON"}},
      {3, 2, 3, {"PLAYER 2 WON"}},
      {3, 3, 3, {"PLAYER 1 WON", "PLAYER 2 WON"}},
      {3, 4, 2, {"PLAYER 1 WON"}},
      {3, 4, 5, {"PLAYER 1 WON", "PLAYER 2 WON"}},
      {0, 0, 0, {"PLAYER 1 WON", "PLAYER 2 WON"}},  // Start refuses such a target
  };
  for (const Case& c : cases) {
    MatchState s = openArena();
    s.maxKills = c.maxKills;
    s.player1.score = c.score1;
    s.player2.score = c.score2;
    std::vector<std::string> notices;
    game::checkVictory(s, [&](const std::string& t) { notices.push_back(t); });
    EXPECT_EQ(notices, c.notices) << c.maxKills << ": " << c.score1 << "/" << c.score2;
  }
}

// Player 2 is shot below zero and stands on a mine in the same tick: the mine kill and the
// energy kill take player 1 from 1 straight to 3, past a target of 2, and player 1 wins.
TEST(VictoryTest, ScoreJumpingPastTheTargetIsAnnounced) {
  MatchState s = openArena();
  s.maxKills = 2;
  s.player1.score = 1;
  place(s.player1, 0, 5, FacingRight);
  place(s.player2, 3, 5, FacingLeft);
  s.player2.energy = 3;
  s.player1.energy = 300;
  s.player1.mineX = 69;
  s.player1.mineY = 115;
  s.tickCount = 1;
  RecordingHooks hooks;
  hooks.input = actions({Action::Player1Laser});
  game::runTick(s, hooks);
  EXPECT_EQ(s.player1.score, 3);
  EXPECT_EQ(hooks.notices,
            (std::vector<Notice>{
                {"Player2 ...", true}, {"Player2 ...", false}, {"PLAYER 1 WON", false}}));
}

TEST(VictoryTest, MineKillCreditedAfterTheNoticeWinsInTheSameTick) {
  MatchState s = openArena();
  s.maxKills = 3;
  s.player1.score = 2;
  place(s.player1, 0, 0, FacingRight);
  place(s.player2, 10, 10, FacingUp);
  s.player1.mineX = 230;
  s.player1.mineY = 207;
  RecordingHooks hooks;
  hooks.input = actions({Action::Player2Up});
  game::runTick(s, hooks);
  EXPECT_EQ(hooks.notices, (std::vector<Notice>{{"Player2 ...", true}, {"PLAYER 1 WON", false}}));
}

}  // namespace
