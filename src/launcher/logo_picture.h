#pragma once
// The logo the menu shows at its lower right: a word in green lettering on black, where black
// is the key colour that drawing leaves out.
#include "platform/color.h"
#include "platform/picture.h"

namespace launcher {

constexpr int LogoWidth = 89;
constexpr int LogoHeight = 50;
constexpr plat::Color LogoKey = plat::Black;

plat::Picture makeLogo();

}  // namespace launcher
