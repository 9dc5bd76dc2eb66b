#pragma once
// Game controllers as the programs see them: each controller plays in a slot, the first or the
// second one connected, and a table binds a few controls of a slot (or of any controller) to
// input states.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace plat {

// Slots are given in connection order and freed when their controller goes, so a player keeps
// the controller in hand when the other one is unplugged. Any: every controller, a third one too.
enum class PadSlot : unsigned char { First, Second, Any };
constexpr std::size_t PadSlotCount = 3;

// A direction is the d-pad or the left stick pushed beyond half of its travel. A, B, X and Y are
// the face buttons by place (bottom, right, left, top); a joystick without a controller mapping
// gives its first two axes as the directions, its hat as the d-pad and buttons 1 to 4 as A to Y.
enum class PadControl : unsigned char { Up, Down, Left, Right, A, B, X, Y, Back, Start };
constexpr std::size_t PadControlCount = 10;

// The controls of one slot: held now, and presses counted since the program started (a press
// counts even when it was released before anyone looked).
struct PadState {
  std::bitset<PadControlCount> held;
  std::array<std::uint32_t, PadControlCount> presses{};

  bool isHeld(PadControl c) const { return held.test(std::size_t(c)); }
  std::uint32_t pressCount(PadControl c) const { return presses[std::size_t(c)]; }
};

// By PadSlot.
using PadStates = std::array<PadState, PadSlotCount>;

}  // namespace plat
