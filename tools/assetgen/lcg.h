#pragma once
// The generator's own pseudo-random numbers: a fixed-seed linear congruential generator, so
// every run paints and composes the same bytes.
#include <cstdint>

namespace assetgen {

class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  std::uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_;
  }
  // Uniform in [0, 1).
  double unit() { return double(next() >> 8) / double(1u << 24); }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  // Uniform in [0, n).
  int below(int n) { return int((std::uint64_t(next()) * std::uint64_t(n)) >> 32); }

 private:
  std::uint32_t state_;
};

}  // namespace assetgen
