#pragma once
// Little-endian fields of the Windows file formats the generator writes.
#include <cstdint>
#include <vector>

namespace assetgen {

inline void put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace assetgen
