#pragma once
// Reading a drawn frame back in tests: regions compared with pictures, text ink found.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game/rules/match_state.h"
#include "platform/picture.h"
#include "platform/surface.h"

namespace frametest {

// The state at program start with the arena's interior opened (walls only on the ring) and
// both players at rest at the given positions, far enough from each other for no markers.
inline game::MatchState openMatch() {
  game::MatchState s = game::initialMatchState();
  for (int cx = 0; cx < game::ArenaColumns; ++cx)
    for (int cy = 0; cy < game::ArenaRows; ++cy)
      s.wallMap[std::size_t(game::wallIndex(cx, cy))] = 0;
  return s;
}

inline void placeAt(game::Player& p, int x, int y, std::uint8_t facing = game::FacingRight) {
  p.x = p.shownX = std::uint16_t(x);
  p.y = p.shownY = std::uint16_t(y);
  p.facing = facing;
}

// Every pixel of the w x h block at (x, y) against `expect(px, py)`, a colour for the pixel at
// offset (px, py); reports the first mismatch.
template <class Expect>
::testing::AssertionResult blockIs(const plat::Surface& s, int x, int y, int w, int h,
                                   Expect expect) {
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      std::uint16_t want = plat::to565(expect(px, py)), got = s.pixel(x + px, y + py);
      if (want != got)
        return ::testing::AssertionFailure() << "pixel (" << x + px << ", " << y + py << ") is 0x"
                                             << std::hex << got << ", expected 0x" << want;
    }
  }
  return ::testing::AssertionSuccess();
}

// The picture drawn at (x, y) with white left out over `under`.
inline ::testing::AssertionResult pictureAt(const plat::Surface& s, const plat::Picture& p, int x,
                                            int y, plat::Color under = plat::Black) {
  return blockIs(s, x, y, p.width, p.height, [&](int px, int py) {
    plat::Color c = p.at(px, py);
    return c == plat::White ? under : c;
  });
}

// The leftmost column in [x1, x2) with a pixel of colour c in rows [y1, y2).
inline std::optional<int> leftmostOf(const plat::Surface& s, plat::Color c, int x1, int y1, int x2,
                                     int y2) {
  for (int x = x1; x < x2; ++x)
    for (int y = y1; y < y2; ++y)
      if (s.pixel(x, y) == plat::to565(c)) return x;
  return std::nullopt;
}

inline int countOf(const plat::Surface& s, plat::Color c, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int x = x1; x < x2; ++x)
    for (int y = y1; y < y2; ++y) n += s.pixel(x, y) == plat::to565(c);
  return n;
}

}  // namespace frametest
