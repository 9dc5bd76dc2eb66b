#include "tests/platform/test_wave.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

namespace audiotest {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t BytesPerSecond = 44100 * 2 * 2;
// Output mixed before a caller's action may still be on its way to the file: at most one
// buffer of the device (2048 frames). Skipped with room to spare.
constexpr std::size_t InFlight = BytesPerSecond / 5;
// How long the output may stand still before it counts as stopped: far beyond one buffer.
constexpr auto Stalled = std::chrono::seconds(20);

void put16(std::ofstream& out, std::uint16_t v) {
  out.put(char(v & 0xFF)).put(char(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, std::uint16_t(v & 0xFFFF));
  put16(out, std::uint16_t(v >> 16));
}

std::size_t bytesOf(double seconds) {
  return std::size_t(seconds * BytesPerSecond) / 4 * 4;
}

}  // namespace

void writeTone(const fs::path& path, int milliseconds, int amplitude) {
  const std::uint32_t rate = 22050, samples = rate * std::uint32_t(milliseconds) / 1000,
                      bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);
  put16(out, 1);
  put32(out, rate);
  put32(out, rate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, bytes);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double s = amplitude * std::sin(2 * std::numbers::pi * i / 105);
    put16(out, std::uint16_t(std::int16_t(std::lround(s))));
  }
}

DiskOutput::DiskOutput(fs::path file) : file_(std::move(file)) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
}

std::size_t DiskOutput::written() const {
  std::error_code error;
  const auto size = fs::file_size(file_, error);
  return error ? 0 : std::size_t(size) / 4 * 4;
}

int DiskOutput::peakIn(std::size_t from, std::size_t bytes) const {
  // Polls while the file grows; gives up only when it stands still for long.
  auto lastGrowth = std::chrono::steady_clock::now();
  std::size_t seen = written();
  while (seen < from + bytes) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::size_t now = written();
    if (now != seen) lastGrowth = std::chrono::steady_clock::now();
    if (now < seen || std::chrono::steady_clock::now() - lastGrowth > Stalled) return -1;
    seen = now;
  }
  std::ifstream in(file_, std::ios::binary);
  in.seekg(std::streamoff(from));
  std::vector<char> raw(bytes);
  in.read(raw.data(), std::streamsize(bytes));
  if (!in) return -1;
  int peak = 0;
  for (std::size_t i = 0; i + 1 < bytes; i += 2) {
    const auto sample = std::int16_t(std::uint8_t(raw[i]) | std::uint8_t(raw[i + 1]) << 8);
    peak = std::max(peak, std::abs(int(sample)));
  }
  return peak;
}

int DiskOutput::peakOfNext(double seconds) const {
  return peakIn(written() + InFlight, bytesOf(seconds));
}

bool DiskOutput::fallsSilent(double seconds) const {
  // A stop fades out within milliseconds; a few windows more are only for a slow machine.
  std::size_t from = written();
  for (int window = 0; window < 50; ++window) {
    const int peak = peakIn(from, bytesOf(seconds));
    if (peak < 0) return false;
    if (peak == 0) return true;
    from += bytesOf(seconds);
  }
  return false;
}

}  // namespace audiotest
