#pragma once
// Little-endian fields, as the Windows file formats (bitmaps, waves) store them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace common {

inline void putLittle16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

inline void putLittle32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  putLittle16(out, v & 0xFFFF);
  putLittle16(out, v >> 16);
}

inline std::uint16_t little16(const std::uint8_t* at) {
  return std::uint16_t(at[0] | at[1] << 8);
}

inline std::uint32_t little32(const std::uint8_t* at) {
  return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
         std::uint32_t(at[3]) << 24;
}

}  // namespace common
