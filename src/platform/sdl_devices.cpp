#include "platform/sdl_system_parts.h"

#include <algorithm>

namespace plat::sdl {

namespace {

// A stick counts as pushed beyond half of its travel.
constexpr int DeadZone = 16384;

void addStick(InputSet& set, int x, int y) {
  if (x < -DeadZone) set.add(InputState::Left);
  if (x > DeadZone) set.add(InputState::Right);
  if (y < -DeadZone) set.add(InputState::Up);
  if (y > DeadZone) set.add(InputState::Down);
}

}  // namespace

Devices::~Devices() {
  for (auto& [id, d] : devices_) {
    if (d.controller)
      SDL_GameControllerClose(d.controller);
    else if (d.joystick)
      SDL_JoystickClose(d.joystick);
  }
}

bool Devices::keyHeld(Key key) {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  if (keys[scancodeOf(key)]) return true;
  return key == Key::Return && keys[SDL_SCANCODE_KP_ENTER];
}

InputSet Devices::joystick() {
  InputSet set;
  for (auto& [id, d] : devices_) {
    if (d.controller) {
      addStick(set, SDL_GameControllerGetAxis(d.controller, SDL_CONTROLLER_AXIS_LEFTX),
               SDL_GameControllerGetAxis(d.controller, SDL_CONTROLLER_AXIS_LEFTY));
      if (SDL_GameControllerGetButton(d.controller, SDL_CONTROLLER_BUTTON_DPAD_UP))
        set.add(InputState::Up);
      if (SDL_GameControllerGetButton(d.controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN))
        set.add(InputState::Down);
      if (SDL_GameControllerGetButton(d.controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT))
        set.add(InputState::Left);
      if (SDL_GameControllerGetButton(d.controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT))
        set.add(InputState::Right);
      // Face and shoulder buttons in SDL's order: A is button 1.
      for (int b = SDL_CONTROLLER_BUTTON_A; b < SDL_CONTROLLER_BUTTON_DPAD_UP; ++b) {
        if (SDL_GameControllerGetButton(d.controller, SDL_GameControllerButton(b)))
          set.add(button(b + 1));
      }
    } else if (d.joystick) {
      if (SDL_JoystickNumAxes(d.joystick) >= 2)
        addStick(set, SDL_JoystickGetAxis(d.joystick, 0), SDL_JoystickGetAxis(d.joystick, 1));
      const int buttons = std::min(SDL_JoystickNumButtons(d.joystick), 32);
      for (int b = 0; b < buttons; ++b) {
        if (SDL_JoystickGetButton(d.joystick, b)) set.add(button(b + 1));
      }
    }
  }
  return set;
}

void Devices::openDevice(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || devices_.count(id)) return;
  Device d;
  if (SDL_IsGameController(deviceIndex)) d.controller = SDL_GameControllerOpen(deviceIndex);
  if (!d.controller) d.joystick = SDL_JoystickOpen(deviceIndex);
  if (d.controller || d.joystick) devices_[id] = d;
}

void Devices::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
      openDevice(e.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = devices_.find(e.jdevice.which);
      if (it == devices_.end()) break;
      if (it->second.controller)
        SDL_GameControllerClose(it->second.controller);
      else
        SDL_JoystickClose(it->second.joystick);
      devices_.erase(it);
      break;
    }
    default:
      break;
  }
}

}  // namespace plat::sdl
