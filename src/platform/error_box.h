#pragma once
// The error box: one OK button, the program's name as title, the message as text; modal. The
// window system makes the program's one (WindowSystem::makeErrorBox); where no window can be
// shown the message goes to stderr.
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

// "program: text" on stderr, for a program that has no display at all.
std::unique_ptr<ErrorBox> makeStderrErrorBox(const std::string& programName);

}  // namespace plat
