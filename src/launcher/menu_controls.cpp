#include "launcher/menu_controls.h"

namespace launcher {
namespace {

// A controller's stick and first button feed the same states.
constexpr plat::InputState UpState = plat::InputState::Up;
constexpr plat::InputState DownState = plat::InputState::Down;
constexpr plat::InputState EnterState = plat::InputState::Btn1;

}  // namespace

plat::KeyTable menuKeyTable() {
  return {{UpState, plat::Key::Up}, {DownState, plat::Key::Down}, {EnterState, plat::Key::Return}};
}

MenuInput menuInputOf(const plat::InputSet& sample) {
  return {sample.has(UpState), sample.has(DownState), sample.has(EnterState)};
}

}  // namespace launcher
