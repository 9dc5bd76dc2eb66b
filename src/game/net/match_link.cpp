#include "game/net/match_link.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::uint16_t Player1Bits = 0x007F;  // Player1Up .. Player1Teleport
constexpr std::uint16_t Player2Bits = 0x3F80;  // Player2Up .. Player2Teleport
constexpr int ActionsPerPlayer = 7;
// Confirmed hashes sent again in the next packets, so that a lost packet loses no check.
constexpr int HashesRepeated = 4;
// Hashes of the other side kept for comparing, and of this side for answering.
constexpr int HashesKept = 512;
// The other side's tick counts as level with ours within this many ticks.
constexpr int LevelWithin = 2;

}  // namespace

ActionSet actionsOfPlayer(ActionSet held, int player) {
  const std::uint16_t both =
      std::uint16_t((held.bits() | held.bits() >> ActionsPerPlayer) & Player1Bits);
  return ActionSet(std::uint16_t(player == 1 ? both : both << ActionsPerPlayer));
}

MatchLink::MatchLink(MessageSender& out, PeerId peer, int player, const NetMatch& start,
                     std::string otherName, std::int64_t now)
    : out_(out),
      peer_(peer),
      player_(player),
      otherName_(std::move(otherName)),
      rollback_(start, ActionSet(player == 1 ? Player1Bits : Player2Bits)),
      lastNow_(now),
      lastHeard_(now),
      theirTickAt_(now) {
  rollback_.onConfirmed = [this](const NetMatch& before, ActionSet input, const NetMatch& after) {
    const int tick = confirmedCount_++;
    // Ticks past the agreed end are run by one side and not the other: they are no part of it.
    if (onConfirmed && (!endTick_ || tick < *endTick_)) onConfirmed(before, input, after);
  };
}

void MatchLink::endWith(DuelEnd end) {
  if (ended_) return;
  ended_ = true;
  end_ = std::move(end);
  if (connected_) out_.disconnect(peer_);
}

void MatchLink::leave() {
  if (ended_) return;
  const int last = rollback_.localKnownUntil();
  out_.send(peer_, LeaveMessage{LeaveReason::Escape, last}, Delivery::Reliable);
  endAt(last, {EndReason::YouLeft}, lastNow_);
}

void MatchLink::finish() {
  if (ended_) return;
  const int last = rollback_.localKnownUntil();
  out_.send(peer_, LeaveMessage{LeaveReason::Finished, last}, Delivery::Reliable);
  endAt(last, {EndReason::Victory}, lastNow_);
}

void MatchLink::endAt(int tick, DuelEnd end, std::int64_t now) {
  if (endTick_ && *endTick_ <= tick) return;
  if (!endTick_) endingSince_ = now;
  endTick_ = tick;
  endWhy_ = std::move(end);
}

DuelEnd MatchLink::endWhenGone() const {
  if (endTick_) return endWhy_;
  return {match().over() ? EndReason::Victory : EndReason::OtherGone};
}

void MatchLink::disconnected() {
  connected_ = false;
  endWith(endWhenGone());
}

void MatchLink::received(const Message& message, std::int64_t now) {
  const auto* inputs = std::get_if<InputsMessage>(&message);
  const auto* leave = std::get_if<LeaveMessage>(&message);
  // The handshake again, or a refusal: dropped unread, as from no one.
  if (ended_ || (!inputs && !leave)) return;
  lastHeard_ = now;
  if (inputs)
    this->inputs(*inputs, now);
  else
    otherLeft(*leave, now);
}

void MatchLink::otherLeft(const LeaveMessage& leave, std::int64_t now) {
  const int tick = std::clamp(leave.tick, 0, LatestTick);
  if (leave.reason == LeaveReason::OutOfSync) {
    endWith({EndReason::OutOfSync, {}, tick});
    return;
  }
  endAt(tick,
        leave.reason == LeaveReason::Finished ? DuelEnd{EndReason::Victory}
                                              : DuelEnd{EndReason::OtherLeft, otherName_},
        now);
}

void MatchLink::inputs(const InputsMessage& m, std::int64_t now) {
  const auto inRange = [](std::int32_t tick) { return tick >= 0 && tick <= LatestTick; };
  if (!inRange(m.firstTick) || !inRange(m.acknowledged) || !inRange(m.senderTick) ||
      !inRange(m.firstHashTick))
    return;
  rollback_.receiveRemote(m.firstTick, m.inputs);
  // Nobody acknowledges inputs this side has not yet sampled.
  acknowledged_ = std::max(acknowledged_, std::min(m.acknowledged, rollback_.localKnownUntil()));
  rollback_.forgetLocalBefore(acknowledged_);
  for (std::size_t i = 0; i < m.hashes.size(); ++i)
    theirHashes_[m.firstHashTick + int(i)] = m.hashes[i];
  while (theirHashes_.size() > std::size_t(HashesKept)) theirHashes_.erase(theirHashes_.begin());
  if (m.senderTick >= theirTick_) {
    theirTick_ = m.senderTick;
    theirTickAt_ = now;
  }
  if (m.pingStamp != 0) theirPing_ = m.pingStamp;
  // An echo of a stamp this side never sent (or from long ago) is no round trip.
  const std::uint32_t roundTrip = std::uint32_t(now) - m.pongStamp;
  if (m.pongStamp != 0 && roundTrip <= std::uint32_t(GoneAfterMs)) pingMs_ = int(roundTrip);
  compareHashes();
}

void MatchLink::compareHashes() {
  for (auto it = theirHashes_.begin(); it != theirHashes_.end();) {
    const std::optional<std::uint64_t> ours = rollback_.confirmedHash(it->first);
    if (!ours) {
      // Not confirmed here yet, or long forgotten.
      if (it->first < rollback_.firstHashKept()) {
        it = theirHashes_.erase(it);
        continue;
      }
      ++it;
      continue;
    }
    if (*ours != it->second) {
      const int tick = it->first;
      out_.send(peer_, LeaveMessage{LeaveReason::OutOfSync, tick}, Delivery::Reliable);
      endWith({EndReason::OutOfSync, {}, tick});
      return;
    }
    it = theirHashes_.erase(it);
  }
}

void MatchLink::update(std::int64_t now, ActionSet held) {
  tickRan_ = false;
  lastNow_ = now;
  if (ended_) return;
  play(now, held);
}

void MatchLink::play(std::int64_t now, ActionSet held) {
  waiting_ = now - lastHeard_ > WaitingAfterMs;
  if (now - lastHeard_ > GoneAfterMs) {
    endWith(endWhenGone());
    return;
  }
  if (endTick_ && (rollback_.confirmedTick() >= *endTick_ || now - endingSince_ > EndingAtMostMs)) {
    // The other side may still lack inputs of ours up to the end, and the loss of the last
    // unreliable packet would leave its replay a tick short: these go reliably, before the
    // disconnect.
    sendInputs(now, Delivery::Reliable);
    endWith(endWhy_);
    return;
  }
  // After leaving, this side's actions no longer count: only the ticks up to the end are played.
  if (endTick_) held = {};
  if (rollback_.canAdvance() && !(endTick_ && rollback_.tick() >= *endTick_ + 1)) {
    rollback_.advance(actionsOfPlayer(held, player_));
    tickRan_ = true;
    compareHashes();
    if (ended_) return;
  }
  // The other side's tick now, as far as its last packet tells: ahead by more than a tick or
  // two, this side slows down a millisecond a tick until they are level.
  const std::int64_t theirsNow = theirTick_ + (now - theirTickAt_ + pingMs_ / 2) / 10;
  ahead_ = rollback_.tick() > theirsNow + LevelWithin;
  sendInputs(now);
  rollback_.forgetHashesBefore(rollback_.confirmedTick() - HashesKept);
}

void MatchLink::sendInputs(std::int64_t now, Delivery delivery) {
  InputsMessage m;
  m.firstTick = acknowledged_;
  m.inputs = rollback_.localInputsFrom(acknowledged_);
  // Once an end is agreed, inputs past it would let the other side confirm ticks that belong to
  // no match (and record them) before it hears of the end.
  if (endTick_)
    m.inputs.resize(std::size_t(std::clamp(*endTick_ - acknowledged_, 0, int(m.inputs.size()))));
  m.acknowledged = rollback_.remoteKnownUntil();
  m.senderTick = rollback_.tick();
  m.firstHashTick = std::max(hashesSentUntil_ - HashesRepeated, rollback_.firstHashKept());
  for (int t = m.firstHashTick; t < rollback_.confirmedTick(); ++t)
    if (const auto hash = rollback_.confirmedHash(t)) m.hashes.push_back(*hash);
  hashesSentUntil_ = rollback_.confirmedTick();
  m.pingStamp = std::uint32_t(now) | 1;  // never 0, which means "none"
  m.pongStamp = theirPing_;
  out_.send(peer_, m, delivery);
}

}  // namespace game
