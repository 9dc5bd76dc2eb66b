#include "game/program/kill_notice.h"

#include "game/rules/rules.h"

namespace game {
namespace {

plat::WindowSpec noticeSpec() {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::Painted;
  spec.width = 337;
  spec.height = 116;
  spec.centred = true;
  spec.overFrame = true;  // centred over the game, not on the desktop
  spec.border = false;
  spec.topmost = true;
  spec.background = plat::Black;
  return spec;
}

}  // namespace

KillNotice::KillNotice(plat::WindowSystem& windows, plat::EventLoop& loop,
                       std::function<void()> closeGameWindow)
    : loop_(loop),
      closeGameWindow_(std::move(closeGameWindow)),
      window_(windows.createWindow(noticeSpec())),
      pauseTimer_(loop.addTimer(
          PauseTimerInterval, [this] { pauseTimerFired(); }, false)) {
  window_->onShow = [this] { shown(); };
  window_->onClose = [this] { closed(); };
  window_->onKeyDown = [this](const plat::KeyEvent& key) { keyDown(key); };
  window_->onPaint = [this](plat::Canvas& canvas) { paint(canvas); };
}

void KillNotice::showNotice(const std::string& text) {
  held_ = false;
  label_.text = text;
  window_->show();
  window_->repaint();
}

void KillNotice::showNoticeModal(const std::string& text) {
  showNotice(text);
  loop_.runModal([this] { return !window_->visible(); });
}

void KillNotice::showHeld(const std::string& text) {
  if (text.empty()) {
    if (window_->visible()) window_->hide();
    return;
  }
  if (window_->visible() && held_ && label_.text == text) return;
  held_ = true;
  label_.text = text;
  loop_.setTimerEnabled(pauseTimer_, false);
  window_->show();
  window_->repaint();
}

void KillNotice::shown() {
  if (!held_) loop_.setTimerEnabled(pauseTimer_, true);
  window_->setWidth(label_.rect.w + 5);
}

void KillNotice::closed() {
  loop_.setTimerEnabled(pauseTimer_, false);
}

void KillNotice::keyDown(const plat::KeyEvent& key) {
  if (key.key != plat::KeyCode::Enter || !showsWinner()) return;
  if (onWinnerEnter) {
    onWinnerEnter();
    return;
  }
  loop_.sleep(NoticePause);
  closeGameWindow_();
}

void KillNotice::pauseTimerFired() {
  loop_.sleep(NoticePause);
  if (!showsWinner()) label_.text += KilledSuffix;
  window_->repaint();
  loop_.sleep(NoticePause);
  if (!showsWinner()) window_->close();
}

bool KillNotice::showsWinner() const {
  return label_.text == Player1WonText || label_.text == Player2WonText;
}

// Red bold text on black, cut at the label's right edge.
void KillNotice::paint(plat::Canvas& canvas) {
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  plat::Font& font = canvas.font();
  font.name = "Arial";
  font.pixelHeight = label_.pixelHeight;
  font.bold = label_.bold;
  font.color = plat::Red;
  const plat::Rect& r = label_.rect;
  canvas.textOut(r.x, r.y, label_.text);
  canvas.setPenColor(plat::Black);
  canvas.setBrushColor(plat::Black);
  canvas.rectangle(r.x + r.w, r.y, window_->width(), r.y + r.h);
  canvas.release();
}

}  // namespace game
