#pragma once
// The image sets of the game window: each player's figure, the beam segments, the blood
// splats and the level's background picture.
#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/image_list.h"

namespace game {

constexpr int BackgroundItem = 0;
constexpr int BloodPictureCount = 4;

struct GameImages {
  plat::ImageList player1Figures;  // by facing - 1
  plat::ImageList player2Figures;  // the same pictures, a set of its own
  plat::ImageList beams;           // BeamItemHorizontal, BeamItemVertical
  plat::ImageList blood;           // a BloodMap value v draws item v - 1; filled from files
  plat::ImageList background;      // BackgroundItem: the level's picture, loaded by Start
};

// Fills the figure and beam sets with the stored pictures (white transparent) and adds the
// empty, non-transparent background slot; the blood set is left to fillBloodImages.
void setUpStoredImages(GameImages& images);

// Lets the display rebuild the drawable copies of every set at each initialisation.
void attachImages(plat::Display& display, GameImages& images);

// Adds items 0..3 to `blood` from folder + "/krv1.bmp" .. "/krv4.bmp", white transparent. A
// picture that cannot be read is passed to `report` as its error message and its item stays
// empty (it draws nothing); the others are still loaded.
void fillBloodImages(plat::ImageList& blood, const std::string& folder,
                     const std::function<void(const std::string&)>& report);

}  // namespace game
