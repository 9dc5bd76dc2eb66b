#pragma once
// The whole game program on the fake window system and a virtual clock, in a temporary folder
// laid out like an installed game folder (levels, objekt/krv1.bmp .. krv4.bmp).
//
// A test lays out the folder, launch()es the program, schedules what the players do at which
// virtual time (with checks as scheduled actions), then run()s it to the end of its script.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/program/skarna_program.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "platform/error_box.h"
#include "tests/support/fake_sound_effects.h"
#include "tests/support/fake_window_system.h"
#include "tests/support/temp_folder.h"

namespace testing_game {

using testing_support::TempFolder;
using testing_support::WorkingDirectory;

// The loop's clock: the virtual clock, with every pause recorded with what the program looked
// like when it began.
class RecordingClock final : public plat::Clock {
 public:
  explicit RecordingClock(plat::VirtualClock& inner) : inner_(inner) {}
  plat::Millis now() override { return inner_.now(); }
  void sleep(plat::Millis ms) override {
    if (onSleep) onSleep(ms);
    inner_.advance(ms);
  }
  std::function<void(plat::Millis)> onSleep;

 private:
  plat::VirtualClock& inner_;
};

// The fake window system, except that each input sample of an active window costs `cost` ms:
// a slow machine, on which a tick takes longer than the frame interval.
class SlowInputWindows final : public plat::WindowSystem, plat::InputDevices {
 public:
  SlowInputWindows(plat::FakeWindowSystem& inner, plat::VirtualClock& clock)
      : inner_(inner), clock_(clock) {}
  std::unique_ptr<plat::Window> createWindow(const plat::WindowSpec& spec) override {
    return inner_.createWindow(spec);
  }
  plat::EventSource& events() override { return inner_.events(); }
  plat::InputDevices& devices() override { return *this; }
  void setLoop(plat::EventLoop& loop) override { inner_.setLoop(loop); }
  void copyText(const std::string& text) override { inner_.copyText(text); }
  bool keyHeld(plat::Key key) override { return inner_.devices().keyHeld(key); }
  std::uint32_t keyPresses(plat::Key key, const plat::Window& window) override {
    return inner_.devices().keyPresses(key, window);
  }
  // Once per sample.
  plat::PadStates pads(const plat::Window& window) override {
    if (window.active()) clock_.advance(cost);
    return inner_.devices().pads(window);
  }
  plat::Millis cost = 0;

 private:
  plat::FakeWindowSystem& inner_;
  plat::VirtualClock& clock_;
};

// One pause of the loop's clock and the notice at its start.
struct Pause {
  plat::Millis at, length;
  std::string noticeText;
  bool noticeVisible;
  std::int32_t tickCount;
  std::int16_t score1, score2;
};

constexpr plat::Color BackgroundColour = plat::rgb(40, 120, 60);
constexpr plat::Color BloodColour = plat::rgb(200, 0, 0);

class ProgramTest : public testing::Test {
 protected:
  ProgramTest();
  ~ProgramTest() override;

  // A level pair: the picture (a plain 713 x 552 colour) and the grid text.
  void writeLevel(const std::string& picture, const std::string& grid, const std::string& gridText);
  static std::string freeGrid();  // 744 zeros
  void writeBlood();              // objekt/krv1.bmp .. krv4.bmp, plain blood colour
  // The program as `skarna` starts it, or as `skarna --level NAME` with a level given.
  void launch(const std::string& preselectedLevel = "");

  // Types the Max Kills text, picks the level and presses Start at t.
  void startAt(plat::Millis t, const std::string& level, const std::string& maxKills = "5");
  void at(plat::Millis t, std::function<void()> check) { events().at(t, std::move(check)); }
  // Runs the program until it ends by itself or the script's time `end` comes.
  void runUntil(plat::Millis end);

  // Player 1 lays its mine at t in front of it and steps onto it: it dies on its own mine.
  void player1StepsOnOwnMine(plat::Millis t);

  plat::ScriptedEvents& events() { return windows.script(); }
  game::SkarnaProgram& program() { return *program_; }
  game::MatchState& state() { return program_->state(); }
  plat::FakeWindow& chooser() { return fake(program_->chooser().window()); }
  plat::FakeWindow& gameWindow() { return fake(program_->gameWindow().window()); }
  plat::FakeWindow& notice() { return fake(program_->notice().window()); }
  static plat::FakeWindow& fake(plat::Window& w) { return static_cast<plat::FakeWindow&>(w); }
  // The last frame the game window presented, at a screen pixel.
  std::uint16_t framePixel(int x, int y) { return gameWindow().recordingPresenter().pixel(x, y); }

  TempFolder folder;
  plat::VirtualClock clock;
  plat::FakeWindowSystem windows{clock};
  SlowInputWindows slowWindows{windows, clock};
  RecordingClock loopClock{clock};
  plat::FakeMusic music{clock, 20000};
  plat::FakeSoundEffects effects{clock};
  plat::RecordingErrorBox errors;
  std::vector<Pause> pauses;
  bool slowInput = false;                      // launch on SlowInputWindows
  game::ReplaySettings replays;                // no recording unless a test gives a folder
  settings::SettingsRead settings;             // the defaults unless a test gives others
  std::string settingsFile;                    // none unless a test gives one
  plat::RecordingStarter starter;              // starts the replay viewer
  levels::LevelFolders levels;                 // the working folder's levels, and no own folder
  std::optional<settings::Opponent> opponent;  // the chooser's Player 2 as the settings say
  std::uint32_t computerSeed = 1;              // the computer opponent's seed in every match

 private:
  std::unique_ptr<WorkingDirectory> cwd_;
  std::unique_ptr<game::SkarnaProgram> program_;
};

}  // namespace testing_game
