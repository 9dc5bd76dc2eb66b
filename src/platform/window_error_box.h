#pragma once
// The error box as a small modal dialog of the program's own window system: the message over an
// OK button, owned by the window that was active, centred on it and in front of it. Return,
// Space, Escape or the button close it, and the keyboard goes back to the owner. It is answered
// in a nested run of the program's loop, in the program's own process: a quit (the main window
// closed, a termination signal) ends it at once, and nothing of it outlives the program.
#include <functional>
#include <memory>
#include <string>

#include "platform/error_box.h"
#include "platform/event_loop.h"

namespace plat {

class WindowSystem;

// `loop` gives the program's loop when a box is shown; null: a loop of the box's own. A box that
// cannot be shown, or that would come while the program is quitting, writes to stderr instead.
std::unique_ptr<ErrorBox> makeWindowErrorBox(WindowSystem& windows,
                                             std::function<EventLoop*()> loop,
                                             const std::string& programName);

}  // namespace plat
