#include "game/program/game_controls.h"

#include <array>

namespace game {
namespace {

struct ControlBinding {
  Action action;
  plat::InputState state;
  plat::Key key;
  plat::PadSlot pad;
  plat::PadControl control;
};

using plat::InputState;
using plat::Key;
using plat::PadControl;
using plat::PadSlot;

// Changing a key or a controller's button is a change of one line here.
constexpr std::array<ControlBinding, ActionCount> Controls = {{
    {Action::Player1Up, InputState::Up, Key::Up, PadSlot::First, PadControl::Up},
    {Action::Player1Down, InputState::Down, Key::Down, PadSlot::First, PadControl::Down},
    {Action::Player1Left, InputState::Left, Key::Left, PadSlot::First, PadControl::Left},
    {Action::Player1Right, InputState::Right, Key::Right, PadSlot::First, PadControl::Right},
    {Action::Player1Laser, InputState::Btn1, Key::Keypad0, PadSlot::First, PadControl::A},
    {Action::Player1Mine, InputState::Btn3, Key::Keypad1, PadSlot::First, PadControl::B},
    {Action::Player1Teleport, InputState::Btn4, Key::Keypad2, PadSlot::First, PadControl::X},
    {Action::Player2Up, InputState::Btn29, Key::W, PadSlot::Second, PadControl::Up},
    {Action::Player2Down, InputState::Btn30, Key::S, PadSlot::Second, PadControl::Down},
    {Action::Player2Left, InputState::Btn28, Key::A, PadSlot::Second, PadControl::Left},
    {Action::Player2Right, InputState::Btn31, Key::D, PadSlot::Second, PadControl::Right},
    {Action::Player2Laser, InputState::Btn32, Key::Tab, PadSlot::Second, PadControl::A},
    {Action::Player2Mine, InputState::Btn2, Key::Q, PadSlot::Second, PadControl::B},
    {Action::Player2Teleport, InputState::Btn5, Key::Digit1, PadSlot::Second, PadControl::X},
}};

}  // namespace

plat::KeyTable gameKeyTable() {
  plat::KeyTable table;
  for (const ControlBinding& c : Controls) table.push_back({c.state, c.key});
  return table;
}

plat::PadTable gamePadTable() {
  plat::PadTable table;
  for (const ControlBinding& c : Controls) table.push_back({c.state, c.pad, c.control});
  return table;
}

ActionSet actionsOf(const plat::InputSet& sample) {
  ActionSet actions;
  for (const ControlBinding& c : Controls)
    if (sample.has(c.state)) actions.add(c.action);
  return actions;
}

}  // namespace game
