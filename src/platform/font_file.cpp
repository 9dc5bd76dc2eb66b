#include <fontconfig/fontconfig.h>

#include <future>
#include <memory>
#include <string>

#include "platform/canvas.h"

namespace plat {
namespace {

// Reading the font configuration takes tens of milliseconds; a program reads it while it starts
// its window, and its first text waits for the reading to end.
std::future<void>& configurationRead() {
  static std::future<void> read;
  return read;
}

void awaitConfiguration() {
  if (configurationRead().valid()) configurationRead().get();
}

}  // namespace

void startReadingFonts() {
  if (!configurationRead().valid())
    configurationRead() = std::async(std::launch::async, [] { FcInit(); });
}

std::string findFontFile(const std::string& family, bool bold) {
  awaitConfiguration();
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
