#include "game/replay/replay_bytes.h"

#include <cstring>

namespace game {

void ByteWriter::unsignedField(std::uint64_t v, int width) {
  const std::size_t at = bytes.size();
  bytes.resize(at + std::size_t(width));
  std::uint8_t* out = bytes.data() + at;
  for (int i = 0; i < width; ++i) out[i] = std::uint8_t(v >> (8 * i));
}

void ByteWriter::varint(std::uint64_t v) {
  while (v >= 0x80) {
    bytes.push_back(std::uint8_t(v | 0x80));
    v >>= 7;
  }
  bytes.push_back(std::uint8_t(v));
}

void ByteWriter::shortString(const std::string& s) {
  const std::size_t n = s.size() < 255 ? s.size() : 255;
  u8(std::uint8_t(n));
  raw({reinterpret_cast<const std::uint8_t*>(s.data()), n});
}

// By resize and copy: GCC 12 warns falsely of an overflow in vector::insert from a span.
void ByteWriter::raw(std::span<const std::uint8_t> data) {
  if (data.empty()) return;
  const std::size_t at = bytes.size();
  bytes.resize(at + data.size());
  std::memcpy(bytes.data() + at, data.data(), data.size());
}

std::uint64_t ByteReader::unsignedField(int width) {
  if (left() < std::size_t(width)) throw ShortRead{};
  std::uint64_t v = 0;
  for (int i = 0; i < width; ++i) v |= std::uint64_t(data_[at_ + std::size_t(i)]) << (8 * i);
  at_ += std::size_t(width);
  return v;
}

std::uint64_t ByteReader::varint() {
  std::uint64_t v = 0;
  for (int shift = 0; shift < 70; shift += 7) {
    const std::uint8_t b = u8();
    if (shift == 63 && b > 1) break;
    v |= std::uint64_t(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return v;
  }
  throw ReplayError("a count does not fit in 64 bits");
}

std::string ByteReader::shortString() {
  const std::size_t n = u8();
  const auto bytes = raw(n);
  return {bytes.begin(), bytes.end()};
}

std::span<const std::uint8_t> ByteReader::raw(std::size_t n) {
  if (left() < n) throw ShortRead{};
  const auto out = data_.subspan(at_, n);
  at_ += n;
  return out;
}

}  // namespace game
