#pragma once
// The four image sets of the game window: figures of player 1 (and the level background in
// item 4), figures of player 2, beam segments, blood splats.
#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/image_list.h"

namespace game {

constexpr int BackgroundItem = 4;
constexpr int BloodPictureCount = 4;

struct GameImages {
  plat::ImageList DXImageList1;  // 0..3 player 1's figure by facing - 1; 4 the background
  plat::ImageList DXImageList2;  // 0..3 player 2's figure
  plat::ImageList DXImageList3;  // 0 horizontal beam segment, 1 vertical
  plat::ImageList DXImageList4;  // 0..3 blood splats, filled from files
};

// Fills sets 1 to 3 with the stored pictures (white transparent) and adds the empty,
// non-transparent background slot; set 4 is left to fillBloodImages.
void setUpStoredImages(GameImages& images);

// Lets the display rebuild the drawable copies of all four sets at every initialisation.
void attachImages(plat::Display& display, GameImages& images);

// Adds items 0..3 to `blood` from folder + "/krv1.bmp" .. "/krv4.bmp", white transparent. A
// picture that cannot be read is passed to `report` as its error message and its item stays
// empty (it draws nothing); the others are still loaded.
void fillBloodImages(plat::ImageList& blood, const std::string& folder,
                     const std::function<void(const std::string&)>& report);

}  // namespace game
