// The kill notice in the running program: its two stages and its close, the match held meanwhile,
// the winner's hold, Enter and Escape.
#include <gtest/gtest.h>

#include "game/rules/notice_clock.h"
#include "tests/game/program_fixture.h"

namespace testing_game {
namespace {

using game::isWin;
using game::Notice;
using game::NoticeClock;

class KillNoticeTest : public ProgramTest {
 protected:
  // What the notice and the match look like every frame interval from `from` to `to`.
  struct Look {
    plat::Millis at;
    std::string text;  // "" while hidden
    std::int32_t tickCount;
    std::int16_t score1, score2;
  };
  void watch(plat::Millis from, plat::Millis to) {
    for (plat::Millis t = from; t < to; t += 10) {
      at(t, [this] {
        looks.push_back({clock.now(), notice().visible() ? program().notice().text() : "",
                         state().tickCount, state().player1.score, state().player2.score});
      });
    }
  }
  // The first look from `from` on whose text differs from the one before it.
  const Look* change(std::size_t& from) {
    for (; from < looks.size(); ++from)
      if (from > 0 && looks[from].text != looks[from - 1].text) return &looks[from++];
    return nullptr;
  }
  std::vector<Look> looks;
};

// The victim's text at the death, "KILLED" appended half a second later, gone a second after it
// opened; no tick runs meanwhile, and the kill counts from the death on.
TEST_F(KillNoticeTest, ShowsTheKillThenKilledAndClosesAfterASecondWhileTheMatchStands) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  startAt(100, "ARENA");
  player1StepsOnOwnMine(200);
  watch(150, 2500);
  runUntil(2500);

  std::size_t i = 0;
  const Look* shown = change(i);
  const Look* killed = change(i);
  const Look* closed = change(i);
  ASSERT_TRUE(shown && killed && closed);
  EXPECT_EQ(change(i), nullptr);
  EXPECT_EQ(shown->text, "Player1 ...");
  EXPECT_EQ(killed->text, "Player1 ...KILLED");
  EXPECT_EQ(closed->text, "");
  EXPECT_NEAR(killed->at - shown->at, 500, 10);
  EXPECT_NEAR(closed->at - shown->at, 1000, 10);
  EXPECT_EQ(shown->score2, 1);
  EXPECT_EQ(closed->tickCount, shown->tickCount);        // held: no tick between
  EXPECT_GT(looks.back().tickCount, closed->tickCount);  // and the match goes on
  EXPECT_EQ(state().player1.score, 0);
  EXPECT_FALSE(notice().visible());
  EXPECT_EQ(notice().width(), 355);
  EXPECT_TRUE(gameWindow().active());
  EXPECT_NE(state().bloodMap[game::bloodIndex(1, 0)], 0);
  EXPECT_TRUE(errors.shown.empty());
}

// Ticks that take longer than the frame interval change nothing: the notice still holds the
// match for its second, and nothing runs inside it.
TEST_F(KillNoticeTest, OnASlowMachineTheNoticeHoldsAsLongAndNoTickNests) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  slowInput = true;
  slowWindows.cost = 12;  // a tick takes longer than the frame interval
  launch();
  startAt(100, "ARENA");
  player1StepsOnOwnMine(200);
  watch(150, 3000);
  runUntil(3000);

  std::size_t i = 0;
  const Look* shown = change(i);
  change(i);
  const Look* closed = change(i);
  ASSERT_TRUE(shown && closed);
  EXPECT_EQ(shown->score2, 1);
  EXPECT_EQ(closed->tickCount, shown->tickCount);
  EXPECT_NEAR(closed->at - shown->at, 1000, 25);
  EXPECT_EQ(state().player2.score, 1);
}

// Player 1 runs out of energy one cell away from its own mine lying on its start cell: sent home
// by the energy death, it stands on the mine when the match goes on after that notice, and dies
// again. Each death has its notice, and both count.
TEST_F(KillNoticeTest, AnEnergyDeathThenAMineDeathEachShowTheirNotice) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  startAt(100, "ARENA");
  at(500, [&] {
    auto& p1 = state().player1;
    p1.x = p1.shownX = 23;
    p1.energy = -5;
    p1.mineX = p1.mineY = 0;
  });
  watch(500, 4500);
  runUntil(4500);

  EXPECT_TRUE(errors.shown.empty());
  EXPECT_EQ(state().player2.score, 2);  // the energy death and the mine death
  EXPECT_NE(state().bloodMap[game::bloodIndex(0, 0)], 0);
  EXPECT_EQ(state().player1.mineX, -1);
  std::vector<std::string> texts;
  std::size_t i = 0;
  for (const Look* l = change(i); l != nullptr; l = change(i)) texts.push_back(l->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Player1 ...", "Player1 ...KILLED", "", "Player1 ...",
                                             "Player1 ...KILLED", ""}));
  EXPECT_FALSE(notice().visible());
  EXPECT_GT(looks.back().tickCount, looks.front().tickCount + 100);  // the match goes on
}

// A mine death that wins: the kill's notice first, then the winner's, which stays; no tick runs
// after the victory, keys other than Enter and Escape do nothing, and Enter ends the program
// half a second later.
TEST_F(KillNoticeTest, WinnerHoldsTheMatchUntilEnterWhichEndsIt500msLater) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  startAt(100, "ARENA", "1");
  player1StepsOnOwnMine(200);
  for (int code : {int('A'), 32, 9}) events().keyEvent(2300, plat::KeyEvent{code});
  watch(150, 4250);
  events().keyDown(4250, plat::Key::Return);
  runUntil(100000);

  std::size_t i = 0;
  const Look* shown = change(i);
  const Look* killed = change(i);
  const Look* won = change(i);
  ASSERT_TRUE(shown && killed && won);
  EXPECT_EQ(change(i), nullptr);
  EXPECT_EQ(shown->text, "Player1 ...");
  EXPECT_EQ(won->text, "PLAYER 2 WON");
  EXPECT_NEAR(won->at - shown->at, 1000, 10);
  EXPECT_EQ(looks.back().text, "PLAYER 2 WON");
  EXPECT_EQ(looks.back().tickCount, shown->tickCount);
  EXPECT_EQ(state().player2.score, 1);

  EXPECT_EQ(clock.now(), 4250 + 500);
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(pauses.back().at, 4250);
  EXPECT_EQ(pauses.back().length, 500);
  EXPECT_FALSE(chooser().visible());
  EXPECT_EQ(chooser().closes(), 1);
  EXPECT_FALSE(program().gameWindow().display().canDraw());
  EXPECT_TRUE(notice().visible());
}

struct EscapeCase {
  const char* name;
  plat::Millis escapeAt;  // the kill's notice is up until about 1.2 s, then the winner's
  bool onGameWindow;
};

class WinnerEscapeTest : public KillNoticeTest, public testing::WithParamInterface<EscapeCase> {};

// Escape during or after the winner's notice, on the notice or on the game window, leaves the
// match as any Escape does: the chooser back, nothing of the notice left, and the next Start
// plays.
TEST_P(WinnerEscapeTest, LeavesTheMatchAndTheNextStartPlays) {
  const EscapeCase c = GetParam();
  {
    writeLevel("arena.bmp", "arena.txt", freeGrid());
    launch();
    startAt(100, "ARENA", "1");
    player1StepsOnOwnMine(200);
    events().keyEvent(c.escapeAt, plat::KeyEvent{plat::KeyCode::Escape},
                      c.onGameWindow ? &gameWindow() : &notice());
    at(c.escapeAt + 1, [&] {
      EXPECT_TRUE(chooser().visible() && chooser().active());
      EXPECT_FALSE(notice().visible());
      EXPECT_FALSE(gameWindow().visible());
      EXPECT_EQ(state().player2.score, 0);
    });
    startAt(c.escapeAt + 500, "ARENA", "5");
    std::int32_t ticksAtStart = 0;
    int presentsAtStart = 0;
    at(c.escapeAt + 501, [&] {
      ticksAtStart = state().tickCount;
      presentsAtStart = gameWindow().recordingPresenter().presents;
    });
    events().press(c.escapeAt + 600, plat::Key::Down, 100);
    at(c.escapeAt + 1500, [&] {
      EXPECT_GT(state().tickCount, ticksAtStart + 90);
      EXPECT_GT(gameWindow().recordingPresenter().presents, presentsAtStart + 90);
      EXPECT_EQ(state().player1.y, 23);  // the keys play
      EXPECT_FALSE(notice().visible());
    });
    runUntil(c.escapeAt + 1501);
    EXPECT_TRUE(errors.shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, WinnerEscapeTest,
                         testing::Values(EscapeCase{"OnTheKillsNotice", 700, false},
                                         EscapeCase{"OnTheWinnersNotice", 2500, false},
                                         EscapeCase{"OnTheGameWindow", 2500, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KillNoticeTest, KeysOnTheNoticeAndWhatTheyDo) {
  launch();
  // What the notice shows decides, as the clock was told it: a text that only reads like a
  // winner's is none.
  const auto clockShowing = [](Notice shown, std::int32_t held) {
    NoticeClock notices;
    notices.shown = shown;
    notices.heldTicks = held;
    notices.over = isWin(shown);
    return notices;
  };
  struct Case {
    NoticeClock notices;
    const char* plainText;  // shown as a plain text instead of the clock when set
    const char* text;
    int key;
    bool ends;
  };
  for (Case c :
       {Case{clockShowing(Notice::Player2Died, 80), nullptr, "Player2 ...", 13, false},
        Case{clockShowing(Notice::Player2Died, 20), nullptr, "Player2 ...KILLED", 13, false},
        Case{clockShowing(Notice::Player1Won, 0), nullptr, "PLAYER 1 WON", 'A', false},
        Case{clockShowing(Notice::Player1Won, 0), nullptr, "PLAYER 1 WON", 32, false},
        Case{{}, "PLAYER 2 WON", "PLAYER 2 WON", 13, false},
        Case{clockShowing(Notice::Player2Won, 0), nullptr, "PLAYER 2 WON", 13, true}}) {
    auto& n = program().notice();
    if (c.plainText)
      n.show(std::string(c.plainText));
    else
      n.show(c.notices);
    const plat::Millis before = clock.now();
    n.keyDown(plat::KeyEvent{c.key});
    EXPECT_EQ(chooser().visible(), !c.ends) << c.text << " key " << c.key;
    EXPECT_EQ(clock.now() - before, c.ends ? 500 : 0) << c.text << " key " << c.key;
    EXPECT_EQ(n.text(), c.text);
  }
}

TEST_F(KillNoticeTest, ShowsRedBoldTextCutAtTheLabelsEdge) {
  launch();
  auto& n = program().notice();
  n.show("Player2 ...KILLEDKILLED");
  EXPECT_EQ(notice().width(), 355);
  const plat::Surface* s = notice().paintedSurface();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->width(), 355);
  const std::uint16_t red = plat::to565(plat::Red), black = plat::to565(plat::Black);
  int redLeft = 0, redRight = 0, other = 0;
  for (int y = 0; y < s->height(); ++y) {
    for (int x = 0; x < s->width(); ++x) {
      const std::uint16_t p = s->pixel(x, y);
      if (p == red && x < 175) ++redLeft;
      if (p == red && x >= 175) ++redRight;
      if (p != black && (x >= 350 || y < 32 || y >= 87)) ++other;
    }
  }
  EXPECT_GT(redLeft, 100);
  EXPECT_GT(redRight, 100);  // long text reaches the right edge
  EXPECT_EQ(other, 0);       // nothing outside the label
}

}  // namespace
}  // namespace testing_game
