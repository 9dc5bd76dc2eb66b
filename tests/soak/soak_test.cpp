// An hour of play on the virtual clock: random keys and controllers for both players through the
// whole program (chooser, Start, deaths and their notices, Escape, a new Start on another
// level), with the match record checked between ticks all along. Ends with a victory and Enter,
// which must end the program cleanly. Run under the sanitizers, it also finds leaks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/game/program_fixture.h"
#include "tests/support/match_invariants.h"

namespace testing_game {
namespace {

constexpr std::int64_t HourOfTicks = 360000;
constexpr plat::Millis LookEvery = 10;

// 744 cells with a few walls, the start cells and their neighbours free.
std::string wallsGrid(unsigned seed) {
  std::mt19937 random(seed);
  std::string text;
  for (int row = 0; row < game::ArenaRows; ++row) {
    for (int column = 0; column < game::ArenaColumns; ++column) {
      const bool nearStart = (column < 3 && row < 3) || (column > 27 && row > 20);
      text += !nearStart && random() % 5 == 0 ? "1 " : "0 ";
    }
    text += "\n";
  }
  return text;
}

struct Controls {
  plat::Key up, down, left, right, laser, mine, teleport;
};
constexpr Controls Player1{plat::Key::Up,     plat::Key::Down,    plat::Key::Left,
                           plat::Key::Right,  plat::Key::Keypad0, plat::Key::Keypad1,
                           plat::Key::Keypad2};
constexpr Controls Player2{plat::Key::W,   plat::Key::S, plat::Key::A,     plat::Key::D,
                           plat::Key::Tab, plat::Key::Q, plat::Key::Digit1};

class SoakTest : public ProgramTest {
 protected:
  // Match lengths, the Max Kills texts typed (a bad one among them) and the levels picked.
  struct Plan {
    plat::Millis shortestMatch = 20000, longestMatch = 240000;
    std::vector<std::string> maxKills{"500", " 300", "$1F4", "-1", "abc"};
    std::vector<std::string> levels{"OPEN", "WALLS", "MAZE"};
  };

  void SetUp() override {
    writeLevel("open.bmp", "open.txt", freeGrid());
    writeLevel("Walls.bmp", "WALLS.txt", wallsGrid(1));
    writeLevel("maze.BMP", "maze.txt", wallsGrid(2));
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  plat::Millis between(plat::Millis a, plat::Millis b) {
    return std::uniform_int_distribution<plat::Millis>(a, b)(random_);
  }

  // Holds a new random set of one player's keys from t on.
  void playerKeys(plat::Millis t, const Controls& c) {
    const plat::Key directions[] = {c.up, c.down, c.left, c.right};
    std::vector<plat::Key> held;
    if (chance(0.7)) held.push_back(directions[pick(4)]);
    if (chance(0.1)) held.push_back(directions[pick(4)]);
    if (chance(0.4)) held.push_back(c.laser);
    if (chance(0.06)) held.push_back(c.mine);
    if (chance(0.02)) held.push_back(c.teleport);
    for (plat::Key k : {c.up, c.down, c.left, c.right, c.laser, c.mine, c.teleport})
      if (std::find(held.begin(), held.end(), k) == held.end()) events().keyUp(t, k);
    for (plat::Key k : held) events().keyDown(t, k);
  }

  // Now and then a few controls of either controller, or of a third one that plays nobody.
  void controllers(plat::Millis t) {
    for (plat::PadSlot slot : {plat::PadSlot::First, plat::PadSlot::Second, plat::PadSlot::Any}) {
      for (std::size_t c = 0; c < plat::PadControlCount; ++c) {
        if (chance(0.03))
          events().padDown(t, slot, plat::PadControl(c));
        else
          events().padUp(t, slot, plat::PadControl(c));
      }
    }
  }

  // Keys of a match, changing every few hundred milliseconds, until `end`; then Escape.
  void play(plat::Millis t, plat::Millis end) {
    if (invariants.ticks() >= HourOfTicks || t >= end) {
      leaveMatch(t);
      return;
    }
    playerKeys(t, Player1);
    playerKeys(t, Player2);
    controllers(t);
    const plat::Millis next = t + between(20, 400);
    at(next, [this, next, end] { play(next, end); });
  }

  void releaseAll(plat::Millis t) {
    for (const Controls& c : {Player1, Player2})
      for (plat::Key k : {c.up, c.down, c.left, c.right, c.laser, c.mine, c.teleport})
        events().keyUp(t, k);
    for (plat::PadSlot slot : {plat::PadSlot::First, plat::PadSlot::Second, plat::PadSlot::Any})
      for (std::size_t c = 0; c < plat::PadControlCount; ++c)
        events().padUp(t, slot, plat::PadControl(c));
  }

  // Escape until the chooser is back (a notice in front takes the key and ignores it).
  void leaveMatch(plat::Millis t) {
    releaseAll(t);
    if (chooser().visible()) {
      choose(t + between(100, 3000));
      return;
    }
    events().press(t, plat::Key::Escape, 5);
    escapes.push_back(t);
    at(t + 200, [this, t] { leaveMatch(t + 200); });
  }

  // A Start from the chooser: the next match, or the last one once the hour is played.
  void choose(plat::Millis t) {
    if (invariants.ticks() >= HourOfTicks) {
      lastMatch(t);
      return;
    }
    const std::string kills = plan.maxKills[std::size_t(pick(int(plan.maxKills.size())))];
    startAt(t, plan.levels[std::size_t(pick(int(plan.levels.size())))], kills);
    at(t + 1, [this, t] {
      if (chooser().visible()) {  // refused, like "abc" or "-1": try again
        choose(t + 1000);
        return;
      }
      ++matches;
      play(t + 1, t + between(plan.shortestMatch, plan.longestMatch));
    });
  }

  // Max Kills 1; player 1 steps onto its own mine, player 2 wins; Enter ends the program.
  void lastMatch(plat::Millis t) {
    startAt(t, "OPEN", "1");
    player1StepsOnOwnMine(t + 100);
    at(t + 3000, [this] {
      EXPECT_EQ(program().notice().text(), "PLAYER 2 WON");
      finalNoticeShown = notice().visible();
    });
    events().press(t + 3000, plat::Key::Return, 5);
  }

  void look() {
    testing_support::Circumstances now;
    now.at = clock.now();
    now.noticeShown = notice().visible();
    now.resetSince = chooser().visible();
    now.wallsLoaded = !state().levelName.empty() && !state().levelPending;
    invariants.look(state(), now);
    at(clock.now() + LookEvery, [this] { look(); });
  }

  Plan plan;
  std::mt19937 random_{20240611};
  testing_support::MatchInvariants invariants;
  std::vector<plat::Millis> escapes;
  int matches = 0;
  bool finalNoticeShown = false;
};

TEST_F(SoakTest, AnHourOfRandomPlayKeepsTheRulesAndEndsCleanly) {
  launch();
  at(0, [this] { look(); });
  choose(2000);
  runUntil(3 * 3600 * 1000);  // far beyond the hour: the program must end by itself

  for (const auto& f : invariants.faults()) ADD_FAILURE() << f;
  EXPECT_EQ(invariants.faultCount(), 0);
  EXPECT_GE(invariants.ticks(), HourOfTicks);
  EXPECT_TRUE(finalNoticeShown);
  EXPECT_FALSE(chooser().visible());  // closed by the victory's Enter, not by the script's end
  EXPECT_GT(chooser().closes(), 0);
  // The soak really went through what it claims to.
  EXPECT_GT(matches, 3);
  EXPECT_GT(invariants.kills(), 10);
  EXPECT_GT(invariants.jumps(), 0);
  for (const auto& message : errors.shown)
    EXPECT_TRUE(message == "'abc' is not a valid integer value." ||
                message == "'-1' is not a valid number of kills.\n" + game::LeastKillsText)
        << message;
  RecordProperty("ticks", std::to_string(invariants.ticks()));
  RecordProperty("matches", matches);
  RecordProperty("kills", invariants.kills());
  std::printf("soak: %lld ticks, %d matches, %d kills, %d teleports or resets, %zu escapes\n",
              static_cast<long long>(invariants.ticks()), matches, invariants.kills(),
              invariants.jumps(), escapes.size());
}

}  // namespace
}  // namespace testing_game
