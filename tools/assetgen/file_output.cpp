#include "file_output.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

void writeBytes(const std::string& path, const char* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(data, std::streamsize(size));
  if (out) out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  writeBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void writeFile(const std::string& path, const std::string& text) {
  writeBytes(path, text.data(), text.size());
}

}  // namespace assetgen
