#pragma once
// The game program as a whole: its three windows created in order (chooser, game window, kill
// notice), the one event loop, and the life from start-up to the close of the chooser. It runs
// on whatever window system, clock, music, sound effects and error box it is given, so tests
// drive it on fakes and a virtual clock.
#include <memory>
#include <string>

#include "game/program/game_window.h"
#include "game/program/kill_notice.h"
#include "game/program/level_chooser.h"
#include "game/program/match_recording.h"
#include "game/program/replay_settings.h"
#include "game/rules/match_state.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/event_loop.h"
#include "platform/music.h"
#include "platform/sound_effects.h"
#include "platform/window.h"

namespace game {

class SkarnaProgram {
 public:
  // Program entry up to the event loop: the windows are created and the chooser is shown, on
  // `preselectedLevel` when one is given (LevelChooser::preselectLevel). Matches are recorded
  // into the replay folder when one is given. The network game asks for a taller chooser.
  SkarnaProgram(plat::WindowSystem& windows, plat::Clock& clock, plat::Music& music,
                plat::SoundEffects& effects, plat::ErrorBox& errors, ReplaySettings replays = {},
                const std::string& preselectedLevel = "", int chooserHeight = ChooserHeight);
  ~SkarnaProgram();
  SkarnaProgram(const SkarnaProgram&) = delete;
  SkarnaProgram& operator=(const SkarnaProgram&) = delete;

  // Runs the event loop until the chooser closes, then lets the game window go.
  void run();

  MatchState& state() { return state_; }
  plat::EventLoop& loop() { return loop_; }
  LevelChooser& chooser() { return *chooser_; }
  GameWindow& gameWindow() { return *gameWindow_; }
  KillNotice& notice() { return *notice_; }
  // Null when matches are not recorded.
  MatchRecording* recording() { return recording_.get(); }

 private:
  plat::EventLoop loop_;
  MatchState state_;
  // The windows call each other through links made here; each exists before it is called.
  std::unique_ptr<LevelChooser> chooser_;
  std::unique_ptr<GameWindow> gameWindow_;
  std::unique_ptr<KillNotice> notice_;
  std::unique_ptr<MatchRecording> recording_;
  bool shutDown_ = false;
};

}  // namespace game
