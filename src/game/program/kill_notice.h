#pragma once
// The kill notice: a small borderless window on top of the game, red text on black. It shows
// what the match's notice clock says (a death's text, "KILLED" appended from halfway, or the
// winner's) and hides when the clock shows nothing. Enter on a winner's text ends the program
// half a second later; Escape leaves the match as on the game window.
#include <functional>
#include <memory>
#include <string>

#include "game/rules/notice_clock.h"
#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/window.h"

namespace game {

constexpr plat::Millis NoticePause = 500;

class KillNotice {
 public:
  // `closeGameWindow` closes the game window, whose close ends the program; `escape` is the
  // game window's Escape.
  KillNotice(plat::WindowSystem& windows, plat::EventLoop& loop,
             std::function<void()> closeGameWindow, std::function<void()> escape);

  // Shows the window with the clock's notice, frontmost and active, or changes its text; a clock
  // that shows nothing hides it. Enter ends the match on a winner's notice only.
  void show(const NoticeClock& notices);
  // The same with a plain text, never a winner's; "" hides it.
  void show(const std::string& text);
  // Set by the network duel: Enter on a winner text runs this instead of ending the program.
  std::function<void()> onWinnerEnter;

  // Enter on a winner text: a pause, then the game window closes, which ends the program.
  void keyDown(const plat::KeyEvent& key);

  plat::Window& window() { return *window_; }
  const std::string& text() const { return label_.text; }

 private:
  void showText(const std::string& text, bool winner);
  void paint(plat::Canvas& canvas);

  plat::EventLoop& loop_;
  std::function<void()> closeGameWindow_;
  std::function<void()> escape_;
  std::unique_ptr<plat::Window> window_;
  plat::Label label_{{0, 32, 350, 55}, "KILL", true, 40};
  bool showsWinner_ = false;  // shown with a victory, as the tick's outcome told the clock
};

}  // namespace game
