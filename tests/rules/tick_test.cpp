// The order of one tick as the frame and the program see it through the hooks.
#include "game/rules/tick.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/rules/rules.h"
#include "rules_fixture.h"

namespace {

using namespace rules_test;
using Calls = std::vector<std::string>;

TEST(TickTest, WithoutADisplayOnlyCountsAndRefills) {
  MatchState s = openArena();
  place(s.player1, 2, 2, FacingRight);
  s.player1.shownX = 30;
  s.player1.energy = -4;  // even a death waits for a tick that draws
  s.tickCount = 4;
  RecordingHooks hooks;
  hooks.drawable = false;
  hooks.input = actions({Action::Player1Right, Action::Player1Laser, Action::Player1Teleport});
  game::runTick(s, hooks);
  EXPECT_EQ(hooks.calls, Calls{"canDraw"});
  EXPECT_EQ(s.tickCount, 5);
  EXPECT_EQ(s.player1.energy, -3);
  EXPECT_EQ(s.player2.energy, 101);
  EXPECT_EQ(s.player1.shownX, 30);
  EXPECT_EQ(s.player1.x, 46);
}

// A beam's segments collapse to one "segment" entry.
Calls collapseSegments(const Calls& calls) {
  Calls out;
  for (const std::string& call : calls) {
    if (call != "segment" || out.empty() || out.back() != "segment") out.push_back(call);
  }
  return out;
}

TEST(TickTest, HooksInTickOrder) {
  struct Case {
    const char* name;
    int p2cx;
    bool mineUnderPlayer2;
    std::int16_t energy2;
    std::int16_t maxKills;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"far apart",
       20,
       false,
       100,
       10,
       {"canDraw", "sampleInput", "drawFloor", "segment", "drawFigures", "drawHud", "flip"}},
      {"close",
       3,
       false,
       100,
       10,
       {"canDraw", "sampleInput", "drawFloor", "segment", "drawFigures", "drawHud",
        "drawProximityMarkers", "flip"}},
      {"mine death",
       20,
       true,
       100,
       10,
       {"canDraw", "sampleInput", "drawFloor", "segment", "noticeModal", "drawFigures", "drawHud",
        "flip"}},
      {"energy death",
       20,
       false,
       2,
       10,
       {"canDraw", "sampleInput", "drawFloor", "segment", "drawFigures", "drawHud", "notice",
        "flip"}},
      {"victory",
       20,
       false,
       100,
       0,
       {"canDraw", "sampleInput", "drawFloor", "segment", "drawFigures", "drawHud", "notice",
        "notice", "flip"}},
      // The winning kill came after the head-up display: it is drawn again with the final score.
      {"victory by an energy death",
       20,
       false,
       2,
       1,
       {"canDraw", "sampleInput", "drawFloor", "segment", "drawFigures", "drawHud", "notice",
        "notice", "redrawHud", "flip"}},
  };
  for (const Case& c : cases) {
    MatchState s = openArena();
    s.maxKills = c.maxKills;
    place(s.player1, 0, 0, FacingRight);
    place(s.player2, c.p2cx, 0, FacingLeft);
    s.player1.energy = 300;
    s.player2.energy = c.energy2;
    if (c.mineUnderPlayer2) {
      s.player2.mineX = c.p2cx * 23;
      s.player2.mineY = 0;
    }
    RecordingHooks hooks;
    hooks.input = actions({Action::Player1Laser});
    game::runTick(s, hooks);
    EXPECT_EQ(collapseSegments(hooks.calls), c.calls) << c.name;
  }
}

}  // namespace
