#include "game/program/replay_viewer.h"

#include <algorithm>
#include <cstdio>

#include "common/error.h"
#include "game/frame/hud.h"
#include "game/frame/tick_frame.h"
#include "game/program/game_window.h"
#include "levels/level.h"
#include "platform/picture.h"

namespace game {
namespace {

plat::WindowSpec viewerSpec() {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::FullScreen;
  spec.caption = "skarna replay";
  spec.width = plat::ScreenWidth;
  spec.height = plat::ScreenHeight;
  spec.border = false;
  spec.background = plat::Black;
  spec.main = true;
  return spec;
}

// Match time as m:ss at 100 ticks a second.
std::string clockText(std::uint64_t ticks) {
  char text[32];
  const std::uint64_t seconds = ticks / 100;
  std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                static_cast<unsigned long long>(seconds % 60));
  return text;
}

std::string speedText(double speed) {
  char text[16];
  std::snprintf(text, sizeof text, "%gx", speed);
  return text;
}

// The kill notice's place and look: centred, 355 x 116, red bold text on black.
constexpr int NoticeWidth = 355, NoticeHeight = 116;
constexpr int NoticeLeft = (plat::ScreenWidth - NoticeWidth) / 2;
constexpr int NoticeTop = (plat::ScreenHeight - NoticeHeight) / 2;

constexpr int BarLeft = ArenaLeft, BarRight = 603;
constexpr plat::Color BarTrack = 0x505050, BarFill = 0xE0E0E0;

}  // namespace

ReplayViewer::ReplayViewer(plat::WindowSystem& windows, plat::Clock& clock, const Replay& replay,
                           Report report, const levels::LevelFolders& levels)
    : loop_(clock, windows.events()),
      window_(windows.createWindow(viewerSpec())),
      display_(window_->presenter()),
      run_(replay) {
  windows.setLoop(loop_);
  display_.presentFrom(loop_);
  loop_.setErrorHandler(report);
  firstPass();
  run_.onTick = [this](const TickOutcome& outcome) { notices_.told(outcome); };

  setUpStoredImages(images_);
  attachImages(display_, images_);
  fillBloodImages(images_.blood, BloodFolder, report);
  try {
    const levels::Level level = levels::readLevelPicture(levels, replay.header.levelName);
    images_.background.setPicture(BackgroundItem,
                                  plat::decodeBmp(level.picture.data(), level.picture.size()));
  } catch (const common::Error& e) {
    report(e.what());  // the match shows on black
  }
  window_->onKeyDown = [this](const plat::KeyEvent& key) { keyDown(key); };
  window_->setPosition(0, 0);
  window_->show();
  display_.initialize();
  applyHudTextStyle(display_.canvas());
  window_->setCursorHidden(true);
  loop_.setFrameTimer(
      FrameInterval, [this] { frame(); }, true);
}

ReplayViewer::~ReplayViewer() {
  loop_.setFrameTimerEnabled(false);
  if (display_.canDraw()) display_.finalize();
}

void ReplayViewer::run() {
  loop_.run();
}

void ReplayViewer::firstPass() {
  snapshots_.push_back(run_.snapshot());
  while (run_.step()) {
    if (run_.tick() >= snapshots_.back().tick + SnapshotPeriod)
      snapshots_.push_back(run_.snapshot());
  }
  length_ = run_.tick();
  outcome_ = run_.status();
  run_.restore(snapshots_.front());
}

void ReplayViewer::frame() {
  if (!paused_) {
    budget_ += speed_;
    while (budget_ >= 1.0) {
      budget_ -= 1.0;
      if (!matchTick()) {
        budget_ = 0.0;
        break;
      }
    }
  }
  drawLastTick();
  present();
}

bool ReplayViewer::matchTick() {
  // A winner's notice holds nothing here: whatever the file holds after it still plays.
  if (notices_.heldTicks > 0) {
    notices_.count();
    return true;
  }
  if (!run_.step()) return false;
  ticked_ = true;
  return true;
}

void ReplayViewer::drawLastTick() {
  if (!ticked_ || !display_.canDraw()) return;
  ticked_ = false;
  if (run_.lastOutcome()) drawTick(display_, images_, floor_, run_.state(), *run_.lastOutcome());
}

void ReplayViewer::keyDown(const plat::KeyEvent& key) {
  switch (key.key) {
    case plat::KeyCode::Escape:
      loop_.quit();
      break;
    case 32:  // Space
      paused_ = !paused_;
      break;
    case 38:  // Up
      speed_ = std::min(speed_ * 2.0, FastestSpeed);
      break;
    case 40:  // Down
      speed_ = std::max(speed_ / 2.0, SlowestSpeed);
      break;
    case 37:  // Left
      seek(std::int64_t(run_.tick()) - std::int64_t(SeekTicks));
      break;
    case 39:  // Right
      seek(std::int64_t(run_.tick()) + std::int64_t(SeekTicks));
      break;
    case 'H':
      keysShown_ = !keysShown_;
      break;
    default:
      break;
  }
  present();
}

void ReplayViewer::seek(std::int64_t target) {
  if (length_ == 0) return;
  const auto to = std::uint64_t(std::clamp<std::int64_t>(target, 1, std::int64_t(length_)));
  auto from =
      std::upper_bound(snapshots_.begin(), snapshots_.end(), to - 1,
                       [](std::uint64_t t, const ResimulationSnapshot& s) { return t < s.tick; });
  run_.restore(*std::prev(from));
  while (run_.tick() + 1 < to && run_.step()) {
  }
  notices_ = {};
  budget_ = 0.0;
  ticked_ = run_.step();  // the frame of the tick sought
  drawLastTick();
}

void ReplayViewer::present() {
  if (!display_.canDraw()) return;
  plat::Canvas& canvas = display_.canvas();
  const plat::Font hudFont = canvas.font();
  const plat::Color pen = canvas.penColor();
  if (!notices_.text().empty()) drawNotice(canvas);
  if (keysShown_) drawKeys(canvas);
  drawBar(canvas);
  canvas.font() = hudFont;
  canvas.setPenColor(pen);
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  canvas.release();
  display_.flip();
}

void ReplayViewer::drawNotice(plat::Canvas& canvas) {
  canvas.setPenColor(plat::Black);
  canvas.setBrushColor(plat::Black);
  canvas.rectangle(NoticeLeft, NoticeTop, NoticeLeft + NoticeWidth, NoticeTop + NoticeHeight);
  const std::string text = notices_.text();
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  plat::Font& font = canvas.font();
  font = plat::Font{};
  font.name = "Arial";
  font.pixelHeight = 40;
  font.bold = true;
  font.color = plat::Red;
  canvas.textOut(NoticeLeft, NoticeTop + 32, text);
}

// Over the foot of the arena, on black, so that it reads over any floor.
void ReplayViewer::drawKeys(plat::Canvas& canvas) {
  constexpr int height = 20;
  canvas.setPenColor(plat::Black);
  canvas.setBrushColor(plat::Black);
  canvas.rectangle(BarLeft, BarTop - height, BarLeft + ArenaColumns * CellSize, BarTop);
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  plat::Font& font = canvas.font();
  font = plat::Font{};
  font.name = "Arial";
  font.pixelHeight = 14;
  font.color = plat::White;
  canvas.textOut(BarLeft + 6, BarTop - height + 3, ViewerKeysText);
}

void ReplayViewer::drawBar(plat::Canvas& canvas) {
  canvas.setPenColor(plat::Black);
  canvas.setBrushColor(plat::Black);
  canvas.rectangle(0, BarTop, plat::ScreenWidth, plat::ScreenHeight);
  canvas.setPenColor(BarTrack);
  canvas.setBrushColor(BarTrack);
  canvas.rectangle(BarLeft, BarTop + 8, BarRight, BarTop + 14);
  const std::uint64_t at = run_.tick();
  const int filled = length_ == 0 ? 0 : int(std::uint64_t(BarRight - BarLeft) * at / length_);
  canvas.setPenColor(BarFill);
  canvas.setBrushColor(BarFill);
  canvas.rectangle(BarLeft, BarTop + 8, BarLeft + filled, BarTop + 14);

  std::string text = clockText(at) + " / " + clockText(length_) + "  " + speedText(speed_);
  if (paused_) text += "  paused";
  if (outcome_ == ResimulationStatus::Mismatch) text += "  (differs)";
  if (outcome_ == ResimulationStatus::Incomplete) text += "  (incomplete)";
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  plat::Font& font = canvas.font();
  font = plat::Font{};
  font.name = "Arial";
  font.pixelHeight = 14;
  font.color = plat::White;
  canvas.textOut(BarRight + 10, BarTop + 3, text);
}

}  // namespace game
