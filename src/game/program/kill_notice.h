#pragma once
// The kill notice: a small borderless window on top of the game, red text on black. A kill
// text gets "KILLED" appended half a second after the first firing of its timer and the window
// closes half a second later; a winner text stays until Enter, which ends the program. Its
// pauses hold the program's only thread, which is what freezes the game after a death.
#include <functional>
#include <memory>
#include <string>

#include "game/rules/rules.h"
#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/window.h"

namespace game {

constexpr plat::Millis NoticePause = 500;
constexpr plat::Millis PauseTimerInterval = 1;

class KillNotice {
 public:
  // `closeGameWindow` closes the game window, whose close ends the program.
  KillNotice(plat::WindowSystem& windows, plat::EventLoop& loop,
             std::function<void()> closeGameWindow);

  // Sets the text and shows the window, frontmost and active; returns at once.
  void showNotice(const std::string& text);
  // Sets the text, shows the window and runs the event loop until it has closed. On a notice
  // already shown it replaces the text and waits all the same, so the caller always goes on.
  void showNoticeModal(const std::string& text);
  // The network duel's notice: the match times it, so the window has no pauses of its own. The
  // text is shown (or changed) at once; "" hides the window.
  void showHeld(const std::string& text);
  // Set by the network duel: Enter on a winner text runs this instead of ending the program.
  std::function<void()> onWinnerEnter;

  // Enter on a winner text: a pause, then the game window closes, which ends the program.
  void keyDown(const plat::KeyEvent& key);
  // Each firing of the pause timer: a pause, "KILLED" after a kill text, a pause, and a kill
  // text's notice closes.
  void pauseTimerFired();

  plat::Window& window() { return *window_; }
  const std::string& text() const { return label_.text; }
  bool timerRunning() const { return loop_.timerEnabled(pauseTimer_); }

 private:
  void shown();
  void closed();
  bool showsWinner() const;
  void paint(plat::Canvas& canvas);

  plat::EventLoop& loop_;
  std::function<void()> closeGameWindow_;
  std::unique_ptr<plat::Window> window_;
  plat::TimerId pauseTimer_;
  plat::Label label_{{0, 32, 350, 55}, "KILL", true, 40};
  bool held_ = false;  // shown by showHeld: no pause timer
};

}  // namespace game
