#pragma once
// What must hold of the match record between any two ticks, however the players play. The soak
// test looks at the record every few milliseconds of play, the random run after every tick;
// between two looks any number of ticks may have run, and the checks allow for exactly that
// many.
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/match_state.h"

namespace testing_support {

// How the program stood at a look, beyond the record itself.
struct Circumstances {
  std::int64_t at = 0;       // virtual milliseconds or a tick number, for the fault messages
  bool noticeShown = false;  // a tick may be suspended in the modal notice
  bool resetSince = false;   // an Escape reached the game window since the last look
  bool wallsLoaded = false;  // the walls are a level's (not the all-wall start or pending)
};

class MatchInvariants {
 public:
  // Checks the record against the rules and against the previous look.
  void look(const game::MatchState& state, const Circumstances& now);

  // Ticks counted over all looks (tickCount runs to 100000 and starts again at 1).
  std::int64_t ticks() const { return ticks_; }
  // Kills credited over all matches.
  int kills() const { return kills_; }
  // Looks at which a figure had jumped to its logical cell (teleports and resets).
  int jumps() const { return jumps_; }
  // The faults found, the first few of them in full.
  const std::vector<std::string>& faults() const { return faults_; }
  int faultCount() const { return faultCount_; }

 private:
  void fault(const Circumstances& now, const std::string& what);
  void checkPlayer(const game::MatchState& state, const game::Player& p, const game::Player& was,
                   const char* name, std::int64_t ticks, const Circumstances& now);
  void checkMine(const game::Player& p, const char* name, const Circumstances& now);
  void checkFloor(const game::MatchState& state, const Circumstances& now);

  bool first_ = true;
  game::MatchState last_;
  std::int64_t ticks_ = 0;
  int kills_ = 0;
  int jumps_ = 0;
  std::vector<std::string> faults_;
  int faultCount_ = 0;
};

}  // namespace testing_support
