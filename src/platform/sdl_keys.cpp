#include "platform/sdl_system_parts.h"

namespace plat::sdl {

int vkCode(const SDL_Keysym& key) {
  switch (key.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    case SDL_SCANCODE_ESCAPE:
      return 27;
    case SDL_SCANCODE_TAB:
      return 9;
    case SDL_SCANCODE_BACKSPACE:
      return 8;
    case SDL_SCANCODE_SPACE:
      return 32;
    case SDL_SCANCODE_LEFT:
      return 37;
    case SDL_SCANCODE_UP:
      return 38;
    case SDL_SCANCODE_RIGHT:
      return 39;
    case SDL_SCANCODE_DOWN:
      return 40;
    case SDL_SCANCODE_KP_0:
      return 96;
    default:
      break;
  }
  if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_9)
    return 97 + (key.scancode - SDL_SCANCODE_KP_1);
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
  return 0;
}

std::optional<Key> keyAt(SDL_Scancode scancode) {
  if (scancode == SDL_SCANCODE_KP_ENTER) return Key::Return;
  for (int k = 0; k <= int(Key::D); ++k) {
    if (scancodeOf(Key(k)) == scancode) return Key(k);
  }
  return std::nullopt;
}

SDL_Scancode scancodeOf(Key key) {
  switch (key) {
    case Key::Up:
      return SDL_SCANCODE_UP;
    case Key::Down:
      return SDL_SCANCODE_DOWN;
    case Key::Left:
      return SDL_SCANCODE_LEFT;
    case Key::Right:
      return SDL_SCANCODE_RIGHT;
    case Key::Return:
      return SDL_SCANCODE_RETURN;
    case Key::Escape:
      return SDL_SCANCODE_ESCAPE;
    case Key::Tab:
      return SDL_SCANCODE_TAB;
    case Key::Keypad0:
      return SDL_SCANCODE_KP_0;
    case Key::Keypad1:
      return SDL_SCANCODE_KP_1;
    case Key::Keypad2:
      return SDL_SCANCODE_KP_2;
    case Key::Digit1:
      return SDL_SCANCODE_1;
    case Key::Q:
      return SDL_SCANCODE_Q;
    case Key::W:
      return SDL_SCANCODE_W;
    case Key::A:
      return SDL_SCANCODE_A;
    case Key::S:
      return SDL_SCANCODE_S;
    case Key::D:
      return SDL_SCANCODE_D;
  }
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace plat::sdl
