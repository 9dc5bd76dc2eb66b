#include "asset_set.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "blood_painter.h"
#include "bmp_writer.h"
#include "common/file_bytes.h"
#include "level_art/level_painter.h"
#include "level_catalogue.h"
#include "levels/grid_text.h"
#include "menu_backdrop.h"
#include "sound_effects.h"
#include "tune.h"
#include "wav_writer.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

fs::path makeFolder(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw std::runtime_error("cannot create " + path.string() + ": " + error.message());
  return path;
}

void writeLevels(const fs::path& single) {
  for (const Level& level : defaultLevels()) {
    const std::string problem = fairnessProblem(level.grid);
    if (!problem.empty()) throw std::runtime_error("level " + level.name + ": " + problem);
    common::writeFileAtomically((single / (level.name + ".txt")).string(),
                                levels::gridText(level.grid));
    writeBmp(art::paintLevel(level.grid, level.palette), (single / (level.name + ".bmp")).string());
  }
}

}  // namespace

void writeDefaultAssets(const std::string& folder) {
  const fs::path root(folder);
  const fs::path objekt = makeFolder(root / "objekt");
  const fs::path single = makeFolder(root / "single");
  const fs::path singleObjekt = makeFolder(single / "objekt");

  writeBmp(paintMenuBackdrop(), (objekt / "lebka.bmp").string());
  writeWav(composeTune(), TuneRate, (objekt / "music0.wav").string());
  writeLevels(single);
  for (int n = 1; n <= 4; ++n) {
    writeBmp(paintBloodSplat(std::uint32_t(n)),
             (singleObjekt / ("krv" + std::to_string(n) + ".bmp")).string());
  }
  for (const SoundEffect& effect : soundEffects())
    writeWav(effect.samples, EffectRate, (singleObjekt / (effect.name + ".wav")).string());
}

}  // namespace assetgen
