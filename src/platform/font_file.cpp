#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "platform/canvas.h"

namespace plat {

std::string findFontFile(const std::string& family, bool bold) {
  using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  PatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
  if (!pattern) return {};
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  // The text renderer needs an outline face; old bitmap faces of the same name will not do.
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) return {};
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
  if (!match || result != FcResultMatch) return {};
  FcBool scalable = FcFalse;
  FcChar8* file = nullptr;
  if (FcPatternGetBool(match.get(), FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
    return {};
  return reinterpret_cast<const char*>(file);
}

}  // namespace plat
