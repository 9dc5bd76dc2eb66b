#include "game/net/handshake.h"

#include <algorithm>
#include <utility>

#include "common/error.h"
#include "game/replay/match_bytes.h"

namespace game {
namespace {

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

Handshake::Handshake(MessageSender& out, std::string playerName, DuelOffer offer)
    : out_(out),
      host_(true),
      name_(std::move(playerName)),
      phase_(HandshakePhase::WaitingForPlayer),
      offer_(std::move(offer)) {
  levelName_ = offer_.levelName;
  maxKills_ = offer_.maxKills;
  offer_.start.maxKills = offer_.maxKills;
  start_.match = offer_.start;
}

Handshake::Handshake(MessageSender& out, std::string playerName, JoinerLevels levels)
    : out_(out),
      host_(false),
      name_(std::move(playerName)),
      phase_(HandshakePhase::Connecting),
      levels_(std::move(levels)) {}

void Handshake::frameAt(std::int64_t now) {
  lastNow_ = now;
  if (clockStarted_) return;
  clockStarted_ = true;
  awaitWithin(ConnectingAtMostMs);
}

void Handshake::endWith(DuelEnd end) {
  if (phase_ == HandshakePhase::Ended) return;
  phase_ = HandshakePhase::Ended;
  end_ = std::move(end);
  if (peer_) out_.disconnect(*peer_);
}

void Handshake::leave() {
  if (peer_) send(LeaveMessage{LeaveReason::Escape, 0});
  endWith({EndReason::YouLeft});
}

void Handshake::finish() {
  endWith({EndReason::Victory});
}

void Handshake::checkDeadline() {
  if (phase_ == HandshakePhase::Connecting && lastNow_ > deadline_) {
    endWith({EndReason::NoHostAnswered});
    return;
  }
  if (phase_ != HandshakePhase::Talking && phase_ != HandshakePhase::FetchingLevel) return;
  const bool levelLate =
      (levelSent_ || phase_ == HandshakePhase::FetchingLevel) && lastNow_ > levelDeadline_;
  if (lastNow_ <= deadline_ && !levelLate) return;
  if (host_)
    dropJoiner("A player who was joining stopped answering.");
  else
    endWith({levelLate ? EndReason::LevelTooSlow : EndReason::HostSilent});
}

void Handshake::dropJoiner(std::string news) {
  if (peer_) out_.disconnect(*peer_);
  peer_.reset();
  phase_ = HandshakePhase::WaitingForPlayer;
  otherName_.clear();
  helloSeen_ = false;
  levelSent_ = false;
  news_ = std::move(news);
}

void Handshake::connected(PeerId peer) {
  if (!host_) {
    peer_ = peer;
    phase_ = HandshakePhase::Talking;
    helloSeen_ = true;
    awaitWithin(HandshakeStepMs);
    send(HelloMessage{ProtocolVersion, RulesVersion, SKARNA_VERSION, name_});
  } else if (peer_) {
    // One match at a time: a second player is told and let go.
    out_.send(peer,
              RefusedMessage{phase_ == HandshakePhase::Agreed
                                 ? "the host is already playing a match"
                                 : "another player is joining; try again in a few seconds"},
              Delivery::Reliable);
    out_.disconnect(peer);
  } else {
    peer_ = peer;
    phase_ = HandshakePhase::Talking;
    awaitWithin(HandshakeStepMs);
  }
}

void Handshake::disconnected(PeerId peer) {
  if (!host_ && phase_ == HandshakePhase::Connecting) {
    endWith({EndReason::NoHostAnswered});
    return;
  }
  if (!peer_ || peer != *peer_) return;
  peer_.reset();
  if (host_)
    // The player who was joining went away: wait for the next one.
    dropJoiner({});
  else
    endWith({EndReason::HostClosed});
}

// Which message may come now: each step of the handshake once and in its order, from the side
// that takes it, and a leave or a refusal. Anything else (inputs among them: there is no match
// yet) is dropped unread.
bool Handshake::expected(const Message& message) const {
  const bool talking = phase_ == HandshakePhase::Talking;
  if (std::holds_alternative<HelloMessage>(message)) return host_ && talking && !helloSeen_;
  if (std::holds_alternative<WelcomeMessage>(message)) return !host_ && talking && !welcomeSeen_;
  if (std::holds_alternative<LevelRequestMessage>(message))
    return host_ && talking && helloSeen_ && !levelSent_;
  if (std::holds_alternative<LevelPartMessage>(message))
    return !host_ && phase_ == HandshakePhase::FetchingLevel;
  if (std::holds_alternative<ReadyMessage>(message)) return host_ && talking && helloSeen_;
  if (std::holds_alternative<StartMessage>(message)) return !host_ && talking && readySent_;
  if (std::holds_alternative<InputsMessage>(message)) return false;
  return phase_ != HandshakePhase::Agreed;  // a leave or a refusal
}

void Handshake::received(PeerId peer, const Message& message) {
  if (!peer_ || peer != *peer_ || !expected(message)) return;
  if (std::holds_alternative<LeaveMessage>(message) ||
      std::holds_alternative<RefusedMessage>(message)) {
    leaveOrRefusal(message);
    return;
  }
  if (host_)
    hostReceived(peer, message);
  else
    joinerReceived(message);
}

void Handshake::leaveOrRefusal(const Message& message) {
  const auto* leave = std::get_if<LeaveMessage>(&message);
  if (host_) {
    // Before the match a joiner's goodbye ends only its own attempt, and its words are not
    // shown: the host goes on hosting.
    dropJoiner(leave ? "A player left before the match began." : "A player could not join.");
    return;
  }
  if (!leave) {
    endWith({EndReason::HostRefused, {}, 0, std::get<RefusedMessage>(message).reason});
    return;
  }
  if (leave->reason == LeaveReason::OutOfSync) {
    endWith({EndReason::OutOfSync, {}, std::clamp(leave->tick, 0, LatestTick)});
    return;
  }
  endWith(leave->reason == LeaveReason::Finished ? DuelEnd{EndReason::Victory}
                                                 : DuelEnd{EndReason::OtherLeft, otherName_});
}

void Handshake::hostReceived(PeerId peer, const Message& message) {
  if (const auto* m = std::get_if<HelloMessage>(&message))
    hello(peer, *m);
  else if (std::holds_alternative<LevelRequestMessage>(message))
    sendLevel(peer);
  else if (std::holds_alternative<ReadyMessage>(message))
    agree();
}

void Handshake::hello(PeerId peer, const HelloMessage& hello) {
  if (hello.protocol != ProtocolVersion || hello.rules != RulesVersion) {
    const std::string theirs =
        hello.program.empty() ? std::string("another version") : "version " + hello.program;
    out_.send(peer,
              RefusedMessage{"it runs version " + std::string(SKARNA_VERSION) + " (protocol " +
                             std::to_string(ProtocolVersion) + ", rules " +
                             std::to_string(RulesVersion) + "), this program " + theirs +
                             " (protocol " + std::to_string(hello.protocol) + ", rules " +
                             std::to_string(hello.rules) + ")"},
              Delivery::Reliable);
    dropJoiner("A player with another version of the game (" +
               (hello.program.empty() ? std::string("unknown") : hello.program) +
               ") tried to join.");
    return;
  }
  helloSeen_ = true;
  awaitWithin(HandshakeStepMs);
  otherName_ = hello.name;
  out_.send(peer,
            WelcomeMessage{name_, offer_.levelName, offer_.levelHash, offer_.maxKills,
                           startStateBytes(offer_.start)},
            Delivery::Reliable);
}

void Handshake::sendLevel(PeerId peer) {
  levelSent_ = true;
  levelDeadline_ = lastNow_ + LevelTransferAtMostMs;
  awaitWithin(LevelTransferAtMostMs);
  const std::vector<std::uint8_t>* files[2] = {&offer_.picture, &offer_.grid};
  for (std::uint8_t file = 0; file < 2; ++file) {
    const auto& bytes = *files[file];
    std::size_t offset = 0;
    do {
      const std::size_t n = std::min(LevelPartBytes, bytes.size() - offset);
      out_.send(peer,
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

void Handshake::joinerReceived(const Message& message) {
  if (const auto* m = std::get_if<WelcomeMessage>(&message))
    welcome(*m);
  else if (const auto* part = std::get_if<LevelPartMessage>(&message))
    levelPart(*part);
  else if (std::holds_alternative<StartMessage>(message))
    agree();
}

void Handshake::welcome(const WelcomeMessage& welcome) {
  welcomeSeen_ = true;
  const std::optional<NetMatch> start = readStartState(welcome.startState);
  if (!start || welcome.maxKills < 1 || start->match.maxKills != welcome.maxKills) {
    send(RefusedMessage{"its match could not be read"});
    endWith({EndReason::MatchUnreadable});
    return;
  }
  otherName_ = welcome.hostName;
  levelName_ = welcome.levelName;
  maxKills_ = welcome.maxKills;
  start_ = *start;
  offer_.levelHash = welcome.levelHash;
  level_ = levels_.find ? levels_.find(levelName_, welcome.levelHash) : std::nullopt;
  if (!level_) {
    phase_ = HandshakePhase::FetchingLevel;
    parts_[0].clear();
    parts_[1].clear();
    awaitWithin(HandshakeStepMs);
    levelDeadline_ = lastNow_ + LevelTransferAtMostMs;
    send(LevelRequestMessage{});
  } else {
    readySent_ = true;
    awaitWithin(HandshakeStepMs);
    send(ReadyMessage{});
  }
}

void Handshake::levelPart(const LevelPartMessage& part) {
  // A level larger than any picture of 713 x 552 and its grid would be is refused.
  constexpr std::uint32_t largestFile = 4 * 1024 * 1024;
  std::vector<std::uint8_t>& file = parts_[part.file];
  const bool empty = part.bytes.empty() && part.total != 0;
  if (part.total > largestFile || part.offset != file.size() || empty ||
      part.offset + part.bytes.size() > part.total) {
    send(RefusedMessage{"its level did not arrive whole"});
    endWith({EndReason::LevelNotWhole});
    return;
  }
  file.insert(file.end(), part.bytes.begin(), part.bytes.end());
  awaitWithin(HandshakeStepMs);
  if (part.file != 1 || file.size() != part.total) return;
  // The grid comes last: the level is whole.
  if (levels::levelHash(parts_[0], parts_[1]) != offer_.levelHash) {
    send(RefusedMessage{"its level arrived damaged"});
    endWith({EndReason::LevelDamaged});
    return;
  }
  try {
    level_ = levels_.keep(levelName_, offer_.levelHash, std::move(parts_[0]), std::move(parts_[1]));
  } catch (const common::Error& e) {
    send(RefusedMessage{"its level could not be kept"});
    endWith({EndReason::LevelNotKept, {}, 0, e.what()});
    return;
  }
  phase_ = HandshakePhase::Talking;
  readySent_ = true;
  awaitWithin(HandshakeStepMs);
  send(ReadyMessage{});
}

// The host's Ready answered, or the joiner's Start come: the match begins.
void Handshake::agree() {
  if (host_) send(StartMessage{});
  phase_ = HandshakePhase::Agreed;
}

}  // namespace game
