#pragma once
// The emblem the menu shows at its lower left: a grey, shaded diamond frame around two
// letters, on magenta, the key colour that drawing leaves out.
#include "platform/color.h"
#include "platform/picture.h"

namespace launcher {

constexpr int EmblemWidth = 149;
constexpr int EmblemHeight = 152;
constexpr plat::Color EmblemKey = 0xFF00FF;

plat::Picture makeEmblem();

}  // namespace launcher
