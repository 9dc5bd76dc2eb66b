#pragma once
// The one table that binds the players' actions to the input states, and those to keys: player 1
// on the arrows and keypad 0, 1, 2; player 2 on W, A, S, D, Tab, Q and 1. A controller feeds the
// same input states.
#include "game/rules/actions.h"
#include "platform/input.h"
#include "platform/input_state.h"

namespace game {

// The key table the game window's input samples with.
plat::KeyTable gameKeyTable();

// The actions a sample of the input states holds.
ActionSet actionsOf(const plat::InputSet& sample);

}  // namespace game
