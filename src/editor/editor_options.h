#pragma once
// skarna-edit's command line.
#include <cstddef>
#include <string>
#include <vector>

namespace editor {

struct EditorOptions {
  enum class Mode { Window, Check, Paint, Help };
  Mode mode = Mode::Window;
  std::string folder;       // --folder: the level folder; empty: single/ beside the program
  std::string gridFile;     // --check and --paint
  std::size_t palette = 0;  // --palette N is palette N - 1
};

// The arguments after the program's name. Throws std::invalid_argument with a message for the
// user on anything it does not understand.
EditorOptions parseEditorOptions(const std::vector<std::string>& arguments);

// The text of --help, palettes included.
std::string editorUsage();

}  // namespace editor
