#include "game/program/game_window.h"

#include "game/frame/hud.h"
#include "game/program/game_keys.h"
#include "game/program/kill_notice.h"
#include "game/program/level_chooser.h"
#include "game/program/level_files.h"
#include "game/program/wall_grid.h"
#include "game/rules/tick.h"
#include "platform/errors.h"

namespace game {
namespace {

plat::WindowSpec gameSpec() {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::FullScreen;
  spec.width = plat::kScreenWidth;
  spec.height = plat::kScreenHeight;
  spec.border = false;
  spec.background = plat::kBlack;
  return spec;
}

}  // namespace

TForm1::TForm1(plat::WindowSystem& windows, plat::EventLoop& loop, plat::Music& music,
               MatchState& state, TForm3& chooser, Report report)
    : loop_(loop),
      music_(music),
      state_(state),
      chooser_(chooser),
      report_(std::move(report)),
      window_(windows.createWindow(gameSpec())),
      Timer2_(loop.addTimer(
          MusicInterval, [this] { Timer2Timer(); }, false)),
      Timer3_(loop.addTimer(
          LevelPollInterval, [this] { Timer3Timer(); }, false)),
      DXDraw1(window_->presenter()),
      DXInput1(windows.devices(), *window_, gameKeys()) {
  setUpStoredImages(images);
  attachImages(DXDraw1, images);
  DXDraw1.onInitialize = [this] { DXDraw1Initialize(); };
  loop.setFrameTimer(
      FrameInterval, [this] { dxTimer1Timer(); }, true);
  window_->onKeyDown = [this](const plat::KeyEvent& key) { FormKeyDown(key); };
  window_->onClose = [this] { FormClose(); };
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  // A blood picture that cannot be read is reported and leaves its splat empty; start-up goes
  // on, since the arena and the match values must be set up whatever happens.
  fillBloodImages(images.DXImageList4, BloodFolder, report_);
  ClearArena(state_);
  window_->setPosition(0, 0);
  chooser_.window().show();
  ResetMatch(state_);
  try {
    music_.open(MusicFile);
    musicUsable_ = true;
  } catch (const plat::Error& e) {
    report_(e.what());
  }
}

void TForm1::initializeDisplay() {
  // The grid poll runs only while a level waits for its grid: left running, it would wake the
  // program a thousand times a second for a flag test.
  if (state_.levelPending) loop_.setTimerEnabled(Timer3_, true);
  try {
    DXDraw1.initialize();
  } catch (const plat::Error& e) {
    report_(e.what());
    window_->hide();
    state_.levelPending = false;
    chooser_.window().show();
  }
}

void TForm1::DXDraw1Initialize() {
  loop_.setFrameTimerEnabled(true);
  loop_.setTimerEnabled(Timer2_, true);
  window_->setCursorHidden(true);
}

void TForm1::dxTimer1Timer() {
  game::dxTimer1Timer(state_, hooks_);
}

void TForm1::Timer2Timer() {
  withMusic([this] { music_.play(); });
}

void TForm1::Timer3Timer() {
  loop_.setTimerEnabled(Timer3_, false);
  if (!state_.levelPending) return;
  // A grid that fails is reported once; the match goes on with the cells read so far.
  try {
    readWallGrid(resolveFileName(state_.levelName + ".txt"), state_.wallMap);
  } catch (const plat::Error& e) {
    report_(e.what());
  }
  state_.levelPending = false;
  if (!DXDraw1.canDraw()) return;
  applyHudTextStyle(DXDraw1.canvas());
  DXDraw1.canvas().release();
}

void TForm1::FormKeyDown(const plat::KeyEvent& key) {
  if (key.key != 27) return;
  window_->hide();
  if (DXDraw1.canDraw()) DXDraw1.finalize();
  loop_.setFrameTimerEnabled(false);
  loop_.setTimerEnabled(Timer2_, false);
  ResetMatch(state_);
  withMusic([this] { music_.stop(); });
  chooser_.window().show();
}

void TForm1::FormClose() {
  chooser_.window().close();
}

void TForm1::FormDestroy() {
  loop_.setFrameTimerEnabled(false);
  if (DXDraw1.canDraw()) DXDraw1.finalize();
}

void TForm1::withMusic(const std::function<void()>& operation) {
  if (!musicUsable_) return;
  try {
    operation();
  } catch (const plat::Error& e) {
    musicUsable_ = false;
    report_(e.what());
  }
}

TForm1::Hooks::Hooks(TForm1& o) : FrameHooks(o.DXDraw1, o.images), owner(o) {}

plat::InputSet TForm1::Hooks::sampleInput() {
  return owner.DXInput1.update();
}

void TForm1::Hooks::showNotice(const std::string& text) {
  owner.Form2->showNotice(text);
}

void TForm1::Hooks::showNoticeModal(const std::string& text) {
  owner.Form2->showNoticeModal(text);
}

}  // namespace game
