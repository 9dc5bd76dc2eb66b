#include "platform/x11_windows.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

namespace plat::sdl {

namespace {

constexpr auto MapAgainAfter = std::chrono::milliseconds(250);
constexpr auto MapAtMost = std::chrono::seconds(5);
constexpr auto MapPoll = std::chrono::milliseconds(2);

struct X11Window {
  ::Display* display = nullptr;
  ::Window window = 0;
};

X11Window x11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

std::vector<Atom> netWmStates(const X11Window& x) {
  std::vector<Atom> states;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_STATE", False), 0, 64,
                         False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      data) {
    if (format == 32) {
      const auto* atoms = reinterpret_cast<const Atom*>(data);
      states.assign(atoms, atoms + count);
    }
    XFree(data);
  }
  return states;
}

// A window not mapped sets its states itself; a window manager reads them at the map. The
// states not named keep what they are (SDL's among them).
void writeStates(const X11Window& x, std::initializer_list<std::pair<const char*, bool>> changes) {
  std::vector<Atom> states = netWmStates(x);
  for (const auto& [name, on] : changes) {
    const Atom atom = XInternAtom(x.display, name, False);
    const auto at = std::find(states.begin(), states.end(), atom);
    if (on && at == states.end()) states.push_back(atom);
    if (!on && at != states.end()) states.erase(at);
  }
  XChangeProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_STATE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(states.data()),
                  int(states.size()));
  XFlush(x.display);
}

bool mapped(const X11Window& x) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(x.display, x.window, &attributes) &&
         attributes.map_state != IsUnmapped;
}

}  // namespace

DialogWindowType::DialogWindowType() {
  SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
}

DialogWindowType::~DialogWindowType() {
  SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
}

bool onX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "x11") == 0;
}

void stateBeforeShow(SDL_Window* window, const ShownStates& wanted) {
  const X11Window x = x11Of(window);
  if (!x.display) return;
  writeStates(x, {{"_NET_WM_STATE_ABOVE", wanted.alwaysOnTop},
                  {"_NET_WM_STATE_MODAL", wanted.modal},
                  {"_NET_WM_STATE_FULLSCREEN", wanted.fullScreen}});
}

void setFullScreenState(SDL_Window* window, bool fullScreen) {
  const X11Window x = x11Of(window);
  if (!x.display) return;
  if (!mapped(x)) {
    writeStates(x, {{"_NET_WM_STATE_FULLSCREEN", fullScreen}});
    return;
  }
  // A shown window's states are the window manager's: it is asked, as the standard says.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x.window;
  e.xclient.message_type = XInternAtom(x.display, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = fullScreen ? 1 : 0;  // add, remove
  e.xclient.data.l[1] = long(XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False));
  e.xclient.data.l[3] = 1;  // from an application
  XSendEvent(x.display, DefaultRootWindow(x.display), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &e);
  XFlush(x.display);
}

void mapWindow(SDL_Window* window) {
  const X11Window x = x11Of(window);
  if (!x.display || mapped(x)) return;
  // Raised, as SDL maps it. The map notice stays queued for SDL, which learns from it that the
  // window is shown.
  const auto start = std::chrono::steady_clock::now();
  auto asked = start;
  XMapRaised(x.display, x.window);
  XFlush(x.display);
  while (!mapped(x)) {
    const auto now = std::chrono::steady_clock::now();
    if (now - start > MapAtMost) return;
    if (now - asked > MapAgainAfter) {
      asked = now;
      XMapRaised(x.display, x.window);
      XFlush(x.display);
    }
    std::this_thread::sleep_for(MapPoll);
  }
}

}  // namespace plat::sdl
