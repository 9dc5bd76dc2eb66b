#pragma once
// A failing platform operation throws plat::Error; the event loop catches it at the handler
// that called the operation and shows the message in the error box, then goes on.
#include <stdexcept>
#include <string>

namespace plat {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Cannot open file %s" and friends: fills the one %s of a message.
std::string format1(const std::string& pattern, const std::string& arg);

}  // namespace plat
