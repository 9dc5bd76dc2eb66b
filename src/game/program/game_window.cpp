#include "game/program/game_window.h"

#include "common/error.h"
#include "game/frame/hud.h"
#include "game/frame/tick_frame.h"
#include "game/program/game_controls.h"
#include "game/rules/level_walls.h"
#include "game/rules/rules.h"
#include "game/rules/tick.h"
#include "platform/picture.h"

namespace game {
namespace {

plat::WindowSpec gameSpec() {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::FullScreen;
  spec.caption = "skarna";
  spec.width = plat::ScreenWidth;
  spec.height = plat::ScreenHeight;
  spec.border = false;
  spec.background = plat::Black;
  return spec;
}

}  // namespace

GameWindow::GameWindow(plat::WindowSystem& windows, plat::EventLoop& loop, plat::Music& music,
                       plat::SoundEffects& effects, MatchState& state, GameWindowLinks links,
                       Report report)
    : loop_(loop),
      music_(music),
      sounds_(effects),
      state_(state),
      links_(std::move(links)),
      report_(std::move(report)),
      window_(windows.createWindow(gameSpec())),
      musicKeepAlive_(loop.addTimer(
          MusicKeepAliveInterval, [this] { keepMusicPlaying(); }, false)),
      display_(window_->presenter()),
      input_(windows.devices(), *window_, gameKeyTable({}), gamePadTable({})) {
  setUpStoredImages(images_);
  attachImages(display_, images_);
  display_.presentFrom(loop);
  display_.onInitialize = [this] { displayInitialized(); };
  loop.setFrameTimer(
      FrameInterval, [this] { frameTick(); }, true);
  window_->onKeyDown = [this](const plat::KeyEvent& key) { keyDown(key); };
  window_->onClose = [this] { links_.closeChooser(); };
  startUp();
}

GameWindow::~GameWindow() = default;

void GameWindow::startUp() {
  // A blood picture that cannot be read is reported and leaves its splat empty; start-up goes
  // on, since the arena and the match values must be set up whatever happens.
  fillBloodImages(images_.blood, BloodFolder, report_);
  sounds_.load(SoundFolder, report_);
  clearArena(state_);
  window_->setPosition(0, 0);
  links_.showChooser();
  resetMatch(state_);
  try {
    music_.open(MusicFile);
    musicUsable_ = true;
  } catch (const common::Error& e) {
    report_(e.what());
  }
}

void GameWindow::startLevel(const std::string& levelName, std::int16_t maxKills) {
  notices_ = {};
  state_.maxKills = maxKills;
  state_.levelName = levelName;
  levels::Level level = levels::readLevelPicture(levels_, levelName);
  showPicture(level);
  level_ = std::move(level);
  state_.levelPending = true;
  seat_.matchStarted();
  sounds_.matchStarted();
  links_.hideChooser();
  window_->show();
  window_->repaint();
  // The grid is read here, not by a later poll: no tick of the match ever runs on another
  // level's walls.
  if (initializeDisplay() && loadPendingLevel() && recording_)
    recording_->matchStarted(state_, level_.hash);
}

bool GameWindow::initializeDisplay() {
  try {
    display_.initialize();
    return true;
  } catch (const common::Error& e) {
    state_.levelPending = false;
    window_->hide();
    sounds_.silence();
    links_.showChooser();
    report_(e.what());
    return false;
  }
}

bool GameWindow::loadPendingLevel() {
  state_.levelPending = false;
  try {
    levels::readLevelGrid(level_);
  } catch (const common::Error& e) {
    leaveMatch();
    report_(e.what());
    return false;
  }
  placeLevelWalls(state_.wallMap, level_.grid);
  applyHudTextStyle(display_.canvas());
  display_.canvas().release();
  return true;
}

void GameWindow::displayInitialized() {
  loop_.setFrameTimerEnabled(true);
  loop_.setTimerEnabled(musicKeepAlive_, true);
  window_->setCursorHidden(true);
}

void GameWindow::showPicture(const levels::Level& level) {
  images_.background.setPicture(BackgroundItem,
                                plat::decodeBmp(level.picture.data(), level.picture.size()));
}

bool GameWindow::startDriven(const levels::Level& level, Driver driver) {
  showPicture(level);
  driver_ = std::move(driver);
  sounds_.matchStarted();
  links_.hideChooser();
  window_->show();
  window_->repaint();
  if (!initializeDisplay()) {
    driver_ = {};
    return false;
  }
  applyHudTextStyle(display_.canvas());
  display_.canvas().release();
  return true;
}

void GameWindow::endDriven() {
  driver_ = {};
  closeArena();
  setFrameInterval(FrameInterval);
  withMusic([this] { music_.stop(); });
  sounds_.silence();
  links_.showChooser();
}

void GameWindow::useSettings(const settings::Settings& s) {
  input_.rebind(gameKeyTable(s), gamePadTable(s));
  music_.setVolume(s.musicVolume);
  sounds_.setVolume(s.effectsVolume);
  frameMode_ = s.screen;
  window_->setFrameMode(frameMode_);
}

void GameWindow::previewMusicVolume(int percent) {
  music_.setVolume(percent);
  withMusic([this] { music_.play(); });
}

void GameWindow::previewEffectsVolume(int percent) {
  sounds_.setVolume(percent);
  sounds_.sample();
}

void GameWindow::endPreview() {
  withMusic([this] { music_.stop(); });
  sounds_.silence();
}

void GameWindow::setFrameInterval(plat::Millis interval) {
  loop_.setFrameTimer(
      interval, [this] { frameTick(); }, loop_.frameTimerEnabled());
}

ActionSet GameWindow::heldActions() {
  return actionsOf(input_.update());
}

void GameWindow::frameTick() {
  if (driver_.frame) {
    driver_.frame();
    return;
  }
  // The notice holds the match: this frame runs no tick, as the notice's pauses once held the
  // whole program.
  if (notices_.holds()) {
    notices_.count();
    links_.showNotice(notices_);
    return;
  }
  if (recording_) recording_->tickStarting(state_);
  if (!display_.canDraw()) {
    if (recording_) recording_->tickUndrawn();
    refillEnergy(state_);
    return;
  }
  playTick();
}

void GameWindow::playTick() {
  const ActionSet input = seat_.input(heldActions(), state_);
  if (recording_) recording_->tickDrawn(input);
  const TickOutcome outcome = runTick(state_, input);
  drawTick(state_, outcome);
  presentTick();
  notices_.told(outcome);
  links_.showNotice(notices_);
  if (recording_) recording_->tickEnded(outcome);
}

void GameWindow::drawTick(const MatchState& after, const TickOutcome& outcome) {
  sounds_.tickStarted();
  game::drawTick(display_, images_, floor_, after, outcome);
  forEachEvent(outcome, [this](MatchEvent event, int) { sounds_.heard(event); });
}

void GameWindow::drawStill(const MatchState& state) {
  game::drawTick(display_, images_, floor_, state, stillOutcome(state));
}

void GameWindow::presentTick() {
  display_.flip();
  sounds_.tickEnded();
}

void GameWindow::keepMusicPlaying() {
  withMusic([this] { music_.play(); });
}

void GameWindow::keyDown(const plat::KeyEvent& key) {
  if (plat::switchesFrameMode(key)) {
    frameMode_.fullScreen = !frameMode_.fullScreen;
    window_->setFrameMode(frameMode_);
    return;
  }
  if (key.key == plat::KeyCode::Escape) escape();
}

void GameWindow::escape() {
  if (!window_->visible()) return;
  if (driver_.escape)
    driver_.escape();
  else if (!driven())
    leaveMatch();
}

void GameWindow::closeArena() {
  window_->hide();
  if (display_.canDraw()) display_.finalize();
  loop_.setFrameTimerEnabled(false);
  loop_.setTimerEnabled(musicKeepAlive_, false);
}

void GameWindow::leaveMatch() {
  closeArena();
  if (recording_) recording_->matchEnded(state_, MatchEnding::Escape);
  resetMatch(state_);
  notices_ = {};
  links_.showNotice(notices_);
  withMusic([this] { music_.stop(); });
  sounds_.silence();
  links_.showChooser();
}

void GameWindow::shutDown() {
  loop_.setFrameTimerEnabled(false);
  if (recording_ && !driven()) recording_->matchEnded(state_, MatchEnding::ProgramEnd);
  if (display_.canDraw()) display_.finalize();
}

void GameWindow::withMusic(const std::function<void()>& operation) {
  if (!musicUsable_) return;
  try {
    operation();
  } catch (const common::Error& e) {
    musicUsable_ = false;
    report_(e.what());
  }
}

}  // namespace game
