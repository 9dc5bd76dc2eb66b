#include "game/rules/match_state.h"

namespace game {

void clearArena(MatchState& state) {
  state.wallMap.fill(1);
  state.bloodMap.fill(0);
}

void resetMatch(MatchState& state) {
  state.player1 = Player{
      FacingRight, Player1StartX, Player1StartY, Player1StartX, Player1StartY, 0, StartEnergy, -1,
      -1};
  state.player2 = Player{
      FacingRight, Player2StartX, Player2StartY, Player2StartX, Player2StartY, 0, StartEnergy, -1,
      -1};
  state.arrowPhase = 0.1f;
}

MatchState initialMatchState() {
  MatchState state;
  clearArena(state);
  resetMatch(state);
  return state;
}

}  // namespace game
