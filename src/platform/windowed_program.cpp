#include "platform/windowed_program.h"

#include <memory>

#include "common/error.h"
#include "platform/canvas.h"
#include "platform/event_loop.h"

namespace plat {

int runWindowedProgram(const std::string& programName, int failureStatus,
                       const std::function<int(const ProgramWindows&)>& body) {
  startReadingFonts();
  std::unique_ptr<WindowSystem> windows = openSdlWindowSystem(programName);
  if (!windows) return failureStatus;
  std::unique_ptr<ErrorBox> errors = windows->makeErrorBox(programName);
  RealClock clock;
  // Answers the box of an error that ended the program: the program's own loop is gone then.
  EventLoop afterwards(clock, windows->events());
  try {
    return body({*windows, *errors, clock});
  } catch (const common::Error& e) {
    windows->setLoop(afterwards);
    errors->show(e.what());
    return failureStatus;
  }
}

}  // namespace plat
