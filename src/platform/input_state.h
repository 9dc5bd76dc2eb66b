#pragma once
// The set of input states a program samples once per tick.
#include <bitset>
#include <cstddef>

namespace plat {

enum class InputState : unsigned char {
  Up,
  Down,
  Left,
  Right,
  Btn1,
  Btn2,
  Btn3,
  Btn4,
  Btn5,
  Btn6,
  Btn7,
  Btn8,
  Btn9,
  Btn10,
  Btn11,
  Btn12,
  Btn13,
  Btn14,
  Btn15,
  Btn16,
  Btn17,
  Btn18,
  Btn19,
  Btn20,
  Btn21,
  Btn22,
  Btn23,
  Btn24,
  Btn25,
  Btn26,
  Btn27,
  Btn28,
  Btn29,
  Btn30,
  Btn31,
  Btn32,
};
constexpr std::size_t InputStateCount = 36;

// Btn(n) for n = 1..32.
constexpr InputState button(int n) {
  return InputState(int(InputState::Btn1) + n - 1);
}

class InputSet {
 public:
  bool has(InputState s) const { return bits_.test(std::size_t(s)); }
  void add(InputState s) { bits_.set(std::size_t(s)); }
  void remove(InputState s) { bits_.reset(std::size_t(s)); }
  bool empty() const { return bits_.none(); }
  InputSet& operator|=(const InputSet& o) {
    bits_ |= o.bits_;
    return *this;
  }
  bool operator==(const InputSet&) const = default;

 private:
  std::bitset<InputStateCount> bits_;
};

}  // namespace plat
