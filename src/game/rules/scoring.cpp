// Energy deaths and the victory test.
#include "game/rules/arena.h"
#include "game/rules/rules.h"

namespace game {
namespace {

void energyDeath(MatchState& state, int victimNumber, const NoticeFn& showNotice) {
  Player& victim = playerByNumber(state, victimNumber);
  if (victim.energy >= 0) return;
  const bool isPlayer1 = victimNumber == 1;
  Player& killer = playerByNumber(state, isPlayer1 ? 2 : 1);
  killer.score = std::int16_t(killer.score + 1);
  sendToStart(victim, victimNumber);
  victim.energy = RespawnEnergy;
  showNotice(isPlayer1 ? Player1DiedText : Player2DiedText);
}

}  // namespace

void checkEnergyDeaths(MatchState& state, const NoticeFn& showNotice) {
  energyDeath(state, 2, showNotice);
  energyDeath(state, 1, showNotice);
}

// At or past the target: two kills in one tick can carry a score past it.
bool checkVictory(const MatchState& state, const NoticeFn& showNotice) {
  const bool player1Won = state.player1.score >= state.maxKills;
  const bool player2Won = state.player2.score >= state.maxKills;
  if (player1Won) showNotice(Player1WonText);
  if (player2Won) showNotice(Player2WonText);
  return player1Won || player2Won;
}

}  // namespace game
