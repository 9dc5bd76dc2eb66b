#pragma once
// What the frame shows of the tick's motion beyond the positions: the shake of a gliding figure
// and the lean of the proximity markers. The rules decide both (they draw random numbers and
// advance arrowPhase), so a tick run without drawing keeps the same sequence.
namespace game {

// How far a figure is drawn from its shown position in this frame.
struct FigureShake {
  int dx = 0;
  int dy = 0;
  bool operator==(const FigureShake&) const = default;
};
struct FigureShakes {
  FigureShake player1;
  FigureShake player2;
};
// How far the upper end of each proximity marker leans left.
struct MarkerLeans {
  int player1 = 0;
  int player2 = 0;
};

}  // namespace game
