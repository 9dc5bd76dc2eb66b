#include "editor/script_commands.h"

#include <ostream>

#include "common/bmp_encoder.h"
#include "common/error.h"
#include "level_art/level_painter.h"
#include "level_art/level_palettes.h"
#include "levels/grid_file.h"
#include "levels/level_checks.h"
#include "levels/level_discovery.h"

namespace editor {
namespace {

// The grid as the game reads it; the reader's message on `err` when it cannot.
bool readGrid(const std::string& path, levels::LevelGrid& grid, std::ostream& err) {
  try {
    grid = levels::plainWalls(levels::readGridFile(path));
  } catch (const common::Error& e) {
    err << "skarna-edit: " << e.what() << '\n';
    return false;
  }
  return true;
}

bool endsInTxt(const std::string& path) {
  if (path.size() < 5) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".txt";
}

}  // namespace

int checkGridFile(const std::string& gridPath, std::ostream& out, std::ostream& err) {
  levels::LevelGrid grid;
  if (!readGrid(gridPath, grid, err)) return ExitUnreadable;
  bool passed = true;
  for (const levels::CheckLine& line : levels::describeChecks(levels::checkLevel(grid))) {
    out << (line.passed ? "ok: " : "FAIL: ") << line.text << '\n';
    passed = passed && line.passed;
  }
  return passed ? ExitPassed : ExitCheckFailed;
}

int paintGridFile(const std::string& gridPath, std::size_t palette, std::ostream& out,
                  std::ostream& err, const common::WriteCall& writeCall) {
  if (!endsInTxt(gridPath)) {
    err << "skarna-edit: " << gridPath << " is no grid file: its name ends in .txt\n";
    return ExitUnreadable;
  }
  if (palette >= art::LevelPalettes.size()) {
    err << "skarna-edit: there is no palette " << palette + 1 << '\n';
    return ExitUnreadable;
  }
  levels::LevelGrid grid;
  if (!readGrid(gridPath, grid, err)) return ExitUnreadable;
  const art::Image image = art::paintLevel(grid, art::LevelPalettes[palette].palette);
  const std::vector<std::uint8_t> bytes =
      common::encodeBmp24(image.width, image.height, [&image](int x, int y) {
        const art::Rgb c = image.at(x, y);
        return common::BmpPixel{c.r, c.g, c.b};
      });
  // An existing picture is replaced under its own spelling (Level.BMP stays Level.BMP).
  const std::string picturePath =
      levels::resolveFileName(gridPath.substr(0, gridPath.size() - 4) + ".bmp");
  try {
    common::writeFileAtomically(picturePath, bytes, writeCall);
  } catch (const common::Error& e) {
    err << "skarna-edit: " << e.what() << '\n';
    return ExitUnreadable;
  }
  out << "painted " << picturePath << " in palette " << palette + 1 << " ("
      << art::LevelPalettes[palette].name << ")\n";
  return ExitPassed;
}

}  // namespace editor
