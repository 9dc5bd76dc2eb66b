#pragma once
// Which of a program's windows is active, kept by the program itself (a window manager may be
// absent), and which one becomes active when the active one goes: the most recently active
// window that is still visible, as a desktop does it.
#include <algorithm>
#include <vector>

namespace plat {

template <class W>
class ActivationOrder {
 public:
  W* active() const { return active_; }

  void activated(W* w) {
    forget(w);
    order_.push_back(w);
    active_ = w;
  }

  // The most recently active window that is still visible, whether the program has the focus
  // or not; nullptr when none is.
  W* latest() const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
      if ((*it)->visible()) return *it;
    return nullptr;
  }

  // The focus left the program; the order stays for when it comes back.
  void deactivated() { active_ = nullptr; }

  // `w` was hidden or is gone. Returns the window to activate in its place, or nullptr when
  // `w` was not the active one or no other window is visible.
  W* hidden(W* w) {
    forget(w);
    if (active_ != w) return nullptr;
    active_ = nullptr;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
      if ((*it)->visible()) return *it;
    return nullptr;
  }

 private:
  void forget(W* w) { order_.erase(std::remove(order_.begin(), order_.end(), w), order_.end()); }

  std::vector<W*> order_;  // most recently active last, each window once
  W* active_ = nullptr;
};

}  // namespace plat
