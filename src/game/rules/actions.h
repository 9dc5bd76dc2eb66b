#pragma once
// What the two players can do in a tick. A tick reads nothing else of the keys or controllers:
// its whole input is the set of actions held, which fits in two bytes.
#include <cstdint>

namespace game {

enum class Action : std::uint8_t {
  Player1Up,
  Player1Down,
  Player1Left,
  Player1Right,
  Player1Laser,
  Player1Mine,
  Player1Teleport,
  Player2Up,
  Player2Down,
  Player2Left,
  Player2Right,
  Player2Laser,
  Player2Mine,
  Player2Teleport,
};
constexpr int ActionCount = 14;

class ActionSet {
 public:
  constexpr ActionSet() = default;
  // The set whose bit n is Action n.
  constexpr explicit ActionSet(std::uint16_t bits) : bits_(bits & AllBits) {}

  constexpr bool has(Action a) const { return (bits_ & bitOf(a)) != 0; }
  constexpr void add(Action a) { bits_ = std::uint16_t(bits_ | bitOf(a)); }
  constexpr void remove(Action a) { bits_ = std::uint16_t(bits_ & ~bitOf(a)); }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr std::uint16_t bits() const { return bits_; }
  constexpr bool operator==(const ActionSet&) const = default;

 private:
  static constexpr std::uint16_t AllBits = (1u << ActionCount) - 1;
  static constexpr std::uint16_t bitOf(Action a) { return std::uint16_t(1u << unsigned(a)); }
  std::uint16_t bits_ = 0;
};

}  // namespace game
