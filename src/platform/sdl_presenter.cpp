#include "platform/errors.h"
#include "platform/sdl_system_parts.h"
#include "platform/surface.h"

namespace plat::sdl {

namespace {

// A renderer that never waits for the monitor: a present must not hold up the next tick.
SDL_Renderer* makeRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return r;
}

// Uploads the frame into a streaming texture of its size, recreating it when the size changed.
bool upload(SDL_Renderer* renderer, SDL_Texture*& texture, int& w, int& h, const Surface& frame) {
  if (!texture || w != frame.width() || h != frame.height()) {
    if (texture) SDL_DestroyTexture(texture);
    w = frame.width();
    h = frame.height();
    texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) return false;
  }
  return SDL_UpdateTexture(texture, nullptr, frame.pixels(), frame.pitch()) == 0;
}

}  // namespace

bool FramePresenter::open() {
  if (renderer_) return true;
  renderer_ = makeRenderer(window_);
  if (!renderer_) throw Error(std::string("Cannot start the display: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  return true;
}

void FramePresenter::close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

void FramePresenter::present(const Surface& frame) {
  if (!renderer_ || !upload(renderer_, texture_, textureW_, textureH_, frame)) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

CanvasPresenter::~CanvasPresenter() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void CanvasPresenter::present(const Surface& canvas) {
  if (!renderer_) renderer_ = makeRenderer(window_);
  if (!renderer_ || !upload(renderer_, texture_, textureW_, textureH_, canvas)) return;
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace plat::sdl
