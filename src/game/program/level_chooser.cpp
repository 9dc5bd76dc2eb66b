#include "game/program/level_chooser.h"

#include <string>

#include "game/levels/integer_text.h"
#include "game/levels/level_discovery.h"
#include "platform/errors.h"

namespace game {
namespace {

plat::WindowSpec chooserSpec(int height) {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::Dialog;
  spec.caption = "V O R N A X";
  // Over the game's frame wherever the desktop shows it, at this place of an 800 x 600 screen.
  spec.x = 221;
  spec.y = 158;
  spec.overFrame = true;
  spec.width = 292;
  spec.height = height;
  spec.border = true;
  spec.topmost = true;
  spec.main = true;
  return spec;
}

}  // namespace

LevelChooser::LevelChooser(plat::WindowSystem& windows, plat::EventLoop& loop,
                           StartLevel startLevel, int height)
    : loop_(loop),
      startLevel_(std::move(startLevel)),
      window_(windows.createWindow(chooserSpec(height))) {
  form.controls = {&levelBox, &maxKillsBox, &startButton, &maxKillsScroller, &maxKillsLabel};
  window_->form = &form;
  levelBox.onChange = [this] { loop_.guarded([this] { levelTextChanged(); }); };
  maxKillsScroller.onChange = [this] { loop_.guarded([this] { maxKillsScrolled(); }); };
  startButton.onClick = [this] { loop_.guarded([this] { start(); }); };
  // A way out without a window manager's close button.
  window_->onCancel = [this] { window_->close(); };
  listLevels();
}

void LevelChooser::listLevels() {
  for (const std::string& level : discoverLevels(".")) levelBox.addItem(level);
}

void LevelChooser::preselectLevel(const std::string& level) {
  levelBox.userSetText(upperCased(level));
}

void LevelChooser::levelTextChanged() {
  if (levelBox.text != ChooseALevel) startButton.enabled = true;
}

void LevelChooser::maxKillsScrolled() {
  maxKillsBox.text = std::to_string(100 - maxKillsScroller.position);
}

std::int16_t LevelChooser::maxKills() const {
  const auto kills = std::int16_t(strToInt(maxKillsBox.text));
  // No kill, or a negative target, would end a match at once or never.
  if (kills < 1)
    throw plat::Error("'" + maxKillsBox.text + "' is not a valid number of kills.\n" +
                      LeastKillsText);
  return kills;
}

void LevelChooser::start() {
  startLevel_(levelBox.text, maxKills());
}

}  // namespace game
