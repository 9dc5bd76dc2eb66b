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
  auto errors = plat::makeSdlErrorBox("skarna");
  try {
    auto windows = plat::makeSdlWindowSystem();
    auto music = plat::makeSdlMusic();
    auto effects = plat::makeSdlSoundEffects();
    plat::RealClock clock;
    game::SkarnaProgram program(*windows, clock, *music, *effects, *errors);
    program.run();
  } catch (const plat::Error& e) {
    errors->show(e.what());
    return 1;
  }
  return 0;
}
