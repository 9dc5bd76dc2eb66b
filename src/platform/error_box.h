#pragma once
// The standard error box: error icon, one OK button, the program's name as title; modal.
#include <memory>
#include <string>
#include <vector>

namespace plat {

// The message as shown: a full stop is added when its last character sorts after ".".
std::string errorBoxText(const std::string& message);

class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void show(const std::string& message) = 0;
};

// Records the shown texts instead (tests).
class RecordingErrorBox final : public ErrorBox {
 public:
  void show(const std::string& message) override { shown.push_back(errorBoxText(message)); }
  std::vector<std::string> shown;
};

std::unique_ptr<ErrorBox> makeSdlErrorBox(const std::string& programName);

}  // namespace plat
