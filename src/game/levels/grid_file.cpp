#include "game/levels/grid_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "game/levels/integer_text.h"
#include "platform/errors.h"

namespace game {
namespace {

constexpr int EndOfText = 26;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openGrid(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) throw plat::Error("File not found");
    throw plat::Error("Access denied");
  }
  if (S_ISDIR(info.st_mode)) throw plat::Error("Access denied");
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) throw plat::Error(errno == ENOENT ? "File not found" : "Access denied");
  return file;
}

// Reads values one by one; once the text has ended every value is 0.
class GridReader {
 public:
  explicit GridReader(std::FILE* file) : file_(file) {}

  std::int32_t next() {
    int c = skipSeparators();
    if (c < 0) return 0;
    std::string token;
    while (c > ' ') {
      token.push_back(char(c));
      c = get();
    }
    auto value = parseInteger(token);
    if (!value) throw plat::Error("Invalid numeric input");
    return *value;
  }

 private:
  // A character, or -1 once the text has ended (end of file or character 26).
  int get() {
    if (ended_) return -1;
    int c = std::getc(file_);
    if (c == EOF || c == EndOfText) {
      ended_ = true;
      return -1;
    }
    return c;
  }
  int skipSeparators() {
    int c = get();
    while (c >= 0 && c <= ' ') c = get();
    return c;
  }

  std::FILE* file_;
  bool ended_ = false;
};

}  // namespace

void readWallGrid(const std::string& path, WallMap& walls) {
  File file = openGrid(path);
  GridReader reader(file.get());
  for (int row = 0; row < ArenaRows; ++row) {
    for (int column = 0; column < ArenaColumns; ++column) {
      walls[std::size_t(wallIndex(column, row))] = std::uint8_t(reader.next());
    }
  }
}

}  // namespace game
