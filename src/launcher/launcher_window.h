#pragma once
// The launcher's one window: full screen, the menu's pictures and display, its keys and the
// frame timer that runs the menu tick.
#include <cstdint>
#include <memory>
#include <string_view>

#include "launcher/menu_state.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/image_list.h"
#include "platform/input.h"
#include "platform/program_start.h"
#include "platform/window.h"

namespace launcher {

// What the launcher runs on: the real machine in the program, fakes in tests.
struct PortikPlatform {
  plat::EventLoop& loop;
  plat::WindowSystem& windows;
  plat::ProgramStarter& starter;
};

constexpr std::string_view kBackgroundFile = "objekt/lebka.bmp";
constexpr plat::Millis kFrameInterval = 10;
constexpr plat::Millis kHelpPause = 100;
// Between two looks at the keys while the help page waits for Enter.
constexpr plat::Millis kHelpPoll = 1;

// Items of DXImageList1, with the places they are drawn at.
constexpr int kLogoItem = 0;
constexpr int kBackgroundItem = 1;
constexpr int kEmblemItem = 2;
constexpr plat::Point kLogoAt{600, 400};
constexpr plat::Point kBackgroundAt{0, 0};
constexpr plat::Point kEmblemAt{110, 370};

constexpr int kMenuFontSize = 20;
constexpr std::string_view kMenuFontName = "Arial";

class TForm1 {
 public:
  // Creates the window hidden, with its pictures, display, keys and frame timer (enabled).
  explicit TForm1(const PortikPlatform& platform);
  // Lets the display go, as the window's end does.
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Sets up the menu, loads the background and starts the display. A failing load throws
  // plat::Error and leaves the display to be started when the window is first shown.
  void FormCreate();
  // The display starts itself on the first show when FormCreate did not get that far.
  void FormShow();
  void DXDraw1Initialize();
  void DXDraw1Finalize();
  // The menu tick.
  void DXTimer1Timer();

  // Enter on the highlighted entry: end, start the game and end, or the help page.
  void actOnEnter();
  // Shows the help page until Enter, inside the current tick, with the frame timer off.
  void showHelpPage();
  int startProgram(std::string_view file, std::string_view parameters, std::string_view directory,
                   int showCommand);

  bool displayFailed() const { return displayFailed_; }

  MenuState menu;
  std::unique_ptr<plat::Window> window;
  plat::ImageList DXImageList1;
  plat::Display DXDraw1;
  plat::Input DXInput1;

 private:
  void startDisplay();
  void drawMenu();
  void waitForEnter();

  plat::EventLoop& loop_;
  plat::ProgramStarter& starter_;
  bool displayFailed_ = false;
};

// The launcher's key table: Up and Down arrows, Enter as Btn1.
plat::KeyTable launcherKeys();
// A seed for the random speeds from the time of day, in milliseconds since midnight.
std::uint32_t timeOfDaySeed();

// Runs FormCreate (a failure goes to the error box) and shows the window; false when the
// display could not be started, which has then been reported.
bool openPortik(TForm1& form, plat::EventLoop& loop);
// The whole program: open, run the menu until the window closes, end. The exit status: 0, or 1
// when the display could not be started.
int runPortik(const PortikPlatform& platform);

}  // namespace launcher
