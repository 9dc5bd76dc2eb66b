#include "game/frame/game_images.h"

#include "game/frame/stored_pictures.h"
#include "platform/errors.h"

namespace game {
namespace {

void addTransparent(plat::ImageList& list, plat::Picture picture) {
  int item = list.add();
  list.setPicture(item, std::move(picture));
  list.setTransparent(item, true, plat::kWhite);
}

}  // namespace

void setUpStoredImages(GameImages& images) {
  for (const plat::Picture& figure : figurePictures()) {
    addTransparent(images.DXImageList1, figure);
    addTransparent(images.DXImageList2, figure);
  }
  images.DXImageList1.add();  // the background slot, filled by Start
  addTransparent(images.DXImageList3, beamPicture(false));
  addTransparent(images.DXImageList3, beamPicture(true));
}

void attachImages(plat::Display& display, GameImages& images) {
  display.attach(images.DXImageList1);
  display.attach(images.DXImageList2);
  display.attach(images.DXImageList3);
  display.attach(images.DXImageList4);
}

void fillBloodImages(plat::ImageList& blood, const std::string& folder,
                     const std::function<void(const std::string&)>& report) {
  for (int n = 1; n <= BloodPictureCount; ++n) {
    int item = blood.add();
    try {
      blood.load(item, folder + "/krv" + std::to_string(n) + ".bmp");
    } catch (const plat::Error& e) {
      report(e.what());
    }
    blood.setTransparent(item, true, plat::kWhite);
  }
}

}  // namespace game
