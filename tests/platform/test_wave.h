#pragma once
// Wave files for the audio tests, and the mixed output that SDL's disk audio driver writes.
#include <cstddef>
#include <filesystem>

namespace audiotest {

// A mono 16-bit wave at 22050 Hz of a sine tone of the given amplitude, 105 samples a period
// (210 Hz): a whole number of periods in every multiple of 100 ms, so it loops smoothly, and
// no overshoot when the mixer resamples it, so its level in the output is its amplitude.
void writeTone(const std::filesystem::path& path, int milliseconds, int amplitude);

// Sends the audio of devices opened from now on to a file (SDL_AUDIODRIVER=disk), as the
// platform opens it: 16-bit stereo at 44100 Hz, written in real time.
class DiskOutput {
 public:
  explicit DiskOutput(std::filesystem::path file);

  // The loudest sample of `seconds` of output mixed after this call, once written; -1 when
  // the output stops growing before that (the device closed or stuck). Waits for the audio
  // thread, which is why it polls: no fixed time is assumed.
  int peakOfNext(double seconds) const;
  // Waits, as long as the output grows, for `seconds` of silence in a row; false when the
  // output stops growing first.
  bool fallsSilent(double seconds) const;

 private:
  std::size_t written() const;
  // The loudest sample in [from, from + bytes), or -1 when the file does not reach its end.
  int peakIn(std::size_t from, std::size_t bytes) const;

  std::filesystem::path file_;
};

}  // namespace audiotest
