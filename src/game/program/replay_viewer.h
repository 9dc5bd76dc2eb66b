#pragma once
// skarna --replay FILE: a recorded match shown full screen through the game's own frame code.
// The kill notices appear over the arena and hold the match by the game's own notice clock, in
// match time, without taking the viewer's keys. Space pauses, Up and Down double or
// halve the speed (0.25x to 8x), Left and Right jump 10 s back or ahead from snapshots taken
// in a first headless pass, Escape ends; a line over the arena's foot says so until H hides it.
// A thin bar below the arena shows where the match stands, its length and the speed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/floor_picture.h"
#include "game/frame/game_images.h"
#include "game/replay/replay_format.h"
#include "game/replay/resimulation.h"
#include "game/rules/notice_clock.h"
#include "levels/level_discovery.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/window.h"

namespace game {

constexpr std::uint64_t SnapshotPeriod = 500;  // ticks between two seek snapshots
constexpr std::uint64_t SeekTicks = 1000;      // 10 s of match time
constexpr double SlowestSpeed = 0.25, FastestSpeed = 8.0;
// The strip below the arena that the bar takes.
constexpr int BarTop = 576;
inline const std::string ViewerKeysText =
    "Space pause    Up, Down speed    Left, Right 10 s    H hides this line    Escape ends";

class ReplayViewer {
 public:
  using Report = std::function<void(const std::string&)>;

  // Runs the first pass, creates the window and shows the first frame's place, over the
  // picture of the replay's level as `levels` hold it. Keeps a reference to the replay.
  ReplayViewer(plat::WindowSystem& windows, plat::Clock& clock, const Replay& replay, Report report,
               const levels::LevelFolders& levels = {});
  ~ReplayViewer();
  ReplayViewer(const ReplayViewer&) = delete;
  ReplayViewer& operator=(const ReplayViewer&) = delete;

  // Until Escape or the window's close.
  void run();

  plat::EventLoop& loop() { return loop_; }
  plat::Window& window() { return *window_; }
  std::uint64_t tick() const { return run_.tick(); }
  std::uint64_t length() const { return length_; }
  double speed() const { return speed_; }
  bool paused() const { return paused_; }
  bool keysShown() const { return keysShown_; }
  std::string noticeText() const { return notices_.text(); }
  const MatchState& state() const { return run_.state(); }

 private:
  void firstPass();
  void frame();
  // One tick of match time: counted by the notice clock while it holds, else the replay's next
  // tick. False at the replay's end.
  bool matchTick();
  void keyDown(const plat::KeyEvent& key);
  void seek(std::int64_t target);
  // The game's frame of the last tick that ran, when one ran since the last present.
  void drawLastTick();
  void present();
  void drawNotice(plat::Canvas& canvas);
  void drawBar(plat::Canvas& canvas);
  void drawKeys(plat::Canvas& canvas);

  plat::EventLoop loop_;
  std::unique_ptr<plat::Window> window_;
  GameImages images_;
  FloorPicture floor_;
  plat::Display display_;
  Resimulation run_;
  std::vector<ResimulationSnapshot> snapshots_;
  std::uint64_t length_ = 0;
  ResimulationStatus outcome_ = ResimulationStatus::Running;
  double speed_ = 1.0;
  double budget_ = 0.0;
  bool paused_ = false;
  bool keysShown_ = true;
  NoticeClock notices_;
  bool ticked_ = false;  // a tick ran since the last frame was drawn
};

}  // namespace game
