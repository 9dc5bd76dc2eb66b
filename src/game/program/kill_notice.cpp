#include "game/program/kill_notice.h"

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
                       std::function<void()> closeGameWindow, std::function<void()> escape)
    : loop_(loop),
      closeGameWindow_(std::move(closeGameWindow)),
      escape_(std::move(escape)),
      window_(windows.createWindow(noticeSpec())) {
  window_->onShow = [this] { window_->setWidth(label_.rect.w + 5); };
  window_->onKeyDown = [this](const plat::KeyEvent& key) { keyDown(key); };
  window_->onPaint = [this](plat::Canvas& canvas) { paint(canvas); };
}

void KillNotice::show(const NoticeClock& notices) {
  showText(notices.text(), isWin(notices.shown));
}

void KillNotice::show(const std::string& text) {
  showText(text, false);
}

void KillNotice::showText(const std::string& text, bool winner) {
  showsWinner_ = winner && !text.empty();
  if (text.empty()) {
    if (window_->visible()) window_->hide();
    return;
  }
  if (window_->visible() && label_.text == text) return;
  label_.text = text;
  window_->show();
  window_->repaint();
}

void KillNotice::keyDown(const plat::KeyEvent& key) {
  // Escape leaves the match from here too: the notice has the keys while it is up.
  if (key.key == plat::KeyCode::Escape) {
    escape_();
    return;
  }
  if (key.key != plat::KeyCode::Enter || !showsWinner_) return;
  if (onWinnerEnter) {
    onWinnerEnter();
    return;
  }
  loop_.sleep(NoticePause);
  closeGameWindow_();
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
