// The duel's sound effects as wave files the mixer plays over the music: short, clickless at
// both ends, audible, and never louder than the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/assets/asset_reading.h"

namespace {

namespace fs = std::filesystem;

struct Effect {
  const char* name;
  double shortest;  // seconds
  double longest;
};

const Effect Effects[] = {
    {"laser", 0.3, 0.5},     // one turn of the loop
    {"mine", 0.05, 0.4},     //
    {"death", 0.2, 1.0},     //
    {"teleport", 0.2, 0.8},  //
    {"victory", 1.0, 2.5},
};

void PrintTo(const Effect& effect, std::ostream* out) {
  *out << effect.name;
}

// A step into or out of the sound that a listener would hear as a click.
constexpr int NearSilence = 32768 / 100;

assettest::PcmSound readEffect(const std::string& name) {
  return assettest::readPcmWav((fs::path(ASSETS_DIR) / "single/objekt" / (name + ".wav")).string());
}

int peakOf(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

class SoundFile : public ::testing::TestWithParam<Effect> {};

TEST_P(SoundFile, IsMono16BitPcmOfItsLength) {
  const assettest::PcmSound sound = readEffect(GetParam().name);
  EXPECT_EQ(sound.channels, 1);
  EXPECT_EQ(sound.sampleRate, 22050);
  EXPECT_EQ(sound.bitsPerSample, 16);
  const double seconds = double(sound.samples.size()) / 22050;
  EXPECT_GE(seconds, GetParam().shortest);
  EXPECT_LE(seconds, GetParam().longest);
}

TEST_P(SoundFile, StartsAndEndsAtSilence) {
  const assettest::PcmSound sound = readEffect(GetParam().name);
  ASSERT_GT(sound.samples.size(), 100u);
  EXPECT_LT(std::abs(sound.samples.front()), NearSilence);
  EXPECT_LT(std::abs(sound.samples.back()), NearSilence);
}

// Effects play over the music: heard clearly, but at most about two thirds of its loudness.
TEST_P(SoundFile, IsAudibleButQuieterThanTheMusic) {
  const assettest::PcmSound sound = readEffect(GetParam().name);
  const int musicPeak =
      peakOf(assettest::readPcmWav((fs::path(ASSETS_DIR) / "objekt/music0.wav").string()).samples);
  ASSERT_GT(musicPeak, 32768 / 3);
  const int peak = peakOf(sound.samples);
  EXPECT_LE(peak, musicPeak * 7 / 10);
  EXPECT_GE(peak, musicPeak / 4);
  double energy = 0;
  for (std::int16_t s : sound.samples) energy += double(s) * s;
  EXPECT_GT(std::sqrt(energy / double(sound.samples.size())), 32768 * 0.03) << "mostly silence";
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFile, ::testing::ValuesIn(Effects),
                         [](const auto& info) { return std::string(info.param.name); });

// The laser loops while it fires: across the seam, from its last sample into its first, the wave
// must bend no more sharply than anywhere inside it, or every turn of the loop clicks.
TEST(LaserLoop, LastSampleFlowsIntoTheFirst) {
  const std::vector<std::int16_t> s = readEffect("laser").samples;
  ASSERT_GT(s.size(), 3u);
  auto bend = [](int before, int at, int after) { return std::abs(after - 2 * at + before); };
  int sharpest = 0;
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    sharpest = std::max(sharpest, bend(s[i - 1], s[i], s[i + 1]));
  const std::size_t n = s.size();
  EXPECT_LE(bend(s[n - 2], s[n - 1], s[0]), sharpest);
  EXPECT_LE(bend(s[n - 1], s[0], s[1]), sharpest);
  EXPECT_LT(std::abs(s[0] - s[n - 1]), NearSilence);
}

}  // namespace
