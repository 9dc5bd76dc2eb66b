// The kill notice in the running program: its pauses, its close, the winner's hold and Enter.
#include <gtest/gtest.h>

#include "game/rules/rules.h"
#include "tests/game/program_fixture.h"

namespace testing_game {
namespace {

class KillNoticeTest : public ProgramTest {
 protected:
  // Records when the notice shows and closes, and the tick count then.
  void watchNotice() {
    auto& w = notice();
    auto show = w.onShow;
    w.onShow = [this, show] {
      shows.push_back({clock.now(), state().tickCount});
      show();
    };
    auto close = w.onClose;
    w.onClose = [this, close] {
      closes.push_back({clock.now(), state().tickCount});
      close();
    };
  }
  struct Moment {
    plat::Millis at;
    std::int32_t tickCount;
  };
  std::vector<Moment> shows, closes;
};

TEST_F(KillNoticeTest, PausesTwiceThenClosesAndTheKillCountsAfterIt) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  watchNotice();
  startAt(100, "ARENA");
  player1StepsOnOwnMine(200);
  runUntil(3000);

  ASSERT_EQ(shows.size(), 1u);
  ASSERT_EQ(pauses.size(), 2u);
  const plat::Millis shown = shows[0].at;
  EXPECT_EQ(pauses[0].at, shown + 1);  // the first firing, one timer period after showing
  EXPECT_EQ(pauses[0].length, 500);
  EXPECT_EQ(pauses[0].noticeText, "Player1 ...");
  EXPECT_EQ(pauses[1].at, shown + 501);
  EXPECT_EQ(pauses[1].length, 500);
  EXPECT_EQ(pauses[1].noticeText, "Player1 ...KILLED");
  for (const Pause& p : pauses) {
    EXPECT_TRUE(p.noticeVisible);
    EXPECT_EQ(p.score2, 0);  // credited once the notice has closed
  }
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].at, shown + 1001);
  EXPECT_EQ(state().player2.score, 1);
  EXPECT_EQ(state().player1.score, 0);
  EXPECT_FALSE(notice().visible());
  EXPECT_FALSE(program().notice().timerRunning());
  EXPECT_EQ(notice().width(), 355);
  EXPECT_TRUE(gameWindow().active());
  EXPECT_NE(state().bloodMap[game::bloodIndex(1, 0)], 0);
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(KillNoticeTest, TicksRunNestedInTheModalNoticeUntilItsFirstPause) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  slowInput = true;
  slowWindows.cost = 12;  // a tick takes longer than the frame interval
  launch();
  watchNotice();
  startAt(100, "ARENA");
  player1StepsOnOwnMine(200);
  runUntil(3000);

  ASSERT_EQ(shows.size(), 1u);
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_GT(pauses[0].tickCount, shows[0].tickCount);   // nested ticks ran before the pause
  EXPECT_EQ(pauses[1].tickCount, pauses[0].tickCount);  // and none during the pauses
  EXPECT_EQ(closes[0].tickCount, pauses[0].tickCount);
  EXPECT_EQ(state().player2.score, 1);
}

TEST_F(KillNoticeTest, MineDeathWhileTheNoticeIsShownStillCountsAndTheTickGoesOn) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  slowInput = true;
  slowWindows.cost = 12;
  launch();
  watchNotice();
  startAt(100, "ARENA");
  // Player 1 runs out of energy one cell away from its own mine lying on its start cell: the
  // energy death's notice is still up when the next tick puts it back onto the mine.
  at(500, [&] {
    auto& p1 = state().player1;
    p1.x = p1.shownX = 23;
    p1.energy = -5;
    p1.mineX = p1.mineY = 0;
  });
  int presentsAfter = 0;
  at(2500, [&] { presentsAfter = gameWindow().recordingPresenter().presents; });
  runUntil(3000);

  EXPECT_TRUE(errors.shown.empty());
  EXPECT_EQ(state().player2.score, 2);  // the energy death and the mine death
  EXPECT_NE(state().bloodMap[game::bloodIndex(0, 0)], 0);
  EXPECT_EQ(state().player1.mineX, -1);
  ASSERT_EQ(shows.size(), 1u);  // shown once, then only its text replaced
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0].score2, 1);
  EXPECT_FALSE(notice().visible());
  EXPECT_GT(gameWindow().recordingPresenter().presents, presentsAfter);  // the match goes on
}

TEST_F(KillNoticeTest, WinnerHoldsTheProgramUntilEnterWhichEndsIt500msLater) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  watchNotice();
  startAt(100, "ARENA", "1");
  player1StepsOnOwnMine(200);
  for (int code : {27, int('A'), 32, 9}) events().keyEvent(2300, plat::KeyEvent{code});
  events().keyDown(4250, plat::Key::Return);
  runUntil(100000);

  ASSERT_EQ(shows.size(), 2u);  // the kill, then the winner
  const plat::Millis winnerShown = shows[1].at;
  EXPECT_EQ(state().player2.score, 1);
  std::vector<Pause> held;
  for (const Pause& p : pauses) {
    if (p.at >= winnerShown) held.push_back(p);
  }
  ASSERT_GE(held.size(), 3u);
  // One-second firings back to back, text unchanged, no tick in between.
  for (std::size_t i = 0; i + 1 < held.size(); ++i) {
    EXPECT_EQ(held[i].noticeText, "PLAYER 2 WON");
    EXPECT_EQ(held[i].tickCount, held[0].tickCount);
    EXPECT_EQ(held[i + 1].at, held[i].at + 500);
  }
  // The last pause is Enter's, taken as soon as the firing under way at 4250 was over.
  const Pause& enter = held.back();
  EXPECT_GE(enter.at, 4250);
  EXPECT_LT(enter.at, 4250 + 1000);
  EXPECT_EQ(clock.now(), enter.at + 500);
  EXPECT_FALSE(chooser().visible());
  EXPECT_EQ(chooser().closes(), 1);
  EXPECT_FALSE(program().gameWindow().display().canDraw());
  EXPECT_TRUE(notice().visible());
}

TEST_F(KillNoticeTest, KeysOnTheNoticeAndWhatTheyDo) {
  launch();
  struct Case {
    const char* text;
    int key;
    bool ends;
  };
  for (Case c : {Case{"Player2 ...", 13, false}, Case{"Player2 ...KILLED", 13, false},
                 Case{"PLAYER 1 WON", 27, false}, Case{"PLAYER 1 WON", 'A', false},
                 Case{"PLAYER 2 WON", 13, true}}) {
    auto& n = program().notice();
    n.showNotice(c.text);
    const plat::Millis before = clock.now();
    n.keyDown(plat::KeyEvent{c.key});
    EXPECT_EQ(chooser().visible(), !c.ends) << c.text << " key " << c.key;
    EXPECT_EQ(clock.now() - before, c.ends ? 500 : 0) << c.text << " key " << c.key;
    EXPECT_EQ(n.text(), c.text);
  }
}

TEST_F(KillNoticeTest, FiringActsOnTheTextItFinds) {
  launch();
  auto& n = program().notice();
  struct Case {
    const char* text;
    const char* after;
    bool closes;
  };
  for (Case c :
       {Case{"Player1 ...", "Player1 ...KILLED", true}, Case{"anything", "anythingKILLED", true},
        Case{"PLAYER 1 WON", "PLAYER 1 WON", false}, Case{"PLAYER 2 WON", "PLAYER 2 WON", false}}) {
    n.showNotice(c.text);
    ASSERT_TRUE(n.timerRunning());
    const plat::Millis before = clock.now();
    n.pauseTimerFired();
    EXPECT_EQ(clock.now() - before, 1000) << c.text;
    EXPECT_EQ(n.text(), c.after);
    EXPECT_EQ(notice().visible(), !c.closes) << c.text;
    EXPECT_EQ(n.timerRunning(), !c.closes) << c.text;
    if (!c.closes) notice().close();
  }
}

TEST_F(KillNoticeTest, ShowsRedBoldTextCutAtTheLabelsEdge) {
  launch();
  auto& n = program().notice();
  n.showNotice("Player2 ...KILLEDKILLED");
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
