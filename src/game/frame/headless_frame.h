#pragma once
// The game's frame without a screen: ticks run on a given state with a given input, and the
// drawn frame is read back from the surface. The kill notice only records its texts.
#include <string>
#include <vector>

#include "game/frame/frame_hooks.h"
#include "game/frame/game_images.h"
#include "platform/display.h"

namespace game {

class HeadlessFrame {
 public:
  // Stored pictures in place, display initialised, HUD text style set.
  HeadlessFrame();

  // One whole tick.
  void tick(MatchState& state, ActionSet input = {});

  // Initialises the display again (as Start does), e.g. after a picture was set, and gives the
  // new canvas the HUD text style.
  void reinitialize();

  plat::Surface& surface() { return display_.surface(); }
  plat::Display& display() { return display_; }
  GameImages& images() { return images_; }
  int presented() const { return presenter_.presented; }
  // Every notice text in the order shown; modal ones return at once.
  const std::vector<std::string>& notices() const { return hooks_.notices; }

 private:
  struct Hooks final : FrameHooks {
    using FrameHooks::FrameHooks;
    ActionSet sampleInput() override { return input; }
    void showNotice(const std::string& text) override { notices.push_back(text); }
    void showNoticeModal(const std::string& text) override { notices.push_back(text); }
    ActionSet input;
    std::vector<std::string> notices;
  };

  plat::NullPresenter presenter_;
  plat::Display display_{presenter_};
  GameImages images_;
  Hooks hooks_{display_, images_};
};

}  // namespace game
