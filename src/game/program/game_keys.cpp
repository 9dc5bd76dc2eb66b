#include "game/program/game_keys.h"

namespace game {

plat::KeyTable gameKeys() {
  using plat::InputState;
  using plat::Key;
  return {
      {InputState::Up, Key::Up},        {InputState::Down, Key::Down},
      {InputState::Left, Key::Left},    {InputState::Right, Key::Right},
      {InputState::Btn1, Key::Keypad0}, {InputState::Btn2, Key::Q},
      {InputState::Btn3, Key::Keypad1}, {InputState::Btn4, Key::Keypad2},
      {InputState::Btn5, Key::Digit1},  {InputState::Btn28, Key::A},
      {InputState::Btn29, Key::W},      {InputState::Btn30, Key::S},
      {InputState::Btn31, Key::D},      {InputState::Btn32, Key::Tab},
  };
}

}  // namespace game
