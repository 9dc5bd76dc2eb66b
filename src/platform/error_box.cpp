#include "platform/error_box.h"

#include <cstdio>

namespace plat {

std::string errorBoxText(const std::string& message) {
  if (message.empty()) return message;
  const auto last = static_cast<unsigned char>(message.back());
  return last > static_cast<unsigned char>('.') ? message + "." : message;
}

namespace {

class StderrErrorBox final : public ErrorBox {
 public:
  explicit StderrErrorBox(std::string title) : title_(std::move(title)) {}
  void show(const std::string& message) override {
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), errorBoxText(message).c_str());
  }

 private:
  std::string title_;
};

}  // namespace

std::unique_ptr<ErrorBox> makeStderrErrorBox(const std::string& programName) {
  return std::make_unique<StderrErrorBox>(programName);
}

}  // namespace plat
