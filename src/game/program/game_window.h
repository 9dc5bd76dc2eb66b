#pragma once
// The game window: the full-screen display, the input, the image sets, the music and the three
// timers that drive a match (frame tick, music keep-alive, pending-level load).
#include <functional>
#include <memory>
#include <string>

#include "game/frame/frame_hooks.h"
#include "game/frame/game_images.h"
#include "game/rules/match_state.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/window.h"

namespace game {

class TForm2;
class TForm3;

inline const std::string BloodFolder = "objekt";
inline const std::string MusicFile = "../objekt/music0.wav";

constexpr plat::Millis FrameInterval = 10;
constexpr plat::Millis MusicInterval = 500;
constexpr plat::Millis LevelPollInterval = 1;

class TForm1 {
 public:
  using Report = std::function<void(const std::string&)>;

  // Creates the window hidden and runs FormCreate, which shows the chooser.
  TForm1(plat::WindowSystem& windows, plat::EventLoop& loop, plat::Music& music, MatchState& state,
         TForm3& chooser, Report report);
  ~TForm1();

  void FormCreate();
  // Start's last step: initialises the display; when it cannot, the error is reported and the
  // chooser comes back instead of a blank game window.
  void initializeDisplay();
  void DXDraw1Initialize();
  void dxTimer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void FormKeyDown(const plat::KeyEvent& key);
  void FormClose();
  void FormDestroy();

  plat::Window& window() { return *window_; }
  bool musicUsable() const { return musicUsable_; }
  bool musicTimerRunning() const { return loop_.timerEnabled(Timer2_); }

  // The kill notice, which the tick shows; set once it exists.
  TForm2* Form2 = nullptr;

 private:
  // The tick's drawing over this window's display, with its input and notice.
  struct Hooks final : FrameHooks {
    Hooks(TForm1& owner);
    plat::InputSet sampleInput() override;
    void showNotice(const std::string& text) override;
    void showNoticeModal(const std::string& text) override;
    TForm1& owner;
  };

  // Runs a music operation; the first failure is reported and turns the music off for good.
  void withMusic(const std::function<void()>& operation);

  // Declared in the order of construction: the display takes the window's presenter.
  plat::EventLoop& loop_;
  plat::Music& music_;
  MatchState& state_;
  TForm3& chooser_;
  Report report_;
  std::unique_ptr<plat::Window> window_;
  bool musicUsable_ = false;
  plat::TimerId Timer2_;
  plat::TimerId Timer3_;

 public:
  GameImages images;
  plat::Display DXDraw1;
  plat::Input DXInput1;

 private:
  Hooks hooks_{*this};
};

}  // namespace game
