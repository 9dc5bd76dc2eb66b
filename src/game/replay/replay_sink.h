#pragma once
// Where a recorder's bytes go: a replay file, or a buffer in tests.
#include <cstdint>
#include <span>
#include <string>

namespace game {

class ReplaySink {
 public:
  virtual ~ReplaySink() = default;
  // Hands the bytes to the system whole, so that a killed program leaves them in the file;
  // false on a failure, whose reason error() then tells.
  virtual bool write(std::span<const std::uint8_t> bytes) = 0;
  virtual std::string error() const = 0;
};

}  // namespace game
