#include "game/program/level_chooser.h"

#include <string>

#include "game/frame/game_images.h"
#include "game/program/game_window.h"
#include "game/program/integer_text.h"
#include "game/program/level_files.h"

namespace game {
namespace {

plat::WindowSpec chooserSpec() {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::Dialog;
  spec.caption = "V O R N A X";
  spec.x = 221;
  spec.y = 158;
  spec.width = 292;
  spec.height = 216;
  spec.border = true;
  spec.topmost = true;
  spec.main = true;
  return spec;
}

}  // namespace

TForm3::TForm3(plat::WindowSystem& windows, plat::EventLoop& loop, MatchState& state)
    : loop_(loop), state_(state), window_(windows.createWindow(chooserSpec())) {
  form.controls = {&ComboBox1, &Edit1, &Button1, &ScrollBar1, &Label1};
  window_->form = &form;
  ComboBox1.onChange = [this] { loop_.guarded([this] { ComboBox1Change(); }); };
  ScrollBar1.onChange = [this] { loop_.guarded([this] { ScrollBar1Change(); }); };
  Button1.onClick = [this] { loop_.guarded([this] { Button1Click(); }); };
  FormCreate();
}

void TForm3::FormCreate() {
  for (const std::string& level : discoverLevels(".")) ComboBox1.addItem(level);
}

void TForm3::ComboBox1Change() {
  if (ComboBox1.text != ChooseALevel) Button1.enabled = true;
}

void TForm3::ScrollBar1Change() {
  Edit1.text = std::to_string(100 - ScrollBar1.position);
}

void TForm3::Button1Click() {
  state_.maxKills = std::int16_t(strToInt(Edit1.text));
  state_.levelName = ComboBox1.text;
  Form1->images.DXImageList1.load(BackgroundItem, resolveFileName(state_.levelName + ".bmp"));
  state_.levelPending = true;
  window_->hide();
  Form1->window().show();
  Form1->window().repaint();
  Form1->initializeDisplay();
}

}  // namespace game
