#pragma once
// Background music from a wave file.
#include <memory>
#include <string>

namespace plat {

class Music {
 public:
  virtual ~Music() = default;
  // Throws plat::Error with the reason when the file cannot be opened.
  virtual void open(const std::string& path) = 0;
  virtual bool isOpen() const = 0;
  // Plays from the current position in the background, rewinding first when at the end; a
  // play while playing changes nothing.
  virtual void play() = 0;
  // Stops and keeps the position.
  virtual void stop() = 0;
  virtual bool playing() const = 0;
};

std::unique_ptr<Music> makeSdlMusic();

}  // namespace plat
