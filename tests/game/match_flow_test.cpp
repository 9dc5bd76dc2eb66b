// A match's life: energies before it, Escape back to the chooser, the music around it.
#include <gtest/gtest.h>

#include "tests/game/program_fixture.h"

namespace testing_game {
namespace {

TEST_F(ProgramTest, EnergiesClimbWhileTheChooserIsOpen) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  at(5000, [&] {
    EXPECT_GT(state().player1.energy, 100);
    EXPECT_LT(state().player1.energy, 300);
    EXPECT_EQ(gameWindow().recordingPresenter().presents, 0);  // nothing drawn meanwhile
  });
  startAt(10050, "ARENA");
  at(10050, [&] {
    EXPECT_EQ(state().player1.energy, 300);
    EXPECT_EQ(state().player2.energy, 300);
  });
  runUntil(10051);
}

struct EscapeCase {
  const char* name;
  plat::KeyEvent key;
};

class EscapeTest : public ProgramTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, ReturnsToTheChooserAndTheNextMatchStartsAfresh) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  writeLevel("other.bmp", "other.txt", freeGrid());
  launch();
  startAt(100, "ARENA");
  player1StepsOnOwnMine(200);  // leaves blood on cell (1, 0)
  events().keyEvent(3000, GetParam().key);
  plat::Millis musicAtEscape = 0;
  at(3001, [&] {
    EXPECT_FALSE(gameWindow().visible());
    EXPECT_TRUE(chooser().visible() && chooser().active());
    EXPECT_FALSE(program().gameWindow().display().canDraw());
    EXPECT_FALSE(program().loop().frameTimerEnabled());
    EXPECT_FALSE(program().gameWindow().musicTimerRunning());
    EXPECT_FALSE(music.playing());
    musicAtEscape = music.position();
    EXPECT_GT(musicAtEscape, 0);
    EXPECT_EQ(state().player2.score, 0);
    EXPECT_EQ(state().player1.energy, 100);
    EXPECT_EQ(state().player1.mineX, -1);
    EXPECT_FLOAT_EQ(state().arrowPhase, 0.1f);
    EXPECT_EQ(state().levelName, "ARENA");
  });
  at(4000, [&] {
    EXPECT_EQ(state().player1.energy, 100);  // no refill while the chooser shows
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(music.position(), musicAtEscape);
  });
  startAt(5000, "OTHER");
  at(5000, [&] { EXPECT_EQ(state().player1.energy, 100); });
  at(5400, [&] {
    EXPECT_NE(state().bloodMap[game::bloodIndex(1, 0)], 0);
    EXPECT_EQ(framePixel(43 + 23 + 11, 24 + 11), plat::to565(BloodColour));
    EXPECT_FALSE(music.playing());  // 500 ms after the display came up
  });
  at(5501, [&] {
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(music.position(), musicAtEscape + 1);  // on from where Escape stopped it
  });
  runUntil(5502);
  EXPECT_TRUE(errors.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, EscapeTest,
                         testing::Values(EscapeCase{"Plain", {27}},
                                         EscapeCase{"Shift", {27, true, false, false}},
                                         EscapeCase{"CtrlAlt", {27, false, true, true}},
                                         EscapeCase{"AllModifiers", {27, true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, OtherKeysOnTheGameWindowDoNothing) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  startAt(100, "ARENA");
  for (int code : {13, 9, int('A'), 32, 0}) events().keyEvent(200, plat::KeyEvent{code});
  at(300, [&] {
    EXPECT_TRUE(gameWindow().visible());
    EXPECT_TRUE(program().loop().frameTimerEnabled());
  });
  runUntil(301);
}

TEST_F(ProgramTest, MusicLoopsDuringAMatchAndIsSilentAtTheChooser) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  music.length = 3000;
  launch();
  startAt(100, "ARENA");
  // Sampled every 10 ms: never silent for longer than the keep-alive's interval once started.
  plat::Millis silentSince = -1, longestSilence = 0;
  for (plat::Millis t = 600; t < 12000; t += 10) {
    at(t, [&] {
      if (music.playing()) {
        silentSince = -1;
      } else {
        if (silentSince < 0) silentSince = clock.now();
        longestSilence = std::max(longestSilence, clock.now() - silentSince);
      }
    });
  }
  at(599, [&] { EXPECT_FALSE(music.playing()); });
  events().press(12000, plat::Key::Escape);
  for (plat::Millis t : {12001, 13000, 15000}) {
    at(t, [&] { EXPECT_FALSE(music.playing()); });
  }
  runUntil(15001);
  EXPECT_LE(longestSilence, 500);
  EXPECT_GE(music.rewinds, 3);
}

TEST_F(ProgramTest, ClosingTheGameWindowEndsTheProgram) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  startAt(100, "ARENA");
  events().closeRequest(500, gameWindow());
  runUntil(100000);
  EXPECT_EQ(clock.now(), 500);
  EXPECT_FALSE(chooser().visible());
  EXPECT_FALSE(program().gameWindow().display().canDraw());
  EXPECT_FALSE(program().loop().frameTimerEnabled());
}

TEST_F(ProgramTest, DisplayThatCannotStartBringsTheChooserBack) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  gameWindow().recordingPresenter().failOpen = true;
  startAt(100, "ARENA");
  at(200, [&] {
    EXPECT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(chooser().visible() && chooser().active());
    EXPECT_FALSE(gameWindow().visible());
    EXPECT_FALSE(state().levelPending);
    EXPECT_FALSE(program().gameWindow().musicTimerRunning());
  });
  runUntil(201);
}

// A press whose key-down and key-up come in one batch, between two ticks, still plays; presses
// made on the chooser meanwhile never reach the match.
TEST_F(ProgramTest, ShortPressesPlayAndPressesOnTheChooserDoNot) {
  writeLevel("arena.bmp", "arena.txt", freeGrid());
  launch();
  events().press(50, plat::Key::Up, 0);  // on the chooser, before the first match
  startAt(100, "ARENA");
  events().press(205, plat::Key::Keypad1, 0);  // lays player 1's mine, facing right
  at(215, [&] {
    EXPECT_EQ(state().player1.mineX, 23);
    EXPECT_EQ(state().player1.facing, game::FacingRight);
  });
  events().keyEvent(300, {plat::KeyCode::Escape});
  events().press(350, plat::Key::Up, 0);  // on the chooser again
  events().press(360, plat::Key::S, 0);
  startAt(400, "ARENA");
  at(450, [&] {
    EXPECT_EQ(state().player1.facing, game::FacingRight);
    EXPECT_EQ(state().player2.facing, game::FacingRight);
  });
  runUntil(451);
  EXPECT_TRUE(errors.shown.empty());
}

}  // namespace
}  // namespace testing_game
