#pragma once
// The X11 side of windows that SDL leaves out. Elsewhere than on X11 these do nothing.
//
// - A modal dialog's window type is "dialog" and its state "modal", beside the owner it is
//   transient for, so that window managers draw and keep it as a dialog of that owner (no
//   maximise action, in front of the owner, the owner's focus handed to it).
// - A window manager drops a window's states (always on top, modal) when the window is hidden:
//   they are stated again before each show.
// - A window manager that is starting up can lose the request to map a window, and SDL waits
//   for the window to appear without a time limit: a program started together with its desktop
//   would hang unseen. The window is mapped here first, asking again until it is.
// - SDL shows a window flagged full screen by asking the window manager and then waiting a tenth
//   of a second for the window to change, which a window already of the screen's size never
//   does: every start would wait for nothing. On X11 the full-screen state is asked for here.
#include <SDL.h>

namespace plat::sdl {

// While it lives, the windows SDL creates are of the dialog type.
class DialogWindowType {
 public:
  DialogWindowType();
  ~DialogWindowType();
  DialogWindowType(const DialogWindowType&) = delete;
  DialogWindowType& operator=(const DialogWindowType&) = delete;
};

// True when SDL draws on an X11 display, where the functions below act.
bool onX11();

// The states a window manager is asked to give a window when it is shown.
struct ShownStates {
  bool alwaysOnTop = false;
  bool modal = false;
  bool fullScreen = false;
};

// Before a hidden window is shown: its states as the window manager is to take them.
void stateBeforeShow(SDL_Window* window, const ShownStates& states);

// Asks the window manager to show the window full screen or not, at once when it is shown and
// at its next show otherwise.
void setFullScreenState(SDL_Window* window, bool fullScreen);

// Maps a hidden window and returns once it is mapped (SDL_ShowWindow then has nothing to wait
// for), asking again every quarter of a second; gives up after five seconds.
void mapWindow(SDL_Window* window);

}  // namespace plat::sdl
