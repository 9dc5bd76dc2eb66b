#include "levels/grid_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "common/error.h"
#include "common/file_bytes.h"
#include "levels/integer_text.h"

namespace levels {
namespace {

constexpr int EndOfText = 26;

std::string fileNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void fail(const std::string& what, const std::string& path, const std::string& why) {
  throw common::Error(what + "\n" + fileNameOf(path) + " " + why);
}

// Reads values one by one; nothing once the text has ended.
class GridReader {
 public:
  explicit GridReader(std::span<const std::uint8_t> text) : text_(text) {}

  // The next value, nothing at the end of the text; throws common::Error for a token that is no
  // integer (the caller names its place).
  std::optional<std::int32_t> next() {
    int c = skipSeparators();
    if (c < 0) return std::nullopt;
    std::string token;
    while (c > ' ') {
      token.push_back(char(c));
      c = get();
    }
    auto value = parseInteger(token);
    if (!value) throw common::Error("Invalid numeric input.");
    return *value;
  }

 private:
  // A character, or -1 once the text has ended (its last byte or a character 26).
  int get() {
    if (ended_ || at_ == text_.size()) {
      ended_ = true;
      return -1;
    }
    const int c = text_[at_++];
    if (c == EndOfText) ended_ = true;
    return ended_ ? -1 : c;
  }
  int skipSeparators() {
    int c = get();
    while (c >= 0 && c <= ' ') c = get();
    return c;
  }

  std::span<const std::uint8_t> text_;
  std::size_t at_ = 0;
  bool ended_ = false;
};

}  // namespace

LevelGrid parseGrid(std::span<const std::uint8_t> text, const std::string& fileName) {
  GridReader reader(text);
  LevelGrid grid;
  for (int k = 0; k < GridValueCount; ++k) {
    const int row = k / ArenaColumns;
    const int column = k % ArenaColumns;
    std::optional<std::int32_t> value;
    try {
      value = reader.next();
    } catch (const common::Error& e) {
      fail(e.what(), fileName,
           "has no integer as value " + std::to_string(k + 1) + " (row " + std::to_string(row + 1) +
               ", column " + std::to_string(column + 1) + ").");
    }
    // The values the text does not give are free floor.
    if (!value) break;
    grid.cells[std::size_t(row)][std::size_t(column)] = std::uint8_t(*value);
  }
  return grid;
}

std::vector<std::uint8_t> readGridBytes(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      fail("File not found.", path, "is not in the game's folder.");
    fail("Access denied.", path, "cannot be read.");
  }
  if (S_ISDIR(info.st_mode)) fail("Access denied.", path, "is a folder, not a grid file.");
  if (std::uintmax_t(info.st_size) > LargestGridFile)
    fail("Access denied.", path, "is larger than any grid file.");
  try {
    return common::readFileBytes(path, LargestGridFile);
  } catch (const common::Error&) {
    fail("Access denied.", path, "cannot be read.");
  }
}

LevelGrid readGridFile(const std::string& path) {
  return parseGrid(readGridBytes(path), fileNameOf(path));
}

}  // namespace levels
