#pragma once
// The handshake of a network duel, from the first packet to the match both sides agree on: the
// versions, the level and its hash, the kills that win and the start state, with the level's
// files for a joiner that lacks them. A host talks with one player at a time, turns others away
// and, when its player goes before the match, waits for the next; a joiner talks with its host.
// Each message is taken once and in its place, and each step comes within its time, or the
// other side is let go. No windows and no files: the session hands in what the endpoint brings,
// and starts the match link once both sides agree.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/net/duel_end.h"
#include "game/net/message_sender.h"
#include "game/net/net_match.h"
#include "levels/level.h"
#include "levels/level_hash.h"

namespace game {

// A joiner whose host has not answered by then gives up.
constexpr std::int64_t ConnectingAtMostMs = 3500;
// Each step of the handshake (a Hello after connecting, a Welcome after it, a Ready or a level
// request after that, the start after the Ready, the next part of a level) comes within this
// time, or the other side is let go: a silent peer holds no host for long.
constexpr std::int64_t HandshakeStepMs = 5000;
// A level's files travel within this time in all.
constexpr std::int64_t LevelTransferAtMostMs = 60000;

// What a host offers: the level, the kills that win and the match as it starts.
struct DuelOffer {
  std::string levelName;
  std::uint64_t levelHash = 0;
  std::int16_t maxKills = 1;
  MatchState start;
  // The level's files, sent to a joiner that lacks the level.
  std::vector<std::uint8_t> picture;
  std::vector<std::uint8_t> grid;
};

// A joiner's levels: the ones it has, and a place for those it receives.
struct JoinerLevels {
  // The level of this name and hash, read; nothing when this side has no such level.
  std::function<std::optional<levels::Level>(const std::string& name, std::uint64_t hash)> find;
  // Keeps a received level and gives it; throws common::Error when it cannot.
  std::function<levels::Level(const std::string& name, std::uint64_t hash,
                              std::vector<std::uint8_t> picture, std::vector<std::uint8_t> grid)>
      keep;
};

enum class HandshakePhase {
  Connecting,        // a joiner reaching its host
  WaitingForPlayer,  // a host before anybody joined
  Talking,           // versions and the level
  FetchingLevel,     // a joiner receiving the level's files
  Agreed,            // both sides start the match
  Ended,             // end() says why
};

class Handshake {
 public:
  // A host (player 1), waiting for a player.
  Handshake(MessageSender& out, std::string playerName, DuelOffer offer);
  // A joiner (player 2), connecting to its host.
  Handshake(MessageSender& out, std::string playerName, JoinerLevels levels);

  // The time of this frame, before what the endpoint brings: the first one starts a joiner's
  // wait for its host.
  void frameAt(std::int64_t now);
  void connected(PeerId peer);
  void disconnected(PeerId peer);
  void received(PeerId peer, const Message& message);
  // After what the endpoint brought: a step that came too late lets the other side go.
  void checkDeadline();
  // Escape or Cancel before the match: the other side is told.
  void leave();
  // The program ends before the match: nothing to tell.
  void finish();

  HandshakePhase phase() const { return phase_; }
  bool isHost() const { return host_; }
  // The other side, once there is one.
  std::optional<PeerId> peer() const { return peer_; }
  const std::string& otherName() const { return otherName_; }
  // Known once the host has offered the match: the level's name and the kills that win; a
  // joiner's level too once both agree (its own or the one received; a host's is the one it
  // offered).
  const std::string& levelName() const { return levelName_; }
  const std::optional<levels::Level>& joinerLevel() const { return level_; }
  std::int16_t maxKills() const { return maxKills_; }
  // The match as it starts.
  const NetMatch& start() const { return start_; }
  // News for a host that goes on waiting ("a player of another version tried to join").
  const std::string& news() const { return news_; }
  // Why the handshake ended (phase Ended).
  const DuelEnd& end() const { return end_; }

 private:
  bool expected(const Message& message) const;
  void leaveOrRefusal(const Message& message);
  // A host lets a joiner go before the match and waits for the next one; `news` says why.
  void dropJoiner(std::string news);
  void awaitWithin(std::int64_t ms) { deadline_ = lastNow_ + ms; }
  void hostReceived(PeerId peer, const Message& message);
  void hello(PeerId peer, const HelloMessage& hello);
  void sendLevel(PeerId peer);
  void joinerReceived(const Message& message);
  void welcome(const WelcomeMessage& welcome);
  void levelPart(const LevelPartMessage& part);
  void agree();
  void endWith(DuelEnd end);
  void send(const Message& message) { out_.send(*peer_, message, Delivery::Reliable); }

  MessageSender& out_;
  bool host_;
  std::string name_;
  HandshakePhase phase_;
  std::optional<PeerId> peer_;
  std::string otherName_;
  std::string news_;
  DuelEnd end_;

  // The match on offer (host) or offered (joiner).
  DuelOffer offer_;
  JoinerLevels levels_;
  std::string levelName_;
  std::optional<levels::Level> level_;
  std::int16_t maxKills_ = 1;
  NetMatch start_;
  std::vector<std::uint8_t> parts_[2];  // a joiner's level files as they arrive

  // The handshake so far: each step happens once, in order.
  bool helloSeen_ = false;     // host: the joiner said who it is; joiner: it said so
  bool welcomeSeen_ = false;   // joiner: the host's offer came
  bool levelSent_ = false;     // host: the level's files went out
  bool readySent_ = false;     // joiner: it told the host it is ready
  bool clockStarted_ = false;  // the first frame has set the first deadline
  std::int64_t lastNow_ = 0;
  std::int64_t deadline_ = 0;  // the current step of the handshake ends by then
  std::int64_t levelDeadline_ = 0;
};

}  // namespace game
