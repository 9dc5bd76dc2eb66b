#pragma once
// The level chooser: the program's main window. It lists the levels found at start-up, takes
// the number of kills that wins, and hands a match over to the game window on Start. In a column
// on the right, Settings... and Replays... open their windows and a text tells the players'
// keys. Closing it, or Escape in it, ends the program.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/level_discovery.h"
#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/window.h"
#include "settings/settings.h"

namespace game {

inline const std::string ChooseALevel = "Choose a level";
inline const std::string LeastKillsText = "A match needs at least 1 kill to win.";
constexpr int ChooserHeight = 216;
// The Player 2 box's entries, in the order of settings::Opponent.
inline const std::string HumanOpponent = "Human";
inline const std::vector<std::string> OpponentTitles = {HumanOpponent, "Computer: Easy",
                                                        "Computer: Normal", "Computer: Hard"};
// The original's 292 pixels and the column on the right.
constexpr int ChooserWidth = 472;

// "Player 1: arrows; Keypad 0 laser, Keypad 1 mine, Keypad 2 teleport.", a line for each player.
std::string keysHint(const settings::Settings& s);

class LevelChooser {
 public:
  // Begins a match on a level with the kills that win; throws common::Error when it cannot.
  using StartLevel = std::function<void(const std::string& levelName, std::int16_t maxKills)>;

  // Creates the window hidden and lists the built-in levels, then the player's own (an own
  // level named as a built-in one is left out, with a note on stderr). A taller window leaves
  // room below the controls for a program's own (the network game's).
  LevelChooser(plat::WindowSystem& windows, plat::EventLoop& loop, StartLevel startLevel,
               const levels::LevelFolders& folders = {}, int height = ChooserHeight);

  plat::Window& window() { return *window_; }
  // The player's levels that built-in ones of their names hide.
  const std::vector<std::string>& hiddenLevels() const { return hidden_; }
  // Shows `level` in the level box as the list names it (upper case), as if the player had
  // picked it: Start is enabled. The editor's test of a level starts the game so.
  void preselectLevel(const std::string& level);
  // Reads the Max Kills box as Start does: throws common::Error for a target below 1.
  std::int16_t maxKills() const;
  // The keys the players have now.
  void showKeys(const settings::Settings& s) { keysLabel.text = keysHint(s); }
  // Who plays player 2, as the Player 2 box shows it.
  settings::Opponent opponent() const;
  void showOpponent(settings::Opponent opponent);
  // Called when the player picks another in the Player 2 box.
  std::function<void(settings::Opponent)> onOpponentChange;

  // The controls, in tab order; the window system and the tests change them as a user would.
  plat::ComboBox levelBox{{40, 32, 185, 21}, ChooseALevel, {}, {}};
  plat::Edit maxKillsBox{{40, 104, 89, 21}, "1"};
  plat::Button startButton{{40, 168, 185, 25}, "Start game", false, {}};
  plat::ScrollBar maxKillsScroller{{136, 104, 89, 25}, 0, 100, 100, true, {}};
  plat::Label maxKillsLabel{{40, 80, 70, 16}, "Max Kills :", true, 13};
  plat::Label opponentLabel{{40, 136, 62, 16}, "Player 2 :", true, 13};
  plat::ComboBox opponentBox{{104, 133, 121, 21}, HumanOpponent, OpponentTitles, {}, false};
  plat::Button settingsButton{{300, 32, 152, 25}, "Settings...", true, {}};
  plat::Button replaysButton{{300, 64, 152, 25}, "Replays...", true, {}};
  plat::Label keysLabel{{300, 104, 160, 104}, "", false, 13, true};
  plat::Form form;

 private:
  void listLevels(const levels::LevelFolders& folders);
  void levelTextChanged();
  void maxKillsScrolled();
  void opponentPicked();
  // Start: reads Max Kills (refusing a target below 1), then hands the level to the game window.
  void start();

  plat::EventLoop& loop_;
  StartLevel startLevel_;
  std::unique_ptr<plat::Window> window_;
  std::vector<std::string> hidden_;
};

}  // namespace game
