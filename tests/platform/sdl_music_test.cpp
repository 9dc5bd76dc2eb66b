// SDL_mixer music with the dummy audio driver (no sound device needed).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/little_endian.h"
#include "platform/errors.h"
#include "platform/music.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit wave of a quiet square tone.
void writeWave(const fs::path& path, int milliseconds) {
  const std::uint32_t rate = 22050, samples = rate * milliseconds / 1000, bytes = samples * 2;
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
  for (std::uint32_t i = 0; i < samples; ++i)
    common::putLittle16(out, (i / 50) % 2 ? 2000 : std::uint16_t(-2000));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

class SdlMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir = fs::temp_directory_path() / ("music-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(SdlMusicTest, MissingFileReportsTheMixersReason) {
  auto music = makeSdlMusic();
  try {
    music->open((dir / "music0.wav").string());
    FAIL() << "opened a missing file";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()), "");
  }
  EXPECT_FALSE(music->isOpen());
  music->play();  // without music: nothing, no failure
  music->stop();
  EXPECT_FALSE(music->playing());
}

TEST_F(SdlMusicTest, NoAudioDeviceIsAnErrorNotACrash) {
  writeWave(dir / "music0.wav", 100);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto music = makeSdlMusic();
  EXPECT_THROW(music->open((dir / "music0.wav").string()), Error);
  EXPECT_FALSE(music->isOpen());
}

TEST_F(SdlMusicTest, StopKeepsPlayingStateAndPlayAtTheEndStartsAgain) {
  writeWave(dir / "music0.wav", 300);
  auto music = makeSdlMusic();
  music->open((dir / "music0.wav").string());
  ASSERT_TRUE(music->isOpen());
  EXPECT_FALSE(music->playing());  // opened, silent
  music->play();
  EXPECT_TRUE(music->playing());
  music->play();
  EXPECT_TRUE(music->playing());
  music->stop();
  EXPECT_FALSE(music->playing());
  music->play();
  EXPECT_TRUE(music->playing());
  // Played to the end (the dummy device consumes in real time): no fixed time is asserted.
  for (int i = 0; i < 1000 && music->playing(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(music->playing());
  music->play();
  EXPECT_TRUE(music->playing());
}

}  // namespace
}  // namespace plat
