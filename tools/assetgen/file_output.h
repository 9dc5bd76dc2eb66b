#pragma once
// Whole-file output with an error that names the file.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Throws std::runtime_error "cannot write PATH" when the file cannot be created or written.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
void writeFile(const std::string& path, const std::string& text);

}  // namespace assetgen
