// SDL_mixer music with the dummy audio driver (no sound device needed).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/errors.h"
#include "platform/music.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

void put16(std::ofstream& out, std::uint16_t v) {
  out.put(char(v & 0xFF)).put(char(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, std::uint16_t(v & 0xFFFF));
  put16(out, std::uint16_t(v >> 16));
}

// A mono 16-bit wave of a quiet square tone.
void writeWave(const fs::path& path, int milliseconds) {
  const std::uint32_t rate = 22050, samples = rate * milliseconds / 1000, bytes = samples * 2;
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
  for (std::uint32_t i = 0; i < samples; ++i)
    put16(out, (i / 50) % 2 ? 2000 : std::uint16_t(-2000));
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
