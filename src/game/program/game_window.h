#pragma once
// The game window: the full-screen display, the input, the image sets, the music, the sounds and
// the timers that drive a match (the frame tick and the music keep-alive). Each frame of a local
// match runs a tick of the rules on the players' keys and shows it, unless the kill notice's
// clock holds the match.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/frame/floor_picture.h"
#include "game/frame/game_images.h"
#include "game/program/computer_seat.h"
#include "game/program/match_recording.h"
#include "game/program/match_sounds.h"
#include "game/rules/match_state.h"
#include "game/rules/notice_clock.h"
#include "game/rules/tick_outcome.h"
#include "levels/level.h"
#include "levels/level_discovery.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/sound_effects.h"
#include "platform/window.h"
#include "settings/settings.h"

namespace game {

inline const std::string BloodFolder = "objekt";
inline const std::string MusicFile = "../objekt/music0.wav";

constexpr plat::Millis FrameInterval = 10;
constexpr plat::Millis MusicKeepAliveInterval = 500;

// What the game window calls on the program's other windows.
struct GameWindowLinks {
  std::function<void()> showChooser;
  std::function<void()> hideChooser;
  // The chooser is the main window: closing it ends the program.
  std::function<void()> closeChooser;
  // The kill notice as the notice clock has it now; a clock that shows nothing hides it.
  std::function<void(const NoticeClock& notices)> showNotice;
};

class GameWindow {
 public:
  using Report = std::function<void(const std::string&)>;

  // Creates the window hidden and runs its start-up, which shows the chooser.
  GameWindow(plat::WindowSystem& windows, plat::EventLoop& loop, plat::Music& music,
             plat::SoundEffects& effects, MatchState& state, GameWindowLinks links, Report report);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Start: keeps the level and the kills that win, reads the level's picture and shows it, hides
  // the chooser and begins the match on the level's grid, read once the display is up. A picture
  // that cannot be read throws common::Error; the level and the kills are kept all the same and
  // the chooser stays up. A display or a grid that fails is reported and the chooser comes back
  // before any tick of the match has run.
  void startLevel(const std::string& levelName, std::int16_t maxKills);
  // The program's end: the frame tick stops and the display is let go.
  void shutDown();

  // A match whose ticks run elsewhere (the network duel): each frame calls `frame` instead of
  // the local tick, and Escape calls `escape`.
  struct Driver {
    std::function<void()> frame;
    std::function<void()> escape;
  };
  // Shows the arena over the level's picture and hands the frames to `driver` until endDriven().
  // A picture that is no bitmap throws common::Error and changes nothing; a display that fails
  // is reported, the chooser comes back and the answer is false.
  bool startDriven(const levels::Level& level, Driver driver);
  // Back to the chooser; the program's match state is the caller's to set.
  void endDriven();
  bool driven() const { return static_cast<bool>(driver_.frame); }
  // The time between two frames from now on (a driven match slows down a little while ahead).
  void setFrameInterval(plat::Millis interval);
  // What the players hold now (empty while the window is not the active one).
  ActionSet heldActions();
  // The frame of a tick that ran, drawn from the state it left and its outcome, with its
  // sounds; presentTick() then shows it.
  void drawTick(const MatchState& after, const TickOutcome& outcome);
  // The frame of a match as it stands, with no tick's doing in it and no sound.
  void drawStill(const MatchState& state);
  void presentTick();
  // Escape: back to the chooser (a driven match is the driver's to end).
  void escape();
  MatchSounds& sounds() { return sounds_; }
  const NoticeClock& notices() const { return notices_; }
  // Records every match from the next Start on; none by default.
  void setRecording(MatchRecording* recording) { recording_ = recording; }
  // Who plays player 2 in the matches started here: a person or the computer.
  ComputerSeat& seat() { return seat_; }
  // Where Start finds a level's files.
  void setLevelFolders(levels::LevelFolders folders) { levels_ = std::move(folders); }
  // The players' keys and controllers, the volumes and the screen from now on.
  void useSettings(const settings::Settings& s);
  // The Settings window's sliders, heard as they move: the music plays, an effect sounds; the
  // end of the preview silences both.
  void previewMusicVolume(int percent);
  void previewEffectsVolume(int percent);
  void endPreview();

  plat::Window& window() { return *window_; }
  plat::Display& display() { return display_; }
  const GameImages& images() const { return images_; }
  bool musicUsable() const { return musicUsable_; }
  bool musicTimerRunning() const { return loop_.timerEnabled(musicKeepAlive_); }

 private:
  void startUp();
  // Start's last steps. Each returns false when it failed, after the chooser came back and the
  // failure was reported.
  bool initializeDisplay();
  // Reads the level's grid whole (or nothing of it) into the match and gives the head-up display
  // its text style.
  bool loadPendingLevel();
  // The level's picture as the arena's background; throws common::Error when it is no bitmap.
  void showPicture(const levels::Level& level);
  void displayInitialized();
  void frameTick();
  // One tick of the local match on the players' keys, shown.
  void playTick();
  void keepMusicPlaying();
  void keyDown(const plat::KeyEvent& key);
  // Escape: back to the chooser, the match reset.
  void leaveMatch();
  // The window hidden, the display let go, the frame and music timers stopped.
  void closeArena();
  // Runs a music operation; the first failure is reported and turns the music off for good.
  void withMusic(const std::function<void()>& operation);

  // Declared in the order of construction: the display takes the window's presenter.
  plat::EventLoop& loop_;
  plat::Music& music_;
  MatchSounds sounds_;
  MatchState& state_;
  GameWindowLinks links_;
  Report report_;
  std::unique_ptr<plat::Window> window_;
  bool musicUsable_ = false;
  plat::TimerId musicKeepAlive_;
  GameImages images_;
  FloorPicture floor_;
  plat::Display display_;
  plat::Input input_;
  plat::FrameMode frameMode_;  // F11 and Alt+Enter switch it
  levels::LevelFolders levels_;
  levels::Level level_;  // the level of the match started last
  NoticeClock notices_;
  MatchRecording* recording_ = nullptr;
  ComputerSeat seat_{freshSeed};
  Driver driver_;
};

}  // namespace game
