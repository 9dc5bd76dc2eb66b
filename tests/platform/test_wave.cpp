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

#include "common/little_endian.h"

namespace audiotest {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t BytesPerSecond = 44100 * 2 * 2;
// Output mixed before a caller's action may still be on its way to the file: at most one
// buffer of the device (2048 frames). Skipped with room to spare.
constexpr std::size_t InFlight = BytesPerSecond / 5;
// How long the output may stand still before it counts as stopped: far beyond one buffer.
constexpr auto Stalled = std::chrono::seconds(20);

std::size_t bytesOf(double seconds) {
  return std::size_t(seconds * BytesPerSecond) / 4 * 4;
}

}  // namespace

void writeTone(const fs::path& path, int milliseconds, int amplitude) {
  const std::uint32_t rate = 22050, samples = rate * std::uint32_t(milliseconds) / 1000,
                      bytes = samples * 2;
  std::vector<std::uint8_t> out;
  auto tag = [&out](const char* text) { out.insert(out.end(), text, text + 4); };
  tag("RIFF");
  common::putLittle32(out, 36 + bytes);
  tag("WAVE");
  tag("fmt ");
  common::putLittle32(out, 16);
  common::putLittle16(out, 1);
  common::putLittle16(out, 1);
  common::putLittle32(out, rate);
  common::putLittle32(out, rate * 2);
  common::putLittle16(out, 2);
  common::putLittle16(out, 16);
  tag("data");
  common::putLittle32(out, bytes);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double s = amplitude * std::sin(2 * std::numbers::pi * i / 105);
    common::putLittle16(out, std::uint16_t(std::int16_t(std::lround(s))));
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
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
