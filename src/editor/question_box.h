#pragma once
// A question with two or three answers in a small window of its own, which waits for the answer
// (the event loop runs on meanwhile): "Save / Discard / Cancel" and the like.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/window.h"

namespace editor {

class QuestionBox {
 public:
  static constexpr std::size_t MaxAnswers = 3;

  QuestionBox(plat::WindowSystem& windows, plat::EventLoop& loop);

  // Shows the question until an answer is chosen; the last answer when the window is closed,
  // Escape is pressed or the loop ends. At most MaxAnswers answers.
  std::size_t ask(const std::string& question, const std::vector<std::string>& answers);

  plat::Window& window() { return *window_; }
  plat::Label text{{14, 12, 392, 110}, "", false, 13, true};
  std::array<plat::Button, MaxAnswers> buttons{};
  plat::Form form;

 private:
  plat::EventLoop& loop_;
  std::unique_ptr<plat::Window> window_;
  std::optional<std::size_t> answer_;
  std::size_t cancel_ = 0;
};

}  // namespace editor
