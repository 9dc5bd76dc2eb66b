#pragma once
// The level chooser: the program's main window. It lists the levels found at start-up, takes
// the number of kills that wins, and hands a match over to the game window on Start.
#include <memory>
#include <string>

#include "game/rules/match_state.h"
#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/window.h"

namespace game {

class TForm1;

inline const std::string ChooseALevel = "Choose a level";

class TForm3 {
 public:
  // Creates the window hidden and lists the levels of the working directory.
  TForm3(plat::WindowSystem& windows, plat::EventLoop& loop, MatchState& state);

  void FormCreate();
  void ComboBox1Change();
  void ScrollBar1Change();
  // Start: reads Max Kills, loads the level's picture, hands the match to the game window.
  void Button1Click();

  plat::Window& window() { return *window_; }

  // The game window, which Start shows; set once it exists.
  TForm1* Form1 = nullptr;

  plat::ComboBox ComboBox1{{40, 32, 185, 21}, ChooseALevel, {}, {}};
  plat::Edit Edit1{{40, 104, 89, 21}, "1"};
  plat::Button Button1{{40, 168, 185, 25}, "Start game", false, {}};
  plat::ScrollBar ScrollBar1{{136, 104, 89, 25}, 0, 100, 100, true, {}};
  plat::Label Label1{{40, 80, 70, 16}, "Max Kills :", true, 13};
  plat::Form form;

 private:
  plat::EventLoop& loop_;
  MatchState& state_;
  std::unique_ptr<plat::Window> window_;
};

}  // namespace game
