// The proximity markers: when they are drawn, where, and the swing of their phase.
#include "game/frame/proximity_markers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/frame/frame_fixture.h"

namespace {

using frametest::countOf;
using frametest::FrameTest;
using frametest::leftmostOf;
using frametest::placeAt;

constexpr plat::Color Player1Brush = 0xFF0000, Player1Pen = 0xBB0000;
constexpr plat::Color Player2Brush = 0x0000FF, Player2Pen = 0x0000BB;

// Marker pixels (brush or pen) of a player around a figure shown at (sx, sy).
int markerInk(const plat::Surface& s, int player, int sx, int sy) {
  plat::Color brush = player == 1 ? Player1Brush : Player2Brush;
  plat::Color pen = player == 1 ? Player1Pen : Player2Pen;
  return countOf(s, brush, sx + 40, sy, sx + 72, sy + 30) +
         countOf(s, pen, sx + 40, sy, sx + 72, sy + 30);
}

struct Apart {
  int dx, dy;  // cells from player 1 to player 2
  bool shown;
};

class MarkersShown : public FrameTest, public ::testing::WithParamInterface<Apart> {};
using MarkersTest = FrameTest;

TEST_P(MarkersShown, ByTheDistanceOfTheCells) {
  const Apart a = GetParam();
  placeAt(state.player1, 230, 230);
  placeAt(state.player2, 230 + a.dx * 23, 230 + a.dy * 23);
  const float phase = state.arrowPhase;
  frame.tick(state);
  const auto& s = frame.surface();
  EXPECT_EQ(markerInk(s, 1, 230, 230) > 0, a.shown);
  EXPECT_EQ(markerInk(s, 2, 230 + a.dx * 23, 230 + a.dy * 23) > 0, a.shown);
  // Two calls, two steps of the phase; none without markers.
  EXPECT_EQ(state.arrowPhase, a.shown ? game::nextArrowPhase(game::nextArrowPhase(phase)) : phase);
}

INSTANTIATE_TEST_SUITE_P(Distances, MarkersShown,
                         ::testing::Values(Apart{5, 5, true}, Apart{-5, -5, true},
                                           Apart{1, 0, true}, Apart{0, -5, true},
                                           Apart{6, 0, false}, Apart{0, 6, false},
                                           Apart{-6, 2, false}, Apart{0, 0, false}));

// Player 2 glides: its logical cell decides, its shown position places the marker.
TEST_F(MarkersTest, DecidedByTheLogicalCellDrawnAtTheShownOne) {
  struct Case {
    int logicalX, shownX;  // player 2, row of player 1
    bool shown;
  };
  for (Case c : {Case{345, 368, true}, Case{368, 345, false}}) {
    SCOPED_TRACE(c.logicalX);
    placeAt(state.player2, c.logicalX, 230);
    state.player2.shownX = std::uint16_t(c.shownX);
    frame.tick(state);
    int drawnAt = state.player2.shownX;  // after this tick's easing
    EXPECT_EQ(markerInk(frame.surface(), 2, drawnAt, 230) > 0, c.shown);
    if (c.shown) {
      // The tip stands just above the figure's middle.
      auto tip =
          leftmostOf(frame.surface(), Player2Pen, drawnAt + 40, 230 + 23, drawnAt + 72, 230 + 24);
      EXPECT_EQ(tip, drawnAt + 53);
    }
  }
}

// The upper end of the arrow leans d = |phase| rounded pixels to the left.
TEST_F(MarkersTest, UpperEndLeansByThePhase) {
  placeAt(state.player2, 230 + 46, 230);
  for (float phase : {-9.05f, -4.2f, -0.3f, 2.6f, 8.8f}) {
    state.arrowPhase = phase;
    int d = game::arrowLean(game::nextArrowPhase(phase));
    frame.tick(state);
    SCOPED_TRACE(::testing::Message() << "phase " << phase << ", d " << d);
    auto top = leftmostOf(frame.surface(), Player1Pen, 230 + 40, 230 + 6, 230 + 72, 230 + 7);
    EXPECT_EQ(top, 230 + 61 - d);
  }
}

TEST(ArrowLean, RoundsHalvesToEven) {
  struct Case {
    float phase;
    int d;
  };
  for (Case c : {Case{0.0f, 0}, Case{0.49f, 0}, Case{0.5f, 0}, Case{0.51f, 1}, Case{1.5f, 2},
                 Case{2.5f, 2}, Case{-2.5f, 2}, Case{-8.6f, 9}, Case{9.09f, 9}, Case{-9.1f, 9}})
    EXPECT_EQ(game::arrowLean(c.phase), c.d) << c.phase;
}

// From its start value the phase climbs by 0.1 per call, flips from just above 9 to just
// below -9 on the 90th call, and from then on d runs 9 .. 0 .. 9 again and again.
TEST(ArrowPhase, ClimbsFlipsAndSwings) {
  float phase = 0.1f;
  for (int call = 1; call < 90; ++call) {
    float next = game::nextArrowPhase(phase);
    ASSERT_NEAR(next - phase, 0.1f, 1e-5f) << call;
    phase = next;
  }
  EXPECT_NEAR(phase, 9.0f, 1e-4f);
  EXPECT_LE(phase, 9.0f);
  phase = game::nextArrowPhase(phase);
  EXPECT_NEAR(phase, -9.1f, 1e-4f);

  std::vector<int> cycle;
  for (int call = 0; call < 1000; ++call) {
    float next = game::nextArrowPhase(phase);
    bool flipped = next < phase;
    if (flipped) {
      ASSERT_GT(-next, 9.0f);
      ASSERT_NEAR(-next - phase, 0.1f, 1e-5f);
    } else {
      ASSERT_NEAR(next - phase, 0.1f, 1e-5f);
    }
    ASSERT_LE(std::fabs(next), 9.11f);
    if (call < 182) cycle.push_back(game::arrowLean(phase));
    phase = next;
  }
  // One swing: down from 9 to 0 and back up to 9, never skipping a value.
  ASSERT_EQ(cycle.front(), 9);
  ASSERT_EQ(cycle.back(), 9);
  std::size_t bottom = std::size_t(std::min_element(cycle.begin(), cycle.end()) - cycle.begin());
  EXPECT_EQ(cycle[bottom], 0);
  for (std::size_t i = 1; i < cycle.size(); ++i) {
    int step = cycle[i] - cycle[i - 1];
    EXPECT_TRUE(i <= bottom ? step == 0 || step == -1 : step == 0 || step == 1) << i;
  }
}

}  // namespace
