// The game's music as a wave file that a mixer can loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tests/assets/asset_reading.h"

namespace {

const std::string MusicPath = (std::filesystem::path(ASSETS_DIR) / "objekt/music0.wav").string();

TEST(MusicFile, IsPcmOfAMinuteOrSo) {
  const assettest::PcmSound sound = assettest::readPcmWav(MusicPath);
  EXPECT_TRUE(sound.channels == 1 || sound.channels == 2);
  EXPECT_TRUE(sound.sampleRate == 22050 || sound.sampleRate == 44100);
  EXPECT_EQ(sound.bitsPerSample, 16);
  ASSERT_GT(sound.channels, 0);
  const double seconds = double(sound.samples.size()) / sound.channels / sound.sampleRate;
  EXPECT_GE(seconds, 30);
  EXPECT_LE(seconds, 90);
}

// Starting and ending at silence is what makes the loop seam inaudible.
TEST(MusicFile, StartsAndEndsAtSilenceAndIsNeitherQuietNorClipped) {
  const assettest::PcmSound sound = assettest::readPcmWav(MusicPath);
  ASSERT_GT(sound.samples.size(), 100u);
  const int nearZero = 32768 / 100;
  for (int i = 0; i < sound.channels; ++i) {
    EXPECT_LT(std::abs(sound.samples[std::size_t(i)]), nearZero);
    EXPECT_LT(std::abs(sound.samples[sound.samples.size() - 1 - std::size_t(i)]), nearZero);
  }
  int peak = 0;
  double energy = 0;
  for (std::int16_t s : sound.samples) {
    peak = std::max(peak, std::abs(int(s)));
    energy += double(s) * s;
  }
  EXPECT_GT(peak, 32768 / 3);
  EXPECT_LT(peak, 32767) << "clipped";
  EXPECT_GT(std::sqrt(energy / double(sound.samples.size())), 32768 * 0.05);
}

}  // namespace
