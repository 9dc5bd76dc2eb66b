#pragma once
// What lies behind a Surface, for the platform's own code (presenters, blits, the canvas).
#include <SDL.h>

#include "platform/surface.h"

namespace plat {

struct Surface::Impl {
  SDL_Surface* sdl = nullptr;  // software, RGB565; owned
};

// The SDL surface of a Surface.
inline SDL_Surface* sdlSurface(Surface& s) {
  return s.impl().sdl;
}
inline const SDL_Surface* sdlSurface(const Surface& s) {
  return s.impl().sdl;
}

}  // namespace plat
