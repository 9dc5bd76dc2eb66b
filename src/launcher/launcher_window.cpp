#include "launcher/launcher_window.h"

#include <chrono>
#include <string>

#include "common/random_int.h"
#include "launcher/emblem_picture.h"
#include "launcher/logo_picture.h"
#include "platform/errors.h"

namespace launcher {
namespace {

plat::WindowSpec launcherWindowSpec() {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::FullScreen;
  spec.caption = "portik";
  spec.width = plat::kScreenWidth;
  spec.height = plat::kScreenHeight;
  spec.border = false;
  spec.main = true;
  return spec;
}

}  // namespace

plat::KeyTable launcherKeys() {
  return {{plat::InputState::Up, plat::Key::Up},
          {plat::InputState::Down, plat::Key::Down},
          {plat::InputState::Btn1, plat::Key::Return}};
}

std::uint32_t timeOfDaySeed() {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return std::uint32_t(sinceEpoch.count() % duration_cast<milliseconds>(days(1)).count());
}

TForm1::TForm1(const PortikPlatform& platform)
    : window(platform.windows.createWindow(launcherWindowSpec())),
      DXDraw1(window->presenter()),
      DXInput1(platform.windows.devices(), *window, launcherKeys()),
      loop_(platform.loop),
      starter_(platform.starter) {
  DXImageList1.add();
  DXImageList1.add();
  DXImageList1.add();
  DXImageList1.setPicture(kLogoItem, makeLogo());
  DXImageList1.setTransparent(kLogoItem, true, kLogoKey);
  DXImageList1.setPicture(kEmblemItem, makeEmblem());
  DXImageList1.setTransparent(kEmblemItem, true, kEmblemKey);
  DXDraw1.attach(DXImageList1);
  DXDraw1.onInitialize = [this] { DXDraw1Initialize(); };
  DXDraw1.onFinalize = [this] { DXDraw1Finalize(); };
  window->onShow = [this] { FormShow(); };
  loop_.setFrameTimer(
      kFrameInterval, [this] { DXTimer1Timer(); }, true);
}

TForm1::~TForm1() {
  if (DXDraw1.canDraw()) DXDraw1.finalize();
  loop_.setFrameTimer(kFrameInterval, nullptr, false);
}

void TForm1::FormCreate() {
  resetMenu(menu);
  common::seedRandom(timeOfDaySeed());
  drawSpeeds(menu);
  window->setCursorHidden(true);
  DXImageList1.load(kBackgroundItem, std::string(kBackgroundFile));
  startDisplay();
}

void TForm1::FormShow() {
  if (!DXDraw1.canDraw() && !displayFailed_) startDisplay();
}

void TForm1::startDisplay() {
  try {
    DXDraw1.initialize();
  } catch (const plat::Error&) {
    displayFailed_ = true;
    throw;
  }
}

void TForm1::DXDraw1Initialize() {
  loop_.setFrameTimerEnabled(true);
}

void TForm1::DXDraw1Finalize() {
  loop_.setFrameTimerEnabled(false);
}

void TForm1::DXTimer1Timer() {
  if (!DXDraw1.canDraw()) return;
  plat::Font& font = DXDraw1.canvas().font();
  font.color = plat::kBlack;
  font.size = kMenuFontSize;
  font.name = std::string(kMenuFontName);

  slideEntries(menu);
  const plat::InputSet input = DXInput1.update();
  stepSelection(menu, input.has(plat::InputState::Down), input.has(plat::InputState::Up));
  drawMenu();
  if (input.has(plat::InputState::Btn1)) actOnEnter();
  advanceCounters(menu);
  DXDraw1.flip();
}

// The brush colour is never set: the highlight's box keeps the canvas's initial white.
void TForm1::drawMenu() {
  DXDraw1.fill();
  DXDraw1.draw(DXImageList1, kBackgroundItem, kBackgroundAt.x, kBackgroundAt.y);
  DXDraw1.draw(DXImageList1, kLogoItem, kLogoAt.x, kLogoAt.y);
  DXDraw1.draw(DXImageList1, kEmblemItem, kEmblemAt.x, kEmblemAt.y);
  plat::Canvas& canvas = DXDraw1.canvas();
  for (int n = 1; n <= kEntryCount; ++n) {
    const MenuEntry& entry = menu.entry(n);
    canvas.setBrushStyle(n == menu.selection ? plat::BrushStyle::Solid : plat::BrushStyle::Clear);
    canvas.textOut(entry.offset + kEntryLeft, entry.y, std::string(entry.text));
  }
  canvas.release();
}

bool openPortik(TForm1& form, plat::EventLoop& loop) {
  loop.guarded([&form] { form.FormCreate(); });
  if (form.displayFailed()) return false;
  form.window->show();
  return form.DXDraw1.canDraw();
}

int runPortik(const PortikPlatform& platform) {
  TForm1 form(platform);
  if (!openPortik(form, platform.loop)) return 1;
  platform.loop.run();
  return 0;
}

}  // namespace launcher
