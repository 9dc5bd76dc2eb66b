// Windows, events and activity on SDL. The system keeps its own record of the active window, so
// that "input only while our window is active" holds with and without a window manager.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/error.h"
#include "platform/activation_order.h"
#include "platform/canvas.h"
#include "platform/frame_placement.h"
#include "platform/modal_holds.h"
#include "platform/sdl_system_parts.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "platform/window_error_box.h"
#include "platform/x11_windows.h"

namespace plat {

namespace {

// The last milliseconds before a due time are slept, not awaited through SDL (see waitUntil).
constexpr Millis PreciseTail = 2;

class SdlWindowSystem;

class SdlWindow final : public Window {
 public:
  SdlWindow(SdlWindowSystem& system, const WindowSpec& spec);
  ~SdlWindow() override;

  void show() override;
  void hide() override;
  void close() override;
  bool visible() const override { return visible_; }
  void activate() override;
  bool active() const override;
  void setWidth(int width) override;
  int width() const override { return width_; }
  void setPosition(int x, int y) override;
  void setCursorHidden(bool hidden) override;
  void repaint() override;
  Presenter& presenter() override;
  void setFrameMode(const FrameMode& mode) override;
  FrameMode frameMode() const override { return frameMode_; }

  SDL_Window* sdl() const { return window_; }
  Uint32 id() const { return id_; }
  bool cursorHidden() const { return cursorHidden_; }
  bool isMain() const { return spec_.main; }
  bool isFullScreen() const { return spec_.kind == WindowKind::FullScreen; }
  // Where a FullScreen window shows its frame: the whole display, or its own client area.
  Rect frameArea() const;
  // One event of this window (input, expose, close).
  void handle(const SDL_Event& e);
  // Dialogs: draw the form again (its state may have changed).
  void redraw();
  void centre();
  void placeOverFrame();
  // Modal dialogs: transient for their owner and centred on it (on the screen without one).
  void takeOwner(SdlWindow* owner);
  void moveTo(int x, int y);
  // Where a shown window goes: over the frame, centred, or left where it is.
  void place();
  // The display the window is on, whole or without the desktop's panels.
  Rect screen(bool usable) const;
  // Makes the window the one with the keyboard focus, on screen too.
  void takeFocus();
  // The user asks to close it.
  void closeRequested();

 private:
  void runActions(std::vector<std::function<void()>> actions);

  SdlWindowSystem& system_;
  WindowSpec spec_;
  SDL_Window* window_ = nullptr;
  Uint32 id_ = 0;
  bool visible_ = false;
  int width_;
  bool cursorHidden_ = false;
  FrameMode frameMode_;
  std::optional<Point> movedTo_;  // the client area's place last asked for
  bool settling_ = false;         // shown with a frame, not yet moved by the window manager
  std::unique_ptr<sdl::FramePresenter> frame_;
  std::unique_ptr<sdl::CanvasPresenter> canvas_;
  std::unique_ptr<sdl::DialogView> dialog_;
};

class SdlWindowSystem final : public WindowSystem, public EventSource {
 public:
  SdlWindowSystem();
  ~SdlWindowSystem() override;

  std::unique_ptr<Window> createWindow(const WindowSpec& spec) override;
  EventSource& events() override { return *this; }
  InputDevices& devices() override { return devices_; }
  void setLoop(EventLoop& loop) override { loop_ = &loop; }

  int dispatchPending() override;
  void waitUntil(Millis deadline) override;

  EventLoop* loop() const { return loop_; }
  std::unique_ptr<ErrorBox> makeErrorBox(const std::string& programName) override;
  void copyText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  // The owner of a window about to be shown: the active window, else the last one active.
  SdlWindow* ownerFor(const SdlWindow* w) const {
    SdlWindow* owner = activation_.active() ? activation_.active() : activation_.latest();
    return owner == w ? nullptr : owner;
  }
  SdlWindow* activeWindow() const { return activation_.active(); }
  void makeActive(SdlWindow* w);
  // A modal dialog is shown: it holds the other windows visible now.
  void modalShown(SdlWindow* dialog);
  void windowHidden(SdlWindow* w);
  void windowGone(SdlWindow* w);
  void updateCursor();
  // The bounds of the display that shows the full-screen windows.
  Rect frameDisplay() const;
  void guarded(const std::function<void()>& fn) {
    if (loop_)
      loop_->guarded(fn);
    else
      fn();
  }

 private:
  SdlWindow* byId(Uint32 id) const;
  SdlWindow* mainWindow() const;
  // Returns true when the event called for work (not just motion or a key release).
  bool dispatch(const SDL_Event& e);
  // `w`, when it takes input; a window held by a dialog takes none, and a press on it (`raise`)
  // brings the dialog forward instead.
  SdlWindow* inputTo(SdlWindow* w, bool raise);
  void focusChanged();

  RealClock clock_;
  sdl::Devices devices_;
  EventLoop* loop_ = nullptr;
  std::vector<SdlWindow*> windows_;
  ActivationOrder<SdlWindow> activation_;
  ModalHolds<SdlWindow> holds_;
};

// --- SdlWindow

SdlWindow::SdlWindow(SdlWindowSystem& system, const WindowSpec& spec)
    : system_(system), spec_(spec), width_(spec.width) {
  Uint32 flags = SDL_WINDOW_HIDDEN;
  int x = spec.centred ? SDL_WINDOWPOS_CENTERED : spec.x;
  int y = spec.centred ? SDL_WINDOWPOS_CENTERED : spec.y;
  int w = spec.width, h = spec.height;
  if (spec.kind == WindowKind::FullScreen) {
    // The desktop's own mode: the monitor's mode is never changed. Created at the desktop's
    // size, since without a window manager the window keeps the size it was made with. On X11
    // the window manager is asked for full screen at the show (see x11_windows.h).
    flags |= SDL_WINDOW_BORDERLESS;
    if (!sdl::onX11()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      w = mode.w;
      h = mode.h;
    }
    x = y = 0;
  } else if (!spec.border) {
    flags |= SDL_WINDOW_BORDERLESS;
  }
  if (spec.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  {
    std::optional<sdl::DialogWindowType> dialogType;
    if (spec.modal) dialogType.emplace();
    window_ = SDL_CreateWindow(spec.caption.c_str(), x, y, std::max(1, w), std::max(1, h), flags);
  }
  if (!window_) throw common::Error(std::string("Cannot create a window: ") + SDL_GetError());
  id_ = SDL_GetWindowID(window_);
  try {
    switch (spec.kind) {
      case WindowKind::FullScreen:
        frame_ = std::make_unique<sdl::FramePresenter>(window_);
        break;
      case WindowKind::Painted:
        canvas_ = std::make_unique<sdl::CanvasPresenter>(window_);
        break;
      case WindowKind::Dialog:
        dialog_ = std::make_unique<sdl::DialogView>(window_, spec.background);
        break;
    }
  } catch (...) {
    SDL_DestroyWindow(window_);
    throw;
  }
}

SdlWindow::~SdlWindow() {
  system_.windowGone(this);
  frame_.reset();
  canvas_.reset();
  dialog_.reset();
  SDL_DestroyWindow(window_);
}

void SdlWindow::takeFocus() {
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void SdlWindow::show() {
  const bool wasHidden = !visible_;
  if (spec_.modal && wasHidden) {
    takeOwner(system_.ownerFor(this));
    system_.modalShown(this);
  } else {
    place();
  }
  visible_ = true;
  system_.makeActive(this);
  // Before the window is mapped: what onShow changes (a width) then needs no window manager.
  if (wasHidden && onShow) onShow();
  if (!visible_) return;
  settling_ = wasHidden && spec_.border && movedTo_;
  if (wasHidden) {
    sdl::stateBeforeShow(window_,
                         {spec_.topmost, spec_.modal, isFullScreen() && frameMode_.fullScreen});
    sdl::mapWindow(window_);
  }
  SDL_ShowWindow(window_);
  takeFocus();
  if (canvas_) repaint();
  redraw();
  system_.updateCursor();
}

void SdlWindow::hide() {
  if (!visible_) return;
  visible_ = false;
  SDL_HideWindow(window_);
  system_.windowHidden(this);
}

void SdlWindow::close() {
  if (onClose) onClose();
  hide();
  if (spec_.main && system_.loop()) system_.loop()->quit();
}

void SdlWindow::closeRequested() {
  if (onCloseRequest)
    onCloseRequest();
  else
    close();
}

void SdlWindow::activate() {
  if (!visible_) return;
  takeFocus();
  system_.makeActive(this);
}

bool SdlWindow::active() const {
  return system_.activeWindow() == this;
}

void SdlWindow::setWidth(int width) {
  if (width == width_ || spec_.kind == WindowKind::FullScreen) return;
  width_ = width;
  SDL_SetWindowSize(window_, std::max(1, width), std::max(1, spec_.height));
  place();
}

void SdlWindow::takeOwner(SdlWindow* owner) {
  if (!owner) {
    centre();
    return;
  }
  // On X11 this makes the window transient for its owner: a window manager keeps it in front
  // of the owner, whatever layer the owner is in.
  SDL_SetWindowModalFor(window_, owner->window_);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(owner->window_, &x, &y);
  SDL_GetWindowSize(owner->window_, &w, &h);
  moveTo(x + (w - width_) / 2, y + (h - spec_.height) / 2);
}

void SdlWindow::moveTo(int x, int y) {
  movedTo_ = Point{x, y};
  SDL_SetWindowPosition(window_, x, y);
}

void SdlWindow::place() {
  if (spec_.overFrame)
    placeOverFrame();
  else if (spec_.centred)
    centre();
}

void SdlWindow::placeOverFrame() {
  const Point at = overFrame(system_.frameDisplay(), spec_, width_);
  moveTo(at.x, at.y);
}

void SdlWindow::centre() {
  // Computed here: SDL's own centring uses the size from before a resize of a hidden window.
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(0, &screen) != 0) return;
  moveTo(screen.x + (screen.w - width_) / 2, screen.y + (screen.h - spec_.height) / 2);
}

void SdlWindow::setPosition(int x, int y) {
  if (spec_.kind != WindowKind::FullScreen) moveTo(x, y);
}

void SdlWindow::setCursorHidden(bool hidden) {
  cursorHidden_ = hidden;
  system_.updateCursor();
}

void SdlWindow::repaint() {
  // A dialog is drawn from its form, which the program may have changed from a timer.
  if (!canvas_) return redraw();
  Surface surface(std::max(1, width_), std::max(1, spec_.height));
  surface.fill(spec_.background);
  if (onPaint) {
    Canvas canvas(surface);
    onPaint(canvas);
  }
  canvas_->present(surface);
}

Rect SdlWindow::screen(bool usable) const {
  const int index = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_Rect r{0, 0, ScreenWidth, ScreenHeight};
  if ((usable ? SDL_GetDisplayUsableBounds(index, &r) : SDL_GetDisplayBounds(index, &r)) != 0)
    SDL_GetDisplayBounds(0, &r);
  return {r.x, r.y, r.w, r.h};
}

// Without a window manager a window keeps the size and place it was given: both are set here,
// for the full screen as for a window.
void SdlWindow::setFrameMode(const FrameMode& mode) {
  if (!isFullScreen() || mode == frameMode_) return;
  frameMode_ = mode;
  const bool x11 = sdl::onX11();
  if (mode.fullScreen) {
    const Rect all = screen(false);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowSize(window_, all.w, all.h);
    SDL_SetWindowPosition(window_, all.x, all.y);
    if (x11)
      sdl::setFullScreenState(window_, true);
    else
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    const Rect area = frameWindow(mode, screen(true));
    if (x11)
      sdl::setFullScreenState(window_, false);
    else
      SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, area.w, area.h);
    SDL_SetWindowPosition(window_, area.x, area.y);
  }
  if (visible_) takeFocus();
}

Rect SdlWindow::frameArea() const {
  if (frameMode_.fullScreen) return screen(false);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  return {x, y, w, h};
}

Presenter& SdlWindow::presenter() {
  if (!frame_) throw common::Error("This window has no full-screen display");
  return *frame_;
}

void SdlWindow::runActions(std::vector<std::function<void()>> actions) {
  for (auto& action : actions) system_.guarded(action);
  // The handlers may have changed what the form shows.
  if (!actions.empty()) redraw();
}

void SdlWindow::redraw() {
  if (dialog_ && visible_) runActions(dialog_->render(form));
}

void SdlWindow::handle(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        system_.guarded([this] { closeRequested(); });
        return;
      case SDL_WINDOWEVENT_EXPOSED:
        if (canvas_ && visible_) system_.guarded([this] { repaint(); });
        redraw();
        return;
      case SDL_WINDOWEVENT_ENTER:
      case SDL_WINDOWEVENT_LEAVE:
        system_.updateCursor();
        break;
      case SDL_WINDOWEVENT_MOVED:
        // A window manager puts its frame where a window asked to be before it was shown, which
        // moves the client area by the frame's border and title. Now SDL knows the frame, and the
        // same request puts the client area there.
        if (settling_ && (e.window.data1 != movedTo_->x || e.window.data2 != movedTo_->y))
          SDL_SetWindowPosition(window_, movedTo_->x, movedTo_->y);
        settling_ = false;
        break;
      default:
        break;
    }
  }
  // Without a window manager a click does not move the focus: do it here.
  if (e.type == SDL_MOUSEBUTTONDOWN && visible_ && !active()) activate();
  if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE && !e.key.repeat &&
      onCancel && dialog_ && visible_ && !dialog_->listOpen()) {
    system_.guarded(onCancel);
    return;
  }
  if (dialog_ && visible_) runActions(dialog_->handle(e, form));
}

// --- SdlWindowSystem

namespace {

// Without a display SDL falls back to a driver that draws nowhere, and a program would wait
// unseen for keys that never come; only a test asks for such a driver by name.
bool drawsNowhere() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy") &&
         (asked == nullptr || std::string(asked).find(driver) == std::string::npos);
}

}  // namespace

SdlWindowSystem::SdlWindowSystem() {
  // A full-screen window must stay when a small window on top of it takes the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Software renderers draw into the window's own framebuffer, not into a GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw common::Error(std::string("Cannot start video: ") + SDL_GetError());
  if (drawsNowhere()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw common::Error("Cannot start video: there is no display");
  }
  // Controllers are optional: the programs run without them.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
}

SdlWindowSystem::~SdlWindowSystem() {
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<Window> SdlWindowSystem::createWindow(const WindowSpec& spec) {
  auto w = std::make_unique<SdlWindow>(*this, spec);
  windows_.push_back(w.get());
  return w;
}

std::unique_ptr<ErrorBox> SdlWindowSystem::makeErrorBox(const std::string& programName) {
  return makeWindowErrorBox(
      *this, [this] { return loop_; }, programName);
}

SdlWindow* SdlWindowSystem::byId(Uint32 id) const {
  for (SdlWindow* w : windows_)
    if (w->id() == id) return w;
  return nullptr;
}

void SdlWindowSystem::makeActive(SdlWindow* w) {
  activation_.activated(w);
}

void SdlWindowSystem::modalShown(SdlWindow* dialog) {
  std::vector<SdlWindow*> visible;
  for (SdlWindow* w : windows_)
    if (w->visible()) visible.push_back(w);
  holds_.shown(dialog, visible);
}

void SdlWindowSystem::windowHidden(SdlWindow* w) {
  holds_.hidden(w);
  SdlWindow* next = activation_.hidden(w);
  if (!next) return;
  if (SdlWindow* holder = holds_.holder(next)) next = holder;
  next->activate();
}

SdlWindow* SdlWindowSystem::inputTo(SdlWindow* w, bool raise) {
  SdlWindow* holder = w ? holds_.holder(w) : nullptr;
  if (!holder) return w;
  if (raise) holder->activate();
  return nullptr;
}

void SdlWindowSystem::windowGone(SdlWindow* w) {
  holds_.gone(w);
  windowHidden(w);
  devices_.forget(w);
  windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
}

void SdlWindowSystem::updateCursor() {
  SDL_Window* under = SDL_GetMouseFocus();
  bool hide = false;
  for (SdlWindow* w : windows_)
    if (w->sdl() == under && w->visible()) hide = w->cursorHidden();
  SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
}

void SdlWindowSystem::focusChanged() {
  // SDL's keyboard focus is current as of the last pump; it tells whether the focus went to
  // another of our windows or left the program.
  SDL_Window* focus = SDL_GetKeyboardFocus();
  if (!focus) {
    activation_.deactivated();
    return;
  }
  for (SdlWindow* w : windows_) {
    if (w->sdl() != focus || !w->visible() || w == activation_.active()) continue;
    // A window manager gives the focus to what was clicked: a held window hands it on.
    if (SdlWindow* to = inputTo(w, true)) makeActive(to);
  }
}

Rect SdlWindowSystem::frameDisplay() const {
  // The full-screen windows open on the display they were made on; a shown one says best, and
  // one shown in a window shows its frame in that window.
  SdlWindow* shows = nullptr;
  for (SdlWindow* w : windows_) {
    if (!w->isFullScreen()) continue;
    shows = w;
    if (w->visible()) break;
  }
  if (!shows) {
    SDL_Rect bounds{0, 0, ScreenWidth, ScreenHeight};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.x, bounds.y, bounds.w, bounds.h};
  }
  return shows->visible() ? shows->frameArea() : shows->screen(false);
}

SdlWindow* SdlWindowSystem::mainWindow() const {
  for (SdlWindow* w : windows_)
    if (w->isMain()) return w;
  return nullptr;
}

bool SdlWindowSystem::dispatch(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      if (SdlWindow* m = mainWindow())
        guarded([m] { m->closeRequested(); });
      else if (loop_)
        loop_->quit();
      return true;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYAXISMOTION:
    case SDL_JOYHATMOTION:
      // Counted for the window active now: its input latches the press until its next sample.
      devices_.handle(e, activation_.active());
      return false;
    case SDL_KEYDOWN: {
      SdlWindow* to = inputTo(activation_.active(), true);
      devices_.handle(e, to);
      if (!to) return false;
      KeyEvent k{sdl::vkCode(e.key.keysym), (e.key.keysym.mod & KMOD_SHIFT) != 0,
                 (e.key.keysym.mod & KMOD_CTRL) != 0, (e.key.keysym.mod & KMOD_ALT) != 0,
                 sdl::keyAt(e.key.keysym.scancode).value_or(Key::None)};
      const Uint32 id = to->id();
      // Asked before the handler, which ends a capture when it takes its key.
      const bool captured = to->capturesKeys;
      if (to->onKeyDown) guarded([to, k] { to->onKeyDown(k); });
      // The handler may have destroyed the window: look it up again.
      SdlWindow* still = byId(id);
      if (still && captured)
        still->redraw();
      else if (still)
        still->handle(e);
      return true;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
          e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focusChanged();
        return true;
      }
      break;
    default:
      break;
  }
  Uint32 windowId = 0;
  switch (e.type) {
    case SDL_WINDOWEVENT:
      windowId = e.window.windowID;
      break;
    case SDL_KEYUP:
      devices_.handle(e, nullptr);
      windowId = activeWindow() ? activeWindow()->id() : 0;
      break;
    case SDL_TEXTINPUT:
      windowId = activeWindow() ? activeWindow()->id() : 0;
      break;
    case SDL_MOUSEMOTION:
      windowId = e.motion.windowID;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      windowId = e.button.windowID;
      break;
    case SDL_MOUSEWHEEL:
      windowId = e.wheel.windowID;
      break;
    default:
      return false;
  }
  SdlWindow* w = byId(windowId);
  const bool press = e.type == SDL_MOUSEBUTTONDOWN ||
                     (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
  // What reaches a held window beyond its drawing is dropped, and a press brings its dialog up.
  const bool drawing = e.type == SDL_WINDOWEVENT && e.window.event != SDL_WINDOWEVENT_CLOSE;
  if (w && !drawing) w = inputTo(w, press);
  if (w) w->handle(e);
  if (e.type == SDL_MOUSEMOTION) updateCursor();
  // Motion and releases are no work for the loop: they must not starve its idle step.
  return e.type != SDL_MOUSEMOTION && e.type != SDL_KEYUP;
}

int SdlWindowSystem::dispatchPending() {
  SDL_PumpEvents();
  int count = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (dispatch(e)) ++count;
  }
  return count;
}

void SdlWindowSystem::waitUntil(Millis deadline) {
  if (deadline < 0) {
    SDL_WaitEvent(nullptr);
    return;
  }
  // SDL times its wait in whole milliseconds of its own clock and often wakes one late, which
  // turns the 10 ms frame timer into 11 ms now and then. So events are awaited only up to two
  // milliseconds before the deadline, and the rest is slept to the deadline itself.
  const Millis left = deadline - clock_.now();
  if (left <= 0) return;
  if (left > PreciseTail &&
      SDL_WaitEventTimeout(nullptr, int(std::min<Millis>(left - PreciseTail, 1 << 30))) == 1)
    return;
  std::this_thread::sleep_until(
      std::chrono::steady_clock::time_point(std::chrono::milliseconds(deadline)));
}

}  // namespace

std::unique_ptr<WindowSystem> makeSdlWindowSystem() {
  return std::make_unique<SdlWindowSystem>();
}

std::unique_ptr<WindowSystem> openSdlWindowSystem(const std::string& programName) {
  try {
    return makeSdlWindowSystem();
  } catch (const common::Error& e) {
    makeStderrErrorBox(programName)->show(e.what());
    return nullptr;
  }
}

}  // namespace plat
