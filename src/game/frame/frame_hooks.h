#pragma once
// The drawing side of the tick over a display and the game's image sets. Input and the kill
// notice belong to the program: it derives from this and supplies them.
#include "game/frame/game_images.h"
#include "game/rules/tick.h"
#include "platform/display.h"

namespace game {

class FrameHooks : public TickHooks {
 public:
  FrameHooks(plat::Display& display, GameImages& images) : display_(display), images_(images) {}

  bool canDraw() override { return display_.canDraw(); }
  void drawFloor(const MatchState& state) override;
  void drawBeamSegment(int item, int screenX, int screenY) override;
  void drawFigures(const MatchState& state, const FigureShakes& shakes) override;
  void drawHud(const MatchState& state) override;
  void redrawHud(const MatchState& state) override;
  void drawProximityMarkers(const MatchState& state, const MarkerLeans& leans) override;
  void flip() override { display_.flip(); }

 protected:
  plat::Display& display() { return display_; }
  GameImages& images() { return images_; }

 private:
  plat::Display& display_;
  GameImages& images_;
};

}  // namespace game
