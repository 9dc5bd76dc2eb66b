#pragma once
// An image set: items of pictures, each drawn whole with its top-left corner at (x, y), leaving
// out its transparent colour when it is transparent. Drawing uses drawable copies in the
// surface's format that rebuild() makes (the display calls it at every initialisation): a
// picture set after that is seen only from the next rebuild, and an item that held no picture
// at the last rebuild draws nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/picture.h"

namespace plat {

class Surface;

class ImageList {
 public:
  ImageList();
  ~ImageList();
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

  // Adds an empty, non-transparent item; returns its index.
  int add();
  int count() const;
  void setPicture(int item, Picture picture);
  // Loads a BMP into the item (errors as loadBmp); the item keeps its old picture on failure.
  void load(int item, const std::string& path);
  const Picture& picture(int item) const;
  void setTransparent(int item, bool transparent, Color key = White);

  // Drawable copies of every item, in the format of `target`.
  void rebuild(const Surface& target);
  void draw(Surface& target, int item, int x, int y) const;

  struct Item;  // defined where the list is implemented

 private:
  std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace plat
