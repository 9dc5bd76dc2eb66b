// skarna-edit: the level editor. Installed beside portik; it edits the levels in single/ there,
// and the player's own in $XDG_DATA_HOME/skarna/levels, where it saves when single/ cannot be
// written.
// With --check or --paint it works on one grid file and opens no window.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/error.h"
#include "editor/editor_options.h"
#include "editor/editor_program.h"
#include "editor/script_commands.h"
#include "levels/level_discovery.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/program_start.h"
#include "platform/window.h"
#include "platform/windowed_program.h"

namespace {

// `name` in the folder that holds this program.
std::string besideProgram(const std::string& name) {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return name;
  std::string folder(path, std::size_t(n));
  return folder.substr(0, folder.rfind('/') + 1) + name;
}

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int runWindow(const std::string& folder) {
  return plat::runWindowedProgram("skarna-edit", 1, [&folder](const plat::ProgramWindows& p) {
    if (!isFolder(folder)) throw common::Error("There is no level folder " + folder + ".");
    auto starter = plat::makeDetachedStarter();
    editor::EditorProgram program(p.windows, p.clock, p.errors, *starter, folder,
                                  levels::ownLevelFolder());
    program.run();
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  editor::EditorOptions options;
  try {
    options = editor::parseEditorOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "skarna-edit: " << e.what() << "\n\n" << editor::editorUsage();
    return editor::ExitUnreadable;
  }
  switch (options.mode) {
    case editor::EditorOptions::Mode::Help:
      std::cout << editor::editorUsage();
      return 0;
    case editor::EditorOptions::Mode::Check:
      return editor::checkGridFile(options.gridFile, std::cout, std::cerr);
    case editor::EditorOptions::Mode::Paint:
      return editor::paintGridFile(options.gridFile, options.palette, std::cout, std::cerr);
    case editor::EditorOptions::Mode::Window:
      break;
  }
  return runWindow(options.folder.empty() ? besideProgram("single") : options.folder);
}
