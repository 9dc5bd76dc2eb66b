// skarna: the duel for two at one keyboard. Runs from the folder that holds its levels.
#include <cstdio>
#include <memory>

#include "game/program/skarna_program.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/errors.h"
#include "platform/music.h"
#include "platform/sound_effects.h"
#include "platform/window.h"

int main() {
  std::unique_ptr<plat::WindowSystem> windows;
  try {
    windows = plat::makeSdlWindowSystem();
  } catch (const plat::Error& e) {
    plat::makeStderrErrorBox("skarna")->show(e.what());
    return 1;
  }
  std::unique_ptr<plat::ErrorBox> errors = windows->makeErrorBox("skarna");
  plat::RealClock clock;
  // Answers the error box of a program that could not be made: its own loop is gone then.
  plat::EventLoop afterwards(clock, windows->events());
  try {
    auto music = plat::makeSdlMusic();
    auto effects = plat::makeSdlSoundEffects();
    game::SkarnaProgram program(*windows, clock, *music, *effects, *errors);
    program.run();
  } catch (const plat::Error& e) {
    windows->setLoop(afterwards);
    errors->show(e.what());
    return 1;
  }
  return 0;
}
