#pragma once
// Little-endian fields and unsigned LEB128 counts, written to a byte vector and read back from a
// span with every read checked against its end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/replay/replay_format.h"

namespace game {

class ByteWriter {
 public:
  void u8(std::uint8_t v) { bytes.push_back(v); }
  void u16(std::uint16_t v) { unsignedField(v, 2); }
  void u32(std::uint32_t v) { unsignedField(v, 4); }
  void u64(std::uint64_t v) { unsignedField(v, 8); }
  void varint(std::uint64_t v);
  // Up to 255 bytes, after a one-byte length.
  void shortString(const std::string& s);
  void raw(std::span<const std::uint8_t> data);

  std::vector<std::uint8_t> bytes;

 private:
  void unsignedField(std::uint64_t v, int width);
};

// Every read throws ShortRead when the data ends before the field does.
class ByteReader {
 public:
  struct ShortRead {};
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::uint8_t u8() { return std::uint8_t(unsignedField(1)); }
  std::uint16_t u16() { return std::uint16_t(unsignedField(2)); }
  std::uint32_t u32() { return std::uint32_t(unsignedField(4)); }
  std::uint64_t u64() { return unsignedField(8); }
  // Throws ReplayError for a count longer than ten bytes.
  std::uint64_t varint();
  std::string shortString();
  std::span<const std::uint8_t> raw(std::size_t n);

  std::size_t position() const { return at_; }
  std::size_t left() const { return data_.size() - at_; }
  bool atEnd() const { return at_ == data_.size(); }

 private:
  std::uint64_t unsignedField(int width);
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

}  // namespace game
