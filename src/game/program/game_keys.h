#pragma once
// The game window's key table: player 1 on the arrows and keypad 0, 1, 2; player 2 on W, A, S,
// D, Tab, Q and 1.
#include "platform/input.h"

namespace game {

plat::KeyTable gameKeys();

}  // namespace game
