#include "game/net/duel_session.h"

#include <algorithm>

#include "common/error.h"
#include "game/replay/match_bytes.h"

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

std::vector<std::uint8_t> startStateBytes(const MatchState& start) {
  ByteWriter out;
  writeMatchState(out, start);
  out.u32(start.generator.state);
  return std::move(out.bytes);
}

std::optional<NetMatch> readStartState(const std::vector<std::uint8_t>& bytes) {
  try {
    ByteReader in(bytes);
    NetMatch match;
    match.match = readMatchState(in);
    match.match.generator.state = in.u32();
    if (!in.atEnd()) return std::nullopt;
    return match;
  } catch (const ReplayError&) {
    return std::nullopt;
  } catch (const ByteReader::ShortRead&) {
    return std::nullopt;
  }
}

}  // namespace

ActionSet actionsOfPlayer(ActionSet held, int player) {
  const std::uint16_t both =
      std::uint16_t((held.bits() | held.bits() >> ActionsPerPlayer) & Player1Bits);
  return ActionSet(std::uint16_t(player == 1 ? both : both << ActionsPerPlayer));
}

DuelSession::DuelSession(Endpoint& endpoint, std::string playerName, DuelOffer offer)
    : endpoint_(endpoint),
      host_(true),
      name_(std::move(playerName)),
      phase_(DuelPhase::WaitingForPlayer),
      offer_(std::move(offer)) {
  levelName_ = offer_.levelName;
  maxKills_ = offer_.maxKills;
  offer_.start.maxKills = offer_.maxKills;
  start_.match = offer_.start;
}

DuelSession::DuelSession(Endpoint& endpoint, std::string playerName, JoinerLevels levels)
    : endpoint_(endpoint),
      host_(false),
      name_(std::move(playerName)),
      phase_(DuelPhase::Connecting),
      levels_(std::move(levels)) {}

const NetMatch& DuelSession::match() const {
  return rollback_ ? rollback_->state() : start_;
}
const NetMatch& DuelSession::confirmedMatch() const {
  return rollback_ ? rollback_->confirmedState() : start_;
}
int DuelSession::confirmedTick() const {
  return rollback_ ? rollback_->confirmedTick() : 0;
}
int DuelSession::rollbackDepth() const {
  return rollback_ ? rollback_->lastRollbackDepth() : 0;
}

void DuelSession::send(PeerId peer, const Message& message, Delivery delivery) {
  std::vector<std::uint8_t> bytes = encodeMessage(message);
  bytesSent_ += std::int64_t(bytes.size());
  endpoint_.send(peer, std::move(bytes), delivery);
}

std::string DuelSession::message() const {
  return phase_ == DuelPhase::Ended ? endMessage(end_) : news_;
}

void DuelSession::endWith(DuelEnd why) {
  if (phase_ == DuelPhase::Ended) return;
  phase_ = DuelPhase::Ended;
  end_ = std::move(why);
  if (peer_) endpoint_.disconnect(*peer_);
}

void DuelSession::leave() {
  if (phase_ != DuelPhase::Playing) {
    if (peer_) send(*peer_, LeaveMessage{LeaveReason::Escape, 0}, Delivery::Reliable);
    endWith({EndReason::YouLeft});
    return;
  }
  const int last = rollback_->localKnownUntil();
  send(*peer_, LeaveMessage{LeaveReason::Escape, last}, Delivery::Reliable);
  endAt(last, {EndReason::YouLeft}, lastNow_);
}

void DuelSession::finish() {
  if (phase_ != DuelPhase::Playing) {
    endWith({EndReason::Victory});
    return;
  }
  const int last = rollback_->localKnownUntil();
  send(*peer_, LeaveMessage{LeaveReason::Finished, last}, Delivery::Reliable);
  endAt(last, {EndReason::Victory}, lastNow_);
}

void DuelSession::endAt(int tick, DuelEnd why, std::int64_t now) {
  if (endTick_ && *endTick_ <= tick) return;
  if (!endTick_) endingSince_ = now;
  endTick_ = tick;
  endWhy_ = std::move(why);
}

void DuelSession::update(std::int64_t now, ActionSet held) {
  tickRan_ = false;
  lastNow_ = now;
  if (!clockStarted_) {
    clockStarted_ = true;
    awaitWithin(ConnectingAtMostMs);
  }
  for (const NetEvent& event : endpoint_.service()) {
    if (phase_ == DuelPhase::Ended) break;
    handle(event, now);
  }
  checkDeadline(now);
  if (phase_ == DuelPhase::Playing) play(now, held);
}

void DuelSession::checkDeadline(std::int64_t now) {
  const bool handshaking = phase_ == DuelPhase::Handshaking || phase_ == DuelPhase::FetchingLevel;
  if (phase_ == DuelPhase::Connecting && now > deadline_) {
    endWith({EndReason::NoHostAnswered});
    return;
  }
  if (!handshaking) return;
  const bool levelLate = (levelSent_ || phase_ == DuelPhase::FetchingLevel) && now > levelDeadline_;
  if (now <= deadline_ && !levelLate) return;
  if (host_)
    dropJoiner("A player who was joining stopped answering.");
  else
    endWith({levelLate ? EndReason::LevelTooSlow : EndReason::HostSilent});
}

void DuelSession::dropJoiner(std::string news) {
  if (peer_) endpoint_.disconnect(*peer_);
  peer_.reset();
  phase_ = DuelPhase::WaitingForPlayer;
  otherName_.clear();
  helloSeen_ = false;
  levelSent_ = false;
  news_ = std::move(news);
}

void DuelSession::handle(const NetEvent& event, std::int64_t now) {
  switch (event.kind) {
    case NetEvent::Kind::Connected:
      if (!host_) {
        peer_ = event.peer;
        phase_ = DuelPhase::Handshaking;
        lastHeard_ = now;
        helloSeen_ = true;
        awaitWithin(HandshakeStepMs);
        send(event.peer, HelloMessage{ProtocolVersion, RulesVersion, SKARNA_VERSION, name_},
             Delivery::Reliable);
      } else if (peer_) {
        // One match at a time: a second player is told and let go.
        send(event.peer,
             RefusedMessage{phase_ == DuelPhase::Playing
                                ? "the host is already playing a match"
                                : "another player is joining; try again in a few seconds"},
             Delivery::Reliable);
        endpoint_.disconnect(event.peer);
      } else {
        peer_ = event.peer;
        phase_ = DuelPhase::Handshaking;
        awaitWithin(HandshakeStepMs);
      }
      return;
    case NetEvent::Kind::Disconnected:
      if (!host_ && phase_ == DuelPhase::Connecting) {
        endWith({EndReason::NoHostAnswered});
        return;
      }
      if (!peer_ || event.peer != *peer_) return;
      if (host_ && phase_ != DuelPhase::Playing) {
        // The player who was joining went away: wait for the next one.
        peer_.reset();
        dropJoiner({});
        return;
      }
      peer_.reset();
      if (endTick_)
        endWith(endWhy_);
      else if (phase_ == DuelPhase::Playing)
        endWith({match().over() ? EndReason::Victory : EndReason::OtherGone});
      else
        endWith({EndReason::HostClosed});
      return;
    case NetEvent::Kind::Received:
      if (const std::optional<Message> message = decodeMessage(event.packet))
        received(event.peer, *message, now);
      return;
  }
}

// Which message may come now: each step of the handshake once and in its order, from the side
// that takes it; during the match only inputs and a leave. Anything else is dropped unread.
bool DuelSession::expected(const Message& message) const {
  const bool handshaking = phase_ == DuelPhase::Handshaking;
  if (std::holds_alternative<HelloMessage>(message)) return host_ && handshaking && !helloSeen_;
  if (std::holds_alternative<WelcomeMessage>(message))
    return !host_ && handshaking && !welcomeSeen_;
  if (std::holds_alternative<LevelRequestMessage>(message))
    return host_ && handshaking && helloSeen_ && !levelSent_;
  if (std::holds_alternative<LevelPartMessage>(message))
    return !host_ && phase_ == DuelPhase::FetchingLevel;
  if (std::holds_alternative<ReadyMessage>(message)) return host_ && handshaking && helloSeen_;
  if (std::holds_alternative<StartMessage>(message)) return !host_ && handshaking && readySent_;
  if (std::holds_alternative<InputsMessage>(message)) return phase_ == DuelPhase::Playing;
  if (std::holds_alternative<RefusedMessage>(message)) return phase_ != DuelPhase::Playing;
  return true;  // a leave, in any phase
}

void DuelSession::received(PeerId peer, const Message& message, std::int64_t now) {
  if (!peer_ || peer != *peer_ || !expected(message)) return;
  lastHeard_ = now;
  if (std::holds_alternative<LeaveMessage>(message) ||
      std::holds_alternative<RefusedMessage>(message)) {
    leaveOrRefusal(message, now);
    return;
  }
  if (const auto* m = std::get_if<InputsMessage>(&message)) {
    inputs(*m, now);
    return;
  }
  if (host_)
    hostReceived(peer, message);
  else
    joinerReceived(message);
  if (phase_ != DuelPhase::Ended && host_ && std::holds_alternative<ReadyMessage>(message))
    startMatch(now);
}

void DuelSession::leaveOrRefusal(const Message& message, std::int64_t now) {
  const auto* leave = std::get_if<LeaveMessage>(&message);
  if (host_ && phase_ != DuelPhase::Playing) {
    // Before the match a joiner's goodbye ends only its own attempt, and its words are not
    // shown: the host goes on hosting.
    dropJoiner(leave ? "A player left before the match began." : "A player could not join.");
    return;
  }
  if (!leave) {
    endWith({EndReason::HostRefused, {}, 0, std::get<RefusedMessage>(message).reason});
    return;
  }
  const int tick = std::clamp(leave->tick, 0, LatestTick);
  if (leave->reason == LeaveReason::OutOfSync) {
    endWith({EndReason::OutOfSync, {}, tick});
    return;
  }
  DuelEnd why = leave->reason == LeaveReason::Finished ? DuelEnd{EndReason::Victory}
                                                       : DuelEnd{EndReason::OtherLeft, otherName_};
  if (phase_ == DuelPhase::Playing)
    endAt(tick, std::move(why), now);
  else
    endWith(std::move(why));
}

void DuelSession::hostReceived(PeerId peer, const Message& message) {
  if (const auto* hello = std::get_if<HelloMessage>(&message)) {
    if (hello->protocol != ProtocolVersion || hello->rules != RulesVersion) {
      const std::string theirs =
          hello->program.empty() ? std::string("another version") : "version " + hello->program;
      send(peer,
           RefusedMessage{"it runs version " + std::string(SKARNA_VERSION) + " (protocol " +
                          std::to_string(ProtocolVersion) + ", rules " +
                          std::to_string(RulesVersion) + "), this program " + theirs +
                          " (protocol " + std::to_string(hello->protocol) + ", rules " +
                          std::to_string(hello->rules) + ")"},
           Delivery::Reliable);
      dropJoiner("A player with another version of the game (" +
                 (hello->program.empty() ? std::string("unknown") : hello->program) +
                 ") tried to join.");
      return;
    }
    helloSeen_ = true;
    awaitWithin(HandshakeStepMs);
    otherName_ = hello->name;
    send(peer,
         WelcomeMessage{name_, offer_.levelName, offer_.levelHash, offer_.maxKills,
                        startStateBytes(offer_.start)},
         Delivery::Reliable);
    return;
  }
  if (std::holds_alternative<LevelRequestMessage>(message)) {
    levelSent_ = true;
    levelDeadline_ = lastNow_ + LevelTransferAtMostMs;
    awaitWithin(LevelTransferAtMostMs);
    const std::vector<std::uint8_t>* files[2] = {&offer_.picture, &offer_.grid};
    for (std::uint8_t file = 0; file < 2; ++file) {
      const auto& bytes = *files[file];
      std::size_t offset = 0;
      do {
        const std::size_t n = std::min(LevelPartBytes, bytes.size() - offset);
        send(peer,
             LevelPartMessage{file,
                              std::uint32_t(offset),
                              std::uint32_t(bytes.size()),
                              {bytes.begin() + std::ptrdiff_t(offset),
                               bytes.begin() + std::ptrdiff_t(offset + n)}},
             Delivery::Reliable);
        offset += n;
      } while (offset < bytes.size());
    }
  }
}

void DuelSession::joinerReceived(const Message& message) {
  if (const auto* welcome = std::get_if<WelcomeMessage>(&message)) {
    welcomeSeen_ = true;
    const std::optional<NetMatch> start = readStartState(welcome->startState);
    if (!start || welcome->maxKills < 1 || start->match.maxKills != welcome->maxKills) {
      send(*peer_, RefusedMessage{"its match could not be read"}, Delivery::Reliable);
      endWith({EndReason::MatchUnreadable});
      return;
    }
    otherName_ = welcome->hostName;
    levelName_ = welcome->levelName;
    maxKills_ = welcome->maxKills;
    start_ = *start;
    offer_.levelHash = welcome->levelHash;
    levelPath_ = levels_.find ? levels_.find(levelName_, welcome->levelHash) : std::string();
    if (levelPath_.empty()) {
      phase_ = DuelPhase::FetchingLevel;
      parts_[0].clear();
      parts_[1].clear();
      awaitWithin(HandshakeStepMs);
      levelDeadline_ = lastNow_ + LevelTransferAtMostMs;
      send(*peer_, LevelRequestMessage{}, Delivery::Reliable);
    } else {
      readySent_ = true;
      awaitWithin(HandshakeStepMs);
      send(*peer_, ReadyMessage{}, Delivery::Reliable);
    }
    return;
  }
  if (const auto* part = std::get_if<LevelPartMessage>(&message)) {
    levelPart(*part);
    return;
  }
  if (std::holds_alternative<StartMessage>(message)) startMatch(lastHeard_);
}

void DuelSession::levelPart(const LevelPartMessage& part) {
  // A level larger than any picture of 713 x 552 and its grid would be is refused.
  constexpr std::uint32_t largestFile = 4 * 1024 * 1024;
  std::vector<std::uint8_t>& file = parts_[part.file];
  const bool empty = part.bytes.empty() && part.total != 0;
  if (part.total > largestFile || part.offset != file.size() || empty ||
      part.offset + part.bytes.size() > part.total) {
    send(*peer_, RefusedMessage{"its level did not arrive whole"}, Delivery::Reliable);
    endWith({EndReason::LevelNotWhole});
    return;
  }
  file.insert(file.end(), part.bytes.begin(), part.bytes.end());
  awaitWithin(HandshakeStepMs);
  if (part.file != 1 || file.size() != part.total) return;
  // The grid comes last: the level is whole.
  if (levelHash(parts_[0], parts_[1]) != offer_.levelHash) {
    send(*peer_, RefusedMessage{"its level arrived damaged"}, Delivery::Reliable);
    endWith({EndReason::LevelDamaged});
    return;
  }
  try {
    levelPath_ = levels_.keep(levelName_, offer_.levelHash, parts_[0], parts_[1]);
  } catch (const common::Error& e) {
    send(*peer_, RefusedMessage{"its level could not be kept"}, Delivery::Reliable);
    endWith({EndReason::LevelNotKept, {}, 0, e.what()});
    return;
  }
  phase_ = DuelPhase::Handshaking;
  readySent_ = true;
  awaitWithin(HandshakeStepMs);
  send(*peer_, ReadyMessage{}, Delivery::Reliable);
}

void DuelSession::startMatch(std::int64_t now) {
  if (host_) {
    levelPath_ = offer_.levelName;
    send(*peer_, StartMessage{}, Delivery::Reliable);
  }
  phase_ = DuelPhase::Playing;
  lastHeard_ = now;
  theirTickAt_ = now;
  rollback_.emplace(start_, ActionSet(host_ ? Player1Bits : Player2Bits));
  rollback_->onConfirmed = [this](const NetMatch& before, ActionSet input, const NetMatch& after) {
    const int tick = confirmedCount_++;
    // Ticks past the agreed end are run by one side and not the other: they are no part of it.
    if (onConfirmed && (!endTick_ || tick < *endTick_)) onConfirmed(before, input, after);
  };
}

void DuelSession::inputs(const InputsMessage& m, std::int64_t now) {
  const auto inRange = [](std::int32_t tick) { return tick >= 0 && tick <= LatestTick; };
  if (!inRange(m.firstTick) || !inRange(m.acknowledged) || !inRange(m.senderTick) ||
      !inRange(m.firstHashTick))
    return;
  rollback_->receiveRemote(m.firstTick, m.inputs);
  // Nobody acknowledges inputs this side has not yet sampled.
  acknowledged_ = std::max(acknowledged_, std::min(m.acknowledged, rollback_->localKnownUntil()));
  rollback_->forgetLocalBefore(acknowledged_);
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

void DuelSession::compareHashes() {
  for (auto it = theirHashes_.begin(); it != theirHashes_.end();) {
    const std::optional<std::uint64_t> ours = rollback_->confirmedHash(it->first);
    if (!ours) {
      // Not confirmed here yet, or long forgotten.
      if (it->first < rollback_->firstHashKept()) {
        it = theirHashes_.erase(it);
        continue;
      }
      ++it;
      continue;
    }
    if (*ours != it->second) {
      const int tick = it->first;
      send(*peer_, LeaveMessage{LeaveReason::OutOfSync, tick}, Delivery::Reliable);
      endWith({EndReason::OutOfSync, {}, tick});
      return;
    }
    it = theirHashes_.erase(it);
  }
}

void DuelSession::play(std::int64_t now, ActionSet held) {
  waiting_ = now - lastHeard_ > WaitingAfterMs;
  if (now - lastHeard_ > GoneAfterMs) {
    endWith(endTick_         ? endWhy_
            : match().over() ? DuelEnd{EndReason::Victory}
                             : DuelEnd{EndReason::OtherGone});
    return;
  }
  if (endTick_ &&
      (rollback_->confirmedTick() >= *endTick_ || now - endingSince_ > EndingAtMostMs)) {
    // The other side may still lack inputs of ours up to the end, and the loss of the last
    // unreliable packet would leave its replay a tick short: these go reliably, before the
    // disconnect.
    sendInputs(now, Delivery::Reliable);
    endWith(endWhy_);
    return;
  }
  // After leaving, this side's actions no longer count: only the ticks up to the end are played.
  if (endTick_) held = {};
  if (rollback_->canAdvance() && !(endTick_ && rollback_->tick() >= *endTick_ + 1)) {
    rollback_->advance(actionsOfPlayer(held, player()));
    tickRan_ = true;
    compareHashes();
    if (phase_ == DuelPhase::Ended) return;
  }
  // The other side's tick now, as far as its last packet tells: ahead by more than a tick or
  // two, this side slows down a millisecond a tick until they are level.
  const std::int64_t theirsNow = theirTick_ + (now - theirTickAt_ + pingMs_ / 2) / 10;
  ahead_ = rollback_->tick() > theirsNow + LevelWithin;
  sendInputs(now);
  rollback_->forgetHashesBefore(rollback_->confirmedTick() - HashesKept);
}

void DuelSession::sendInputs(std::int64_t now, Delivery delivery) {
  InputsMessage m;
  m.firstTick = acknowledged_;
  m.inputs = rollback_->localInputsFrom(acknowledged_);
  // Once an end is agreed, inputs past it would let the other side confirm ticks that belong to
  // no match (and record them) before it hears of the end.
  if (endTick_)
    m.inputs.resize(std::size_t(std::clamp(*endTick_ - acknowledged_, 0, int(m.inputs.size()))));
  m.acknowledged = rollback_->remoteKnownUntil();
  m.senderTick = rollback_->tick();
  m.firstHashTick = std::max(hashesSentUntil_ - HashesRepeated, rollback_->firstHashKept());
  for (int t = m.firstHashTick; t < rollback_->confirmedTick(); ++t)
    if (const auto hash = rollback_->confirmedHash(t)) m.hashes.push_back(*hash);
  hashesSentUntil_ = rollback_->confirmedTick();
  m.pingStamp = std::uint32_t(now) | 1;  // never 0, which means "none"
  m.pongStamp = theirPing_;
  send(*peer_, m, delivery);
}

}  // namespace game
