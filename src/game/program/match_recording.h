#pragma once
// The recording of the matches a program plays: a replay file per match in the replay folder,
// started when a match has started, fed by the game window tick by tick, closed when the match
// ends. A folder that cannot be written or a full disk is reported once in the program's run;
// the match goes on unrecorded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/program/replay_settings.h"
#include "game/replay/replay_format.h"
#include "game/replay/replay_recorder.h"
#include "game/rules/actions.h"
#include "game/rules/match_state.h"
#include "game/rules/tick_outcome.h"
#include "platform/clock.h"

namespace game {

class MatchRecording {
 public:
  using Report = std::function<void(const std::string&)>;

  // Marks the replays of killed programs in the folder as incomplete.
  MatchRecording(ReplaySettings settings, plat::Clock& clock, Report report);

  // The match's start state, right after Start read its level, whose hash names it in the
  // replay; a network match's level, a received level's too.
  void matchStarted(const MatchState& state, std::uint64_t levelHash);
  void tickStarting(const MatchState& state);
  void tickDrawn(ActionSet input);
  void tickUndrawn();
  // After a tick that drew: when its notice holds the match (a winner's, until Enter), what was
  // recorded is written now.
  void tickEnded(const TickOutcome& outcome);
  void matchEnded(const MatchState& state, MatchEnding ending);

  bool recording() const { return recorder_ && recorder_->recording(); }
  // The file of the match being (or last) recorded.
  const std::string& file() const { return file_; }

 private:
  void failed(const std::string& why);

  ReplaySettings settings_;
  plat::Clock& clock_;
  Report report_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::string file_;
  bool reported_ = false;
};

}  // namespace game
