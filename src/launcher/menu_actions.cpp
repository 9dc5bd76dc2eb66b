// What Enter does on the menu: end, start the game, or the help page.
#include <string>

#include "launcher/game_start.h"
#include "launcher/help_page.h"
#include "launcher/launcher_window.h"

namespace launcher {

// Closing the main window only asks the loop to end: the rest of the tick still runs.
void TForm1::actOnEnter() {
  if (menu.selection == kExitEntry) window->close();
  if (menu.selection == kPlayEntry) {
    window->close();
    startProgram(kGameFile, kGameParameters, kSingleFolder, kShowHidden);
  }
  if (menu.selection == kNetworkEntry) {
    window->close();
    startProgram(kGameFile, kGameParameters, kNetworkFolder, kShowHidden);
  }
  if (menu.selection == kHelpEntry) showHelpPage();
}

int TForm1::startProgram(std::string_view file, std::string_view parameters,
                         std::string_view directory, int showCommand) {
  return launcher::startProgram(starter_, file, parameters, directory, showCommand);
}

// The menu frame drawn before the page is never shown; the tick's own flip shows black after it.
void TForm1::showHelpPage() {
  loop_.setFrameTimerEnabled(false);
  DXDraw1.fill();
  drawHelpText(DXDraw1.canvas());
  DXDraw1.canvas().release();
  DXDraw1.flip();
  loop_.sleep(kHelpPause);
  waitForEnter();
  loop_.sleep(kHelpPause);
  DXDraw1.fill();
  loop_.setFrameTimerEnabled(true);
}

// Window messages go on being handled, but no tick runs. Pending events are handled before each
// look at the keys, since they are what brings the keys' state up to date: a press that ended
// during the pause does not count as Enter. Closing the window (or a termination signal, which
// arrives as a close) also ends the wait: the closed window is no longer active, so no Enter
// could ever be seen again.
void TForm1::waitForEnter() {
  for (;;) {
    loop_.processMessages();
    if (loop_.quitting()) return;
    if (DXInput1.update().has(plat::InputState::Btn1)) return;
    loop_.sleep(kHelpPoll);
  }
}

}  // namespace launcher
