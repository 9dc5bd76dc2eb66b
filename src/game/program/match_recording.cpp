#include "game/program/match_recording.h"

#include <ctime>

#include "game/replay/replay_folder.h"

namespace game {

MatchRecording::MatchRecording(ReplaySettings settings, plat::Clock& clock, Report report)
    : settings_(std::move(settings)), clock_(clock), report_(std::move(report)) {
  markIncompleteReplays(settings_.folder);
}

void MatchRecording::matchStarted(const MatchState& state, std::uint64_t levelHash) {
  if (recording()) matchEnded(state, MatchEnding::ProgramEnd);
  ReplayHeader header;
  header.programVersion = SKARNA_VERSION;
  header.levelName = state.levelName;
  header.levelHash = levelHash;
  header.startTime = std::time(nullptr);
  header.maxKills = state.maxKills;
  header.start = state;
  std::tm local{};
  localtime_r(&header.startTime, &local);
  try {
    auto sink = createReplayFile(settings_.folder, replayFileName(local, state.levelName), &file_);
    recorder_ = std::make_unique<ReplayRecorder>(std::move(sink), header, clock_.now());
    pruneReplays(settings_.folder);
  } catch (const ReplayError& e) {
    recorder_.reset();
    failed(std::string("The match is not recorded: ") + e.what());
    return;
  }
  if (recorder_->failed()) failed("The match is not recorded: " + recorder_->failure());
}

void MatchRecording::tickStarting(const MatchState& state) {
  if (!recording()) return;
  recorder_->tickStarting(state, clock_.now());
  if (recorder_->failed()) failed("The rest of the match is not recorded: " + recorder_->failure());
}

void MatchRecording::tickDrawn(ActionSet input) {
  if (recording()) recorder_->tickDrawn(input);
}

void MatchRecording::tickUndrawn() {
  if (recording()) recorder_->tickUndrawn();
}

void MatchRecording::tickEnded(const TickOutcome& outcome) {
  if (!recording() || (outcome.mineNotice == Notice::None && outcome.notice == Notice::None))
    return;
  recorder_->flush(clock_.now());
  if (recorder_->failed()) failed("The rest of the match is not recorded: " + recorder_->failure());
}

void MatchRecording::matchEnded(const MatchState& state, MatchEnding ending) {
  if (!recording()) return;
  recorder_->end(state, ending);
  if (recorder_->failed()) failed("The end of the match is not recorded: " + recorder_->failure());
  recorder_.reset();
}

void MatchRecording::failed(const std::string& why) {
  if (reported_) return;
  reported_ = true;
  report_(why);
}

}  // namespace game
