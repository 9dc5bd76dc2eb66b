// portik: the full-screen launcher menu. Started from its install folder, which holds
// objekt/lebka.bmp and the game's folders single/ and network/.
#include <exception>
#include <iostream>
#include <memory>

#include "launcher/launcher_window.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/errors.h"
#include "platform/event_loop.h"
#include "platform/program_start.h"
#include "platform/window.h"

int main() {
  std::unique_ptr<plat::WindowSystem> windows = plat::openSdlWindowSystem("portik");
  if (!windows) return launcher::CannotRunStatus;
  plat::RealClock clock;
  plat::EventLoop loop(clock, windows->events());
  windows->setLoop(loop);
  std::unique_ptr<plat::ErrorBox> errorBox = windows->makeErrorBox("portik");
  loop.setErrorHandler([&errorBox](const std::string& message) { errorBox->show(message); });
  try {
    std::unique_ptr<plat::ProgramStarter> starter = plat::makeDetachedStarter();
    return launcher::runPortik({loop, *windows, *starter});
  } catch (const plat::Error& e) {
    errorBox->show(e.what());
    return launcher::CannotRunStatus;
  }
}
