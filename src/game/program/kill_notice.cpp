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
  spec.border = false;
  spec.topmost = true;
  spec.background = plat::kBlack;
  return spec;
}

}  // namespace

TForm2::TForm2(plat::WindowSystem& windows, plat::EventLoop& loop,
               std::function<void()> closeGameWindow)
    : loop_(loop),
      closeGameWindow_(std::move(closeGameWindow)),
      window_(windows.createWindow(noticeSpec())),
      dxTimer1_(loop.addTimer(
          1, [this] { dxTimer1Timer(); }, false)) {
  window_->onShow = [this] { FormShow(); };
  window_->onClose = [this] { FormClose(); };
  window_->onKeyDown = [this](const plat::KeyEvent& key) { FormKeyDown(key); };
  window_->onPaint = [this](plat::Canvas& canvas) { paint(canvas); };
}

void TForm2::showNotice(const std::string& text) {
  Label1.text = text;
  window_->show();
  window_->repaint();
}

void TForm2::showNoticeModal(const std::string& text) {
  showNotice(text);
  loop_.runModal([this] { return !window_->visible(); });
}

void TForm2::FormShow() {
  loop_.setTimerEnabled(dxTimer1_, true);
  window_->setWidth(Label1.rect.w + 5);
}

void TForm2::FormClose() {
  loop_.setTimerEnabled(dxTimer1_, false);
}

void TForm2::FormKeyDown(const plat::KeyEvent& key) {
  if (key.key != 13 || !showsWinner()) return;
  loop_.sleep(NoticePause);
  closeGameWindow_();
}

void TForm2::dxTimer1Timer() {
  loop_.sleep(NoticePause);
  if (!showsWinner()) Label1.text += KilledSuffix;
  window_->repaint();
  loop_.sleep(NoticePause);
  if (!showsWinner()) window_->close();
}

bool TForm2::showsWinner() const {
  return Label1.text == Player1WonText || Label1.text == Player2WonText;
}

// Red bold text on black, cut at the label's right edge.
void TForm2::paint(plat::Canvas& canvas) {
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  plat::Font& font = canvas.font();
  font.name = "Arial";
  font.pixelHeight = Label1.pixelHeight;
  font.bold = Label1.bold;
  font.color = plat::kRed;
  const plat::Rect& r = Label1.rect;
  canvas.textOut(r.x, r.y, Label1.text);
  canvas.setPenColor(plat::kBlack);
  canvas.setBrushColor(plat::kBlack);
  canvas.rectangle(r.x + r.w, r.y, window_->width(), r.y + r.h);
  canvas.release();
}

}  // namespace game
