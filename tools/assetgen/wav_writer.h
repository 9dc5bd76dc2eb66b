#pragma once
// Writes sound as a RIFF/WAVE file of 16-bit PCM samples, one channel.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);
// Throws std::runtime_error naming the path when the file cannot be written.
void writeWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path);

}  // namespace assetgen
