#pragma once
// The game program as a whole: its three windows created in order (chooser, game window, kill
// notice), the Settings and Replays windows the chooser opens, the one event loop, and the life
// from start-up to the close of the chooser. It runs on whatever window system, clock, music,
// sound effects and error box it is given, so tests drive it on fakes and a virtual clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/program/game_window.h"
#include "game/program/kill_notice.h"
#include "game/program/level_chooser.h"
#include "game/program/match_recording.h"
#include "game/program/replay_list.h"
#include "game/program/replay_settings.h"
#include "game/program/settings_window.h"
#include "game/rules/match_state.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/event_loop.h"
#include "platform/music.h"
#include "platform/program_start.h"
#include "platform/sound_effects.h"
#include "platform/window.h"
#include "settings/settings_file.h"

namespace game {

// How a program is set up beyond its platform.
struct ProgramSetup {
  ReplaySettings replays;             // matches are recorded there; none when empty
  std::string preselectedLevel;       // the chooser starts on it (the level editor's test)
  int chooserHeight = ChooserHeight;  // the network game's is taller
  levels::LevelFolders levels;        // the built-in levels and the player's own
  settings::SettingsRead settings;    // as read at start, with what was wrong in the file
  std::string settingsFile;           // where OK in the Settings window keeps them; "": nowhere
  plat::ProgramStarter* starter = nullptr;  // starts the replay viewer; none: no replay opens
  // The chooser starts with this in its Player 2 box, whatever the settings say (--computer).
  std::optional<settings::Opponent> opponent;
  std::optional<std::int16_t> maxKills;  // the chooser's Max Kills to start with (--kills)
  // The computer opponent's seed for each match; none: fresh from the system.
  std::function<std::uint32_t()> computerSeeds;
};

class SkarnaProgram {
 public:
  // Program entry up to the event loop: the windows are created, the settings put in force and
  // the chooser is shown.
  SkarnaProgram(plat::WindowSystem& windows, plat::Clock& clock, plat::Music& music,
                plat::SoundEffects& effects, plat::ErrorBox& errors, ProgramSetup setup = {});
  ~SkarnaProgram();
  SkarnaProgram(const SkarnaProgram&) = delete;
  SkarnaProgram& operator=(const SkarnaProgram&) = delete;

  // Runs the event loop until the chooser closes, then lets the game window go.
  void run();

  // The Settings and Replays windows, as the chooser's buttons open them; each returns when its
  // window has closed.
  void openSettings();
  void openReplays();

  MatchState& state() { return state_; }
  const levels::LevelFolders& levels() const { return levels_; }
  plat::EventLoop& loop() { return loop_; }
  LevelChooser& chooser() { return *chooser_; }
  GameWindow& gameWindow() { return *gameWindow_; }
  KillNotice& notice() { return *notice_; }
  SettingsWindow& settingsWindow() { return *settingsWindow_; }
  ReplayList& replayList() { return *replayList_; }
  const settings::Settings& settings() const { return settings_; }
  // Null when matches are not recorded.
  MatchRecording* recording() { return recording_.get(); }

 private:
  void useSettings(const settings::Settings& s);
  // The Player 2 box: in force from the next Start, and kept in the settings file.
  void opponentChosen(settings::Opponent opponent);
  // While a window over the chooser is open, the chooser's buttons do nothing.
  void whileOverChooser(const std::function<void()>& run);

  plat::EventLoop loop_;
  MatchState state_;
  levels::LevelFolders levels_;
  settings::Settings settings_;
  std::vector<std::string> settingsProblems_;
  std::string settingsFile_;
  // The windows call each other through links made here; each exists before it is called.
  std::unique_ptr<LevelChooser> chooser_;
  std::unique_ptr<GameWindow> gameWindow_;
  std::unique_ptr<KillNotice> notice_;
  std::unique_ptr<SettingsWindow> settingsWindow_;
  std::unique_ptr<ReplayList> replayList_;
  std::unique_ptr<MatchRecording> recording_;
  bool shutDown_ = false;
};

}  // namespace game
