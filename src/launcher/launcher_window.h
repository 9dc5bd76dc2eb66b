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

constexpr std::string_view BackgroundFile = "objekt/lebka.bmp";
constexpr plat::Millis FrameInterval = 10;
constexpr plat::Millis HelpPause = 100;
// Between two looks at the keys while the help page waits for Enter.
constexpr plat::Millis HelpPoll = 1;

// The menu's pictures, with the places they are drawn at.
constexpr int LogoItem = 0;
constexpr int BackgroundItem = 1;
constexpr int EmblemItem = 2;
constexpr plat::Point LogoAt{600, 400};
constexpr plat::Point BackgroundAt{0, 0};
constexpr plat::Point EmblemAt{110, 370};

constexpr int MenuFontSize = 20;
constexpr std::string_view MenuFontName = "Arial";

class LauncherWindow {
 public:
  // Creates the window hidden, with its pictures, display, keys and frame timer (enabled).
  explicit LauncherWindow(const PortikPlatform& platform);
  // Lets the display go, as the window's end does.
  ~LauncherWindow();
  LauncherWindow(const LauncherWindow&) = delete;
  LauncherWindow& operator=(const LauncherWindow&) = delete;

  // Sets up the menu, loads the background and starts the display. A failing load throws
  // plat::Error and leaves the display to be started when the window is first shown.
  void setUp();

  bool displayFailed() const { return displayFailed_; }
  bool gameStarted() const { return gameStarted_; }
  plat::Window& window() { return *window_; }
  plat::Display& display() { return display_; }

  MenuState menu;

 private:
  // The display starts itself on the first show when setUp did not get that far.
  void shown();
  void startDisplay();
  void displayStarted();
  void displayStopped();
  void menuTick();
  void drawMenu();
  // Enter on the highlighted entry: end, start the game and end, or the help page.
  void actOnEnter();
  // Starts the game in `folder` and ends the launcher; throws plat::Error when it cannot start.
  void startGame(std::string_view folder);
  // Shows the help page until Enter, inside the current tick, with the frame timer off.
  void showHelpPage();
  void waitForEnter();

  std::unique_ptr<plat::Window> window_;
  plat::ImageList pictures_;
  plat::Display display_;
  plat::Input input_;
  plat::EventLoop& loop_;
  plat::ProgramStarter& starter_;
  bool displayFailed_ = false;
  bool gameStarted_ = false;
};

// A seed for the random speeds from the time of day, in milliseconds since midnight.
std::uint32_t timeOfDaySeed();

// Runs setUp (a failure goes to the error box) and shows the window; false when the display
// could not be started, which has then been reported.
bool openPortik(LauncherWindow& launcher, plat::EventLoop& loop);
// Exit statuses of the launcher: whether it started a game, and why not.
constexpr int GameStartedStatus = 0;
constexpr int NoGameStatus = 1;     // EXIT, or the window closed
constexpr int CannotRunStatus = 2;  // no display, or no window system
// The whole program: open, run the menu until the window closes, end.
int runPortik(const PortikPlatform& platform);

}  // namespace launcher
