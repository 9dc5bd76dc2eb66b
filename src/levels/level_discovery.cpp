/*
 * Finds level pairs on disk and resolves file names without regard to letter case. listFolder
 * gives sorted entry names, which discoverLevels scans for .bmp files with a matching .txt.
 * resolveFileName and levelPath turn an upper-cased chooser name back into a path to the files as
 * they are spelled. findLevels splits the own folder's levels into those shown and those a
 * built-in level of the same name hides. Case folding covers ASCII A-Z only.
 */
#include "levels/level_discovery.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "common/user_folders.h"

namespace levels {
namespace {

constexpr int SearchSteps = 201;  // the first entry, then 200 further steps

// Only ASCII letters fold, so other bytes, such as those of UTF-8 letters, compare as they are.
char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerCase(x) == lowerCase(y);
         });
}

bool endsWithIgnoringCase(const std::string& name, const std::string& suffix) {
  return name.size() >= suffix.size() &&
         sameIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

bool hasEntry(const std::vector<std::string>& entries, const std::string& name) {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const std::string& e) { return sameIgnoringCase(e, name); });
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

}  // namespace

std::string upperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return text;
}

std::vector<std::string> listFolder(const std::string& folder) {
  std::vector<std::string> names;
  // The deleter closes the folder on every return. A folder that cannot be opened gives an empty
  // list.
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  // The file system's own order is that of its hash tables; names in the order a player reads
  // them (letter case aside, then byte order) make the 201-picture limit keep the same levels
  // on every machine.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const auto ordered = [](char x, char y) { return lowerCase(x) < lowerCase(y); };
    // The order ignores case first. Names equal aside from case fall back to byte order, so "ABC"
    // comes before "abc" because 'A' (65) is below 'a' (97).
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), ordered)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), ordered)) return false;
    return a < b;
  });
  return names;
}

std::vector<std::string> discoverLevels(const std::string& folder) {
  const std::vector<std::string> entries = listFolder(folder);
  std::vector<std::string> levels;
  int steps = 0;
  for (const std::string& name : entries) {
    // Every .bmp entry counts toward the limit, paired or not. The 202nd .bmp entry and those
    // after it are never looked at.
    if (steps == SearchSteps) break;
    if (!endsWithIgnoringCase(name, ".bmp")) continue;
    ++steps;
    // The last four characters are cut off whatever their letter case, so "Arena.BMP" gives
    // "Arena".
    const std::string level = name.substr(0, name.size() - 4);
    if (!hasEntry(entries, level + ".txt")) continue;
    std::string shown = upperCased(level);
    // "arena.bmp" and "ARENA.bmp" both give "ARENA", so the name is listed only once.
    if (std::find(levels.begin(), levels.end(), shown) == levels.end()) {
      levels.push_back(std::move(shown));
    }
  }
  return levels;
}

std::string resolveFileName(const std::string& path) {
  struct stat info {};
  // lstat does not follow links, so a link whose target is missing still counts as existing and is
  // returned as written.
  if (::lstat(path.c_str(), &info) == 0) return path;
  const auto slash = path.rfind('/');
  // A bare name is searched in "." but given back without a folder: asking for "arena.txt" can
  // give "ARENA.TXT".
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string prefix = slash == std::string::npos ? "" : folder;
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  for (const std::string& entry : listFolder(folder)) {
    // The first match follows listFolder's order. With "Arena.txt" and "arena.txt" both present
    // and "ARENA.txt" asked for, "Arena.txt" is returned.
    if (sameIgnoringCase(entry, base)) return prefix + entry;
  }
  return path;
}

std::string ownLevelFolder() {
  const std::string data = common::userFolder(common::UserFolder::Data);
  return data.empty() ? data : data + "/levels";
}

FoundLevels findLevels(const LevelFolders& folders) {
  FoundLevels found;
  found.builtIn = discoverLevels(folders.builtIn);
  if (folders.own.empty()) return found;
  for (std::string& level : discoverLevels(folders.own)) {
    const bool builtIn =
        std::find(found.builtIn.begin(), found.builtIn.end(), level) != found.builtIn.end();
    (builtIn ? found.hidden : found.own).push_back(std::move(level));
  }
  return found;
}

namespace {

std::string inFolder(const std::string& folder, const std::string& name) {
  // The current folder is left out, so built-in paths read "ARENA" rather than "./ARENA".
  return folder == "." ? name : folder + "/" + name;
}

bool hasLevel(const std::string& folder, const std::string& name) {
  const std::string path = inFolder(folder, name);
  struct stat info {};
  // stat follows links, and both files must be found for the level to count as there.
  return ::stat(resolveFileName(path + ".txt").c_str(), &info) == 0 &&
         ::stat(resolveFileName(path + ".bmp").c_str(), &info) == 0;
}

}  // namespace

std::string levelPath(const LevelFolders& folders, const std::string& name) {
  // The own folder is used only when the built-in folder lacks either file and the own folder has
  // both.
  if (!folders.own.empty() && !hasLevel(folders.builtIn, name) && hasLevel(folders.own, name))
    return inFolder(folders.own, name);
  // With neither folder holding the level, the built-in path is returned so that opening it names
  // the missing file.
  return inFolder(folders.builtIn, name);
}

}  // namespace levels
