// The SDL window system in a real X display of its own (Xvfb, 800 x 600, no window manager):
// frames reach the screen, a painted window shows on top, keys reach the active window and the
// held state, a dialog's controls answer typing and Tab, and a dialog's picture shows at 1:1
// and reports the mouse over it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/input.h"
#include "platform/window.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

bool onPath(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb server that picks a free display number itself (-displayfd).
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      // Its notes about display numbers already taken are noise here.
      const int devnull = open("/dev/null", O_WRONLY);
      if (devnull >= 0) dup2(devnull, 2);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
             "tcp", nullptr);
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct Rgb {
  int r, g, b;
};

// The root window's pixels, read with ImageMagick.
class Screenshot {
 public:
  explicit Screenshot(const std::string& display) {
    const fs::path file = fs::temp_directory_path() / ("shot-" + std::to_string(getpid()) + ".ppm");
    const std::string cmd =
        "import -display " + display + " -window root -depth 8 ppm:" + file.string();
    if (std::system(cmd.c_str()) != 0) return;
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int max = 0;
    in >> magic >> width_ >> height_ >> max;
    in.get();
    pixels_.resize(std::size_t(width_) * height_ * 3);
    in.read(reinterpret_cast<char*>(pixels_.data()), std::streamsize(pixels_.size()));
    fs::remove(file);
  }
  bool ok() const { return width_ > 0 && !pixels_.empty(); }
  Rgb at(int x, int y) const {
    const std::size_t i = (std::size_t(y) * width_ + x) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> pixels_;
};

::testing::AssertionResult near(Rgb got, Color want) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
  if (close(got.r, redOf(want)) && close(got.g, greenOf(want)) && close(got.b, blueOf(want)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got rgb(" << got.r << "," << got.g << "," << got.b << "), want 0x" << std::hex << want;
}

class SdlX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb") || !onPath("import") || !onPath("xdotool"))
      GTEST_SKIP() << "needs Xvfb, ImageMagick and xdotool";
    xvfb = std::make_unique<Xvfb>();
    ASSERT_FALSE(xvfb->display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", xvfb->display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    windows = makeSdlWindowSystem();
    loop = std::make_unique<EventLoop>(clock, windows->events());
    windows->setLoop(*loop);
  }
  void TearDown() override {
    loop.reset();
    windows.reset();
    xvfb.reset();
  }
  // Serves events until `done` or a generous limit; says whether `done` came true.
  bool serveUntil(const std::function<bool()>& done, Millis limit = 5000) {
    const Millis end = clock.now() + limit;
    while (clock.now() < end) {
      loop->processMessages();
      if (done()) return true;
      clock.sleep(5);
    }
    return done();
  }
  void serveFor(Millis ms) {
    serveUntil([] { return false; }, ms);
  }
  void xdotool(const std::string& args) {
    ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
  }

  std::unique_ptr<Xvfb> xvfb;
  RealClock clock;
  std::unique_ptr<WindowSystem> windows;
  std::unique_ptr<EventLoop> loop;
};

TEST_F(SdlX11Test, FramesReachTheScreenAndAPaintedWindowShowsOnTopAndTakesKeys) {
  WindowSpec gameSpec;
  gameSpec.kind = WindowKind::FullScreen;
  gameSpec.caption = "game";
  auto game = windows->createWindow(gameSpec);
  Display display(game->presenter());
  game->show();
  display.initialize();
  auto drawFrame = [&] {
    display.fill();
    display.canvas().setPenColor(Red);
    display.canvas().setBrushColor(Red);
    display.canvas().rectangle(0, 0, 100, 100);
    display.canvas().setPenColor(Blue);
    display.canvas().setBrushColor(Blue);
    display.canvas().rectangle(700, 500, 800, 600);
    display.flip();
  };
  serveFor(200);
  drawFrame();
  serveFor(100);
  Screenshot frame(xvfb->display());
  ASSERT_TRUE(frame.ok());
  EXPECT_TRUE(near(frame.at(50, 50), Red));
  EXPECT_TRUE(near(frame.at(750, 550), Blue));
  EXPECT_TRUE(near(frame.at(400, 300), Black));
  EXPECT_TRUE(near(frame.at(99, 99), Red));
  EXPECT_TRUE(near(frame.at(100, 100), Black));

  WindowSpec noticeSpec;
  noticeSpec.kind = WindowKind::Painted;
  noticeSpec.width = 337;
  noticeSpec.height = 116;
  noticeSpec.centred = true;
  noticeSpec.border = false;
  noticeSpec.topmost = true;
  auto notice = windows->createWindow(noticeSpec);
  notice->onPaint = [](Canvas& c) {
    c.setPenColor(Yellow);
    c.setBrushColor(Yellow);
    c.rectangle(0, 0, 355, 116);
  };
  std::vector<int> noticeKeys, gameKeys;
  notice->onKeyDown = [&](const KeyEvent& k) { noticeKeys.push_back(k.key); };
  game->onKeyDown = [&](const KeyEvent& k) { gameKeys.push_back(k.key); };
  notice->setWidth(355);
  notice->show();
  EXPECT_TRUE(notice->active());
  EXPECT_FALSE(game->active());
  serveFor(200);
  notice->repaint();
  serveFor(100);
  Screenshot withNotice(xvfb->display());
  ASSERT_TRUE(withNotice.ok());
  EXPECT_TRUE(near(withNotice.at(400, 300), Yellow));
  EXPECT_TRUE(near(withNotice.at(228, 246), Yellow));  // centred: left 222, top 242
  EXPECT_TRUE(near(withNotice.at(50, 50), Red));

  xdotool("key Return");
  EXPECT_TRUE(serveUntil([&] { return !noticeKeys.empty(); }));
  EXPECT_EQ(noticeKeys, std::vector<int>{13});
  EXPECT_TRUE(gameKeys.empty());

  notice->hide();
  EXPECT_TRUE(game->active());
  Input input(windows->devices(), *game, {{InputState::Up, Key::Up}, {button(1), Key::Keypad0}});
  xdotool("keydown Up keydown KP_0");
  EXPECT_TRUE(serveUntil([&] {
    const InputSet& s = input.update();
    return s.has(InputState::Up) && s.has(button(1));
  }));
  xdotool("keyup Up keyup KP_0");
  EXPECT_TRUE(serveUntil([&] { return input.update().empty(); }));
  xdotool("key shift+Escape");
  EXPECT_TRUE(serveUntil([&] { return !gameKeys.empty() && gameKeys.back() == 27; }));
  // Held keys went down on the game window too (0: NumLock, which xdotool adds for KP_0).
  EXPECT_EQ(gameKeys, (std::vector<int>{38, 0, 96, 0, 27}));
  display.finalize();
}

TEST_F(SdlX11Test, DialogControlsAnswerTypingTabAndEnter) {
  ComboBox levels{{40, 32, 185, 21}, "Choose a level", {}, nullptr};
  levels.addItem("MAZE");
  levels.addItem("ARENA");
  Edit kills{{40, 104, 89, 21}, "1"};
  Button start{{40, 168, 185, 25}, "Start game", false, nullptr};
  ScrollBar bar{{136, 104, 89, 25}, 0, 100, 100, true, nullptr};
  int clicks = 0;
  levels.onChange = [&] { start.enabled = levels.text != "Choose a level"; };
  start.onClick = [&] { ++clicks; };
  bar.onChange = [&] { kills.text = std::to_string(100 - bar.position); };
  Form form{{&levels, &kills, &start, &bar}, 0};

  WindowSpec s;
  s.kind = WindowKind::Dialog;
  s.caption = "V O R N A X";
  s.x = 221;
  s.y = 158;
  s.width = 292;
  s.height = 216;
  s.main = true;
  auto dialog = windows->createWindow(s);
  dialog->form = &form;
  dialog->show();
  serveFor(200);

  // Down in the combo box picks the first item; Tab twice reaches the button; Enter presses it.
  xdotool("key Down");
  EXPECT_TRUE(serveUntil([&] { return levels.text == "ARENA"; })) << levels.text;
  EXPECT_TRUE(start.enabled);
  xdotool("key Tab Tab Return");
  EXPECT_TRUE(serveUntil([&] { return clicks == 1; }));
  // Shift+Tab back to the edit box, then typing edits it.
  xdotool("key shift+Tab ctrl+a BackSpace");
  xdotool("type 42");
  EXPECT_TRUE(serveUntil([&] { return kills.text == "42"; })) << kills.text;
  // Keys that reach the window in one batch keep their own modifiers: Ctrl+A selects the
  // whole text although Ctrl is up again by the time the batch is served.
  xdotool("type abc");
  EXPECT_TRUE(serveUntil([&] { return kills.text == "42abc"; })) << kills.text;
  xdotool("key ctrl+a BackSpace");
  EXPECT_TRUE(serveUntil([&] { return kills.text.empty(); })) << kills.text;
  xdotool("type 42");
  EXPECT_TRUE(serveUntil([&] { return kills.text == "42"; })) << kills.text;
  xdotool("key Tab Tab Up");  // the scroll bar, one step up
  EXPECT_TRUE(serveUntil([&] { return bar.position == 99; })) << bar.position;
  EXPECT_EQ(kills.text, "1");
  // The mouse works too: a click on the button (client area at 221, 158).
  xdotool("mousemove 351 338 click 1");
  EXPECT_TRUE(serveUntil([&] { return clicks == 2; }));

  dialog->close();
  EXPECT_TRUE(loop->quitting());
}

TEST_F(SdlX11Test, APictureShowsAtOneToOneAndReportsPressesDragsAndReleases) {
  // Left half red, right half blue, one green pixel column at x = 70.
  PictureView view{{10, 20, 120, 80}, Picture::filled(100, 60, Red), 1, nullptr};
  for (int y = 0; y < 60; ++y) {
    for (int x = 50; x < 100; ++x) view.picture.at(x, y) = x == 70 ? rgb(0, 255, 0) : Blue;
  }
  std::vector<PointerEvent> seen;
  view.onPointer = [&](const PointerEvent& e) { seen.push_back(e); };
  CheckBox mirror{{10, 120, 150, 21}, "Mirror", false, true, nullptr};
  Button other{{10, 160, 100, 25}, "Other", true, nullptr};
  Form form{{&other, &view, &mirror}, 0};
  WindowSpec s;
  s.kind = WindowKind::Dialog;
  s.caption = "editor";
  s.x = 100;
  s.y = 50;
  s.width = 300;
  s.height = 200;
  auto dialog = windows->createWindow(s);
  dialog->form = &form;
  dialog->show();
  serveFor(200);

  Screenshot shown(xvfb->display());
  ASSERT_TRUE(shown.ok());
  // Picture pixel (x, y) at screen (100 + 10 + x, 50 + 20 + y).
  EXPECT_TRUE(near(shown.at(110, 70), Red));
  EXPECT_TRUE(near(shown.at(159, 129), Red));
  EXPECT_TRUE(near(shown.at(160, 70), Blue));
  EXPECT_TRUE(near(shown.at(180, 100), rgb(0, 255, 0)));
  EXPECT_TRUE(near(shown.at(209, 129), Blue));
  EXPECT_FALSE(near(shown.at(210, 70), Blue));  // the picture ends; the rect goes on

  // A press inside, a drag out of the window, the release there.
  xdotool("mousemove 115 75 mousedown 1");
  EXPECT_TRUE(serveUntil([&] { return !seen.empty(); }));
  xdotool("mousemove 150 90");
  xdotool("mousemove 450 300");
  xdotool("mouseup 1");
  EXPECT_TRUE(
      serveUntil([&] { return !seen.empty() && seen.back().action == PointerAction::Release; }));
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front().action, PointerAction::Press);
  EXPECT_EQ(seen.front().button, PointerButton::Left);
  EXPECT_EQ(seen.front().x, 5);
  EXPECT_EQ(seen.front().y, 5);
  for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i].action, PointerAction::Drag);
  EXPECT_EQ(seen.back().x, 340);
  EXPECT_EQ(seen.back().y, 230);
  EXPECT_EQ(form.focused, 1);  // the press focused the picture

  // The right button too; a press outside the picture reports nothing.
  seen.clear();
  xdotool("mousemove 200 120 click 3");
  EXPECT_TRUE(serveUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen[0].button, PointerButton::Right);
  EXPECT_EQ(seen[0].x, 90);
  EXPECT_EQ(seen[1].action, PointerAction::Release);
  xdotool("mousemove 380 60 click 1");
  serveFor(200);
  EXPECT_EQ(seen.size(), 2u);

  // A click on the check box ticks it; Space on it, now focused, takes the tick away.
  xdotool("mousemove 120 180 click 1");
  EXPECT_TRUE(serveUntil([&] { return mirror.checked; }));
  EXPECT_EQ(form.focused, 2);
  xdotool("key space");
  EXPECT_TRUE(serveUntil([&] { return !mirror.checked; }));
}

}  // namespace
}  // namespace plat
