#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "skarna-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
  std::ofstream out(*this / name, std::ios::binary);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + name);
}

void TempFolder::remove(const std::string& name) const {
  std::filesystem::remove_all(*this / name);
}

void TempFolder::makeFolder(const std::string& name) const {
  std::filesystem::create_directories(*this / name);
}

WorkingDirectory::WorkingDirectory(const std::string& path) {
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) throw std::runtime_error("no working directory");
  previous_ = buffer;
  if (::chdir(path.c_str()) != 0) throw std::runtime_error("cannot enter " + path);
}

WorkingDirectory::~WorkingDirectory() {
  if (::chdir(previous_.c_str()) != 0) std::abort();
}

}  // namespace testing_support
