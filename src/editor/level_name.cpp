#include "editor/level_name.h"

namespace editor {
namespace {

bool allowed(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

std::string levelNameProblem(const std::string& name) {
  if (name.empty()) return "Type a name for the level.";
  if (name.size() > MaxLevelName)
    return "A level's name has at most " + std::to_string(MaxLevelName) + " characters.";
  for (char c : name) {
    if (!allowed(c))
      return "A level's name has only letters, digits, - and _ (not \"" + name + "\").";
  }
  return {};
}

}  // namespace editor
