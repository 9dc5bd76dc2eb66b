#include "platform/error_box.h"

#include <SDL.h>

#include <cstdio>

namespace plat {

std::string errorBoxText(const std::string& message) {
  if (message.empty()) return message;
  const auto last = static_cast<unsigned char>(message.back());
  return last > static_cast<unsigned char>('.') ? message + "." : message;
}

namespace {

class SdlErrorBox final : public ErrorBox {
 public:
  explicit SdlErrorBox(std::string title) : title_(std::move(title)) {}

  // Blocks until answered. Without a display the message still reaches the user on stderr.
  void show(const std::string& message) override {
    const std::string text = errorBoxText(message);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_.c_str(), text.c_str(), nullptr) != 0)
      std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
  }

 private:
  std::string title_;
};

}  // namespace

std::unique_ptr<ErrorBox> makeSdlErrorBox(const std::string& programName) {
  return std::make_unique<SdlErrorBox>(programName);
}

}  // namespace plat
