#include "game/program/level_chooser.h"

#include <cstdio>
#include <string>

#include "common/error.h"
#include "levels/integer_text.h"
#include "levels/level_discovery.h"
#include "platform/key_names.h"

namespace game {
namespace {

using settings::PlayerAction;

std::string movesOf(const settings::PlayerControls& p) {
  if (p.key(PlayerAction::Up) == plat::Key::Up && p.key(PlayerAction::Down) == plat::Key::Down &&
      p.key(PlayerAction::Left) == plat::Key::Left &&
      p.key(PlayerAction::Right) == plat::Key::Right)
    return "arrows";
  std::string moves;
  for (PlayerAction a :
       {PlayerAction::Up, PlayerAction::Left, PlayerAction::Down, PlayerAction::Right}) {
    if (!moves.empty()) moves += ' ';
    moves += plat::keyName(p.key(a));
  }
  return moves;
}

plat::WindowSpec chooserSpec(int height) {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::Dialog;
  spec.caption = "V O R N A X";
  // Over the game's frame wherever the desktop shows it, at this place of an 800 x 600 screen.
  spec.x = 221;
  spec.y = 158;
  spec.overFrame = true;
  spec.width = ChooserWidth;
  spec.height = height;
  spec.border = true;
  spec.topmost = true;
  spec.main = true;
  return spec;
}

}  // namespace

LevelChooser::LevelChooser(plat::WindowSystem& windows, plat::EventLoop& loop,
                           StartLevel startLevel, const levels::LevelFolders& folders, int height)
    : loop_(loop),
      startLevel_(std::move(startLevel)),
      window_(windows.createWindow(chooserSpec(height))) {
  // The Player 2 box last: the keys that reached each control before reach it still.
  form.controls = {&levelBox,      &maxKillsBox,    &startButton,   &maxKillsScroller,
                   &maxKillsLabel, &settingsButton, &replaysButton, &keysLabel,
                   &opponentBox,   &opponentLabel};
  window_->form = &form;
  levelBox.onChange = [this] { loop_.guarded([this] { levelTextChanged(); }); };
  maxKillsScroller.onChange = [this] { loop_.guarded([this] { maxKillsScrolled(); }); };
  startButton.onClick = [this] { loop_.guarded([this] { start(); }); };
  opponentBox.onChange = [this] { loop_.guarded([this] { opponentPicked(); }); };
  // A way out without a window manager's close button.
  window_->onCancel = [this] { window_->close(); };
  listLevels(folders);
  showKeys({});
}

std::string keysHint(const settings::Settings& s) {
  std::string hint;
  for (int p = 0; p < settings::PlayerCount; ++p) {
    const settings::PlayerControls& player = s.players[std::size_t(p)];
    if (p) hint += '\n';
    hint += "Player " + std::to_string(p + 1) + ": ";
    if (p == 1 && s.opponent != settings::Opponent::Human) {
      hint += "the computer; these keys play player 1 too: ";
    }
    hint += movesOf(player);
    hint += "; " + plat::keyName(player.key(PlayerAction::Laser)) + " laser, ";
    hint += plat::keyName(player.key(PlayerAction::Mine)) + " mine, ";
    hint += plat::keyName(player.key(PlayerAction::Teleport)) + " teleport.";
  }
  return hint;
}

// The built-in levels in name order, then the player's own in theirs.
void LevelChooser::listLevels(const levels::LevelFolders& folders) {
  const levels::FoundLevels found = levels::findLevels(folders);
  for (const std::string& level : found.builtIn) levelBox.addItem(level);
  plat::ComboBox own;  // sorted as the box sorts, but kept after the built-in levels
  for (const std::string& level : found.own) own.addItem(level);
  levelBox.items.insert(levelBox.items.end(), own.items.begin(), own.items.end());
  hidden_ = found.hidden;
  for (const std::string& level : hidden_)
    std::fprintf(stderr, "skarna: %s in %s is left out: a built-in level has its name.\n",
                 level.c_str(), folders.own.c_str());
}

void LevelChooser::preselectLevel(const std::string& level) {
  levelBox.userSetText(levels::upperCased(level));
}

void LevelChooser::levelTextChanged() {
  if (levelBox.text != ChooseALevel) startButton.enabled = true;
}

settings::Opponent LevelChooser::opponent() const {
  for (std::size_t i = 0; i < OpponentTitles.size(); ++i)
    if (opponentBox.text == OpponentTitles[i]) return settings::Opponent(i);
  return settings::Opponent::Human;
}

void LevelChooser::showOpponent(settings::Opponent opponent) {
  opponentBox.text = OpponentTitles[std::size_t(opponent)];
}

void LevelChooser::opponentPicked() {
  if (onOpponentChange) onOpponentChange(opponent());
}

void LevelChooser::maxKillsScrolled() {
  maxKillsBox.text = std::to_string(100 - maxKillsScroller.position);
}

std::int16_t LevelChooser::maxKills() const {
  const auto kills = std::int16_t(levels::strToInt(maxKillsBox.text));
  // No kill, or a negative target, would end a match at once or never.
  if (kills < 1)
    throw common::Error("'" + maxKillsBox.text + "' is not a valid number of kills.\n" +
                        LeastKillsText);
  return kills;
}

void LevelChooser::start() {
  startLevel_(levelBox.text, maxKills());
}

}  // namespace game
