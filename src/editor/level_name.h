#pragma once
// The names the editor gives levels: the file names NAME.bmp and NAME.txt in the level folder.
// Only letters, digits, '-' and '_', so that a name never leads out of the folder and the game
// can be started with it as one parameter.
#include <cstddef>
#include <string>

namespace editor {

constexpr std::size_t MaxLevelName = 40;

// Empty when `name` can name a level; otherwise why not, as a sentence for the user.
std::string levelNameProblem(const std::string& name);

}  // namespace editor
