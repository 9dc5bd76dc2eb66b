#pragma once
// Rollback for a two-player simulation played on two machines. Each side runs the ticks at once
// with its own input (a few ticks late, the input delay) and the other side's predicted: the last
// input known from it, held. When the real input arrives and differs from the prediction, the
// simulation goes back to the tick before the first wrong guess and runs forward again. Ticks
// whose inputs are both known are confirmed; beyond a window of unconfirmed ticks the side waits
// instead of guessing further.
//
// State is a copyable value with
//   void step(ActionSet input);        one tick, both players' actions in one set, nothing drawn
//   std::uint64_t hash() const;        a hash of everything the ticks read and write
// Players' actions are kept apart by masks: the local side owns the bits of `localActions`.
#include <cassert>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/rules/actions.h"

namespace game {

struct RollbackConfig {
  int inputDelay = 2;  // ticks between sampling the local input and the tick it plays in
  int window = 15;     // unconfirmed ticks allowed before the side waits
};

template <class State>
class Rollback {
 public:
  // `localActions` holds the actions of the player this side plays.
  Rollback(State start, ActionSet localActions, RollbackConfig config = {})
      : config_(config), localMask_(localActions), current_(std::move(start)) {
    confirmedState_ = current_;
    // The first ticks come before any sampled input: nobody acts in them, on either side.
    for (int t = 0; t < config_.inputDelay; ++t) localInputs_.push_back({});
  }

  // The tick that runs next; every tick before it has run, some on predictions.
  int tick() const { return tick_; }
  // Every tick before this one ran on both real inputs and will never run again.
  int confirmedTick() const { return confirmed_; }
  // After the newest tick as it last ran (on the guess for the other side, where that is still
  // one).
  const State& state() const { return current_; }
  const State& confirmedState() const { return confirmedState_; }
  // Ticks that were run again at the last rollback (0 when the guesses held).
  int lastRollbackDepth() const { return lastRollback_; }
  // How many times a wrong guess was found and the ticks after it run again.
  int corrections() const { return corrections_; }

  // True while the unconfirmed ticks stay inside the window.
  bool canAdvance() const { return tick_ - confirmed_ < config_.window; }

  // Runs the next tick: `ownActions` (the local player's bits are kept, the rest ignored) are
  // this side's input for tick() + inputDelay; the tick itself runs on the input sampled
  // inputDelay ticks ago and the other side's predicted input. Only when canAdvance().
  void advance(ActionSet ownActions) {
    assert(canAdvance());
    localInputs_.push_back(masked(ownActions, localMask_.bits()));
    snapshots_.push_back(current_);
    const ActionSet remote = predictedRemote(tick_);
    usedRemote_.push_back(remote);
    current_.step(combine(localInputAt(tick_), remote));
    ++tick_;
    confirm();
  }

  // The local inputs for ticks from `from` on, as far as they are known (to send; the other
  // side needs every one it has not acknowledged).
  std::vector<ActionSet> localInputsFrom(int from) const {
    std::vector<ActionSet> inputs;
    for (int t = std::max(from, 0); t < localKnownUntil(); ++t) inputs.push_back(localInputAt(t));
    return inputs;
  }
  // First tick whose local input is not known yet.
  int localKnownUntil() const { return firstLocal_ + int(localInputs_.size()); }

  // Inputs from the other side for ticks `from`, from + 1, ...; repeats and gaps are fine (a
  // gap is filled by a later packet, which carries everything not acknowledged). Runs the ticks
  // again from the first wrong prediction. Inputs further ahead than the other side can be (its
  // window and both input delays past this side's tick) are dropped: they come from no honest
  // peer, and would only take memory.
  void receiveRemote(int from, const std::vector<ActionSet>& inputs) {
    const std::int64_t horizon = std::int64_t(tick_) + config_.window + 2 * config_.inputDelay;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const std::int64_t t = std::int64_t(from) + std::int64_t(i);
      if (t >= horizon) break;
      if (t != remoteKnownUntil()) continue;  // known already, or after a gap
      lastRemote_ = masked(inputs[i], std::uint16_t(~localMask_.bits()));
      remoteInputs_.push_back(lastRemote_);
    }
    correct();
    confirm();
  }
  // First tick whose remote input is not known yet: the acknowledgement to send.
  int remoteKnownUntil() const { return firstRemote_ + int(remoteInputs_.size()); }

  // The hash of the state before tick t, for every confirmed t not yet forgotten: both sides
  // compare them to find out that they are no longer playing the same match.
  std::optional<std::uint64_t> confirmedHash(int t) const {
    if (t < firstHash_ || t >= firstHash_ + int(hashes_.size())) return std::nullopt;
    return hashes_[std::size_t(t - firstHash_)];
  }
  int firstHashKept() const { return firstHash_; }

  // Changes every state this side holds, as a fault in memory would: for tests of the check that
  // both sides still play the same match.
  template <class Change>
  void alterEverywhere(Change change) {
    change(current_);
    change(confirmedState_);
    for (State& s : snapshots_) change(s);
  }

  // Told of every tick as it is confirmed, in order: the state before it, its input (both
  // players'), the state after it. What a confirmed tick did can no longer change.
  std::function<void(const State& before, ActionSet input, const State& after)> onConfirmed;

  // Forgets what the other side has acknowledged or no longer needs.
  void forgetLocalBefore(int t) {
    while (firstLocal_ < t && firstLocal_ < confirmed_ && !localInputs_.empty()) {
      localInputs_.pop_front();
      ++firstLocal_;
    }
  }
  void forgetHashesBefore(int t) {
    while (firstHash_ < t && !hashes_.empty()) {
      hashes_.pop_front();
      ++firstHash_;
    }
  }

 private:
  static ActionSet masked(ActionSet actions, std::uint16_t mask) {
    return ActionSet(std::uint16_t(actions.bits() & mask));
  }
  static ActionSet combine(ActionSet a, ActionSet b) {
    return ActionSet(std::uint16_t(a.bits() | b.bits()));
  }

  ActionSet localInputAt(int t) const { return localInputs_[std::size_t(t - firstLocal_)]; }
  ActionSet remoteInputAt(int t) const { return remoteInputs_[std::size_t(t - firstRemote_)]; }

  // The other side's input for tick t: known, or the last known one held.
  ActionSet predictedRemote(int t) const {
    return t < remoteKnownUntil() ? remoteInputAt(t) : lastRemote_;
  }

  // Runs again from the first tick whose prediction was wrong.
  void correct() {
    lastRollback_ = 0;
    const int known = std::min(remoteKnownUntil(), tick_);
    int wrong = confirmed_;
    while (wrong < known && usedRemoteAt(wrong) == remoteInputAt(wrong)) ++wrong;
    // Ticks past `known` still run on guesses; they are checked as their inputs arrive.
    if (wrong >= known) return;
    current_ = snapshotAt(wrong);
    for (int t = wrong; t < tick_; ++t) {
      snapshotAt(t) = current_;
      const ActionSet remote = predictedRemote(t);
      usedRemoteAt(t) = remote;
      current_.step(combine(localInputAt(t), remote));
    }
    lastRollback_ = tick_ - wrong;
    ++corrections_;
  }

  // Moves the confirmed tick up to where both inputs are known and every tick ran on them.
  void confirm() {
    const int until = std::min(remoteKnownUntil(), tick_);
    while (confirmed_ < until) {
      hashes_.push_back(confirmedState_.hash());
      const ActionSet input = combine(localInputAt(confirmed_), remoteInputAt(confirmed_));
      ++confirmed_;
      snapshots_.pop_front();
      usedRemote_.pop_front();
      State before = std::move(confirmedState_);
      confirmedState_ = confirmed_ < tick_ ? snapshots_.front() : current_;
      remoteInputs_.pop_front();
      ++firstRemote_;
      if (onConfirmed) onConfirmed(before, input, confirmedState_);
    }
  }

  State& snapshotAt(int t) { return snapshots_[std::size_t(t - confirmed_)]; }
  ActionSet& usedRemoteAt(int t) { return usedRemote_[std::size_t(t - confirmed_)]; }
  ActionSet usedRemoteAt(int t) const { return usedRemote_[std::size_t(t - confirmed_)]; }

  RollbackConfig config_;
  ActionSet localMask_;
  State current_;
  State confirmedState_;
  int tick_ = 0;
  int confirmed_ = 0;
  int lastRollback_ = 0;
  int corrections_ = 0;
  // Per tick from confirmed_ to tick_ - 1: the state before it and the remote input it ran on.
  std::deque<State> snapshots_;
  std::deque<ActionSet> usedRemote_;
  std::deque<ActionSet> localInputs_;  // from firstLocal_
  int firstLocal_ = 0;
  std::deque<ActionSet> remoteInputs_;  // from firstRemote_, only ticks not yet confirmed
  int firstRemote_ = 0;
  ActionSet lastRemote_;
  std::deque<std::uint64_t> hashes_;  // of the state before each confirmed tick, from firstHash_
  int firstHash_ = 0;
};

}  // namespace game
