#pragma once
// One side of a network duel, from the first packet to the end of its match: the handshake
// (versions, the level and its hash, the kills that win, the start state), the level's files
// for a joiner that lacks them, the match under rollback, the check that both sides still play
// the same match, and its end (Escape on either side, the other side gone silent, out of step).
// No windows and no files: the program hands in an endpoint, the time and the local player's
// actions once a frame, and shows what the session says.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/level_hash.h"
#include "game/net/duel_end.h"
#include "game/net/endpoint.h"
#include "game/net/net_match.h"
#include "game/net/protocol.h"
#include "game/net/rollback.h"

namespace game {

// Nothing from the other side for this long: the players are told that the game waits.
constexpr std::int64_t WaitingAfterMs = 750;
// Nothing for this long: the other side is gone.
constexpr std::int64_t GoneAfterMs = 5000;
// A side that has left waits this long at most for the last ticks to be confirmed.
constexpr std::int64_t EndingAtMostMs = 2000;
// A joiner whose host has not answered by then gives up.
constexpr std::int64_t ConnectingAtMostMs = 3500;
// Each step of the handshake (a Hello after connecting, a Welcome after it, a Ready or a level
// request after that, the start after the Ready, the next part of a level) comes within this
// time, or the other side is let go: a silent peer holds no host for long.
constexpr std::int64_t HandshakeStepMs = 5000;
// A level's files travel within this time in all.
constexpr std::int64_t LevelTransferAtMostMs = 60000;
// Ticks a peer names lie between 0 and this (about 124 days of play): arithmetic on them never
// overflows.
constexpr std::int32_t LatestTick = 1 << 30;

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
  // Where the level of this name and hash is (its files without ".bmp" and ".txt"), "" when
  // this side has no such level.
  std::function<std::string(const std::string& name, std::uint64_t hash)> find;
  // Keeps a received level and tells where; throws common::Error when it cannot.
  std::function<std::string(const std::string& name, std::uint64_t hash,
                            const std::vector<std::uint8_t>& picture,
                            const std::vector<std::uint8_t>& grid)>
      keep;
};

enum class DuelPhase {
  Connecting,        // a joiner reaching its host
  WaitingForPlayer,  // a host before anybody joined
  Handshaking,       // versions and the level
  FetchingLevel,     // a joiner receiving the level's files
  Playing,
  Ended,  // end() says why
};

// Both players' actions folded onto one player: either key set plays the player of this side.
ActionSet actionsOfPlayer(ActionSet held, int player);

class DuelSession {
 public:
  // A host (player 1) on a listening endpoint.
  DuelSession(Endpoint& endpoint, std::string playerName, DuelOffer offer);
  // A joiner (player 2) on an endpoint connecting to its host.
  DuelSession(Endpoint& endpoint, std::string playerName, JoinerLevels levels);

  // Once a frame: the network in and out, and at most one tick of the match on this side's
  // actions (the keys of either player: they all play this side's player).
  void update(std::int64_t now, ActionSet held);
  // Escape: the other side is told, and the match ends on both at one tick: the last one whose
  // input this side has sent. Both sides finish confirming the ticks up to it (so their replays
  // are the same match), then the session ends.
  void leave();
  // The program ends after a victory: the same, without a message on the other side.
  void finish();

  DuelPhase phase() const { return phase_; }
  bool isHost() const { return host_; }
  int player() const { return host_ ? 1 : 2; }
  // Why the session ended (phase Ended).
  const DuelEnd& end() const { return end_; }
  // The line for the players: why the session ended, or news for a host that goes on waiting
  // ("a player of another version tried to join").
  std::string message() const;
  const std::string& otherName() const { return otherName_; }
  // Where the other side is, as the endpoint tells ("" when it cannot).
  std::string otherAddress() const { return peer_ ? endpoint_.addressOf(*peer_) : std::string(); }

  // Known once the handshake is done: the level (its name, and where its files are on this
  // side: a host's own, a joiner's own or received ones) and the kills that win.
  const std::string& levelName() const { return levelName_; }
  const std::string& levelPath() const { return levelPath_; }
  std::int16_t maxKills() const { return maxKills_; }
  // The match as it starts (for the replay's header).
  const NetMatch& startMatch() const { return start_; }

  // While playing: the match as this side sees it now (the newest tick's outcome in it, to draw),
  // and whether the last update ran a tick.
  const NetMatch& match() const;
  bool tickRan() const { return tickRan_; }
  const NetMatch& confirmedMatch() const;
  int confirmedTick() const;

  // For the players: the round trip in milliseconds, the last rollback's depth in ticks, and
  // whether nothing has come from the other side for a while.
  int pingMs() const { return pingMs_; }
  int rollbackDepth() const;
  bool waitingForOther() const { return waiting_; }
  // 10 milliseconds a tick, 11 while this side runs ahead of the other.
  std::int64_t frameIntervalMs() const { return ahead_ ? 11 : 10; }
  // Bytes this side has sent, for measuring.
  std::int64_t bytesSent() const { return bytesSent_; }

  // Changes the match on this side only, as a fault would: for tests of the check that both
  // sides still play the same match.
  template <class Change>
  void alterMatch(Change change) {
    if (rollback_) rollback_->alterEverywhere(change);
  }

  // Told of every tick as it is confirmed, in order (the replay records them).
  std::function<void(const NetMatch& before, ActionSet input, const NetMatch& after)> onConfirmed;

 private:
  void handle(const NetEvent& event, std::int64_t now);
  bool expected(const Message& message) const;
  void received(PeerId peer, const Message& message, std::int64_t now);
  void leaveOrRefusal(const Message& message, std::int64_t now);
  // A host lets a joiner go before the match and waits for the next one; `news` says why.
  void dropJoiner(std::string news);
  void checkDeadline(std::int64_t now);
  void awaitWithin(std::int64_t ms) { deadline_ = lastNow_ + ms; }
  void hostReceived(PeerId peer, const Message& message);
  void joinerReceived(const Message& message);
  void levelPart(const LevelPartMessage& part);
  void startMatch(std::int64_t now);
  void inputs(const InputsMessage& m, std::int64_t now);
  void play(std::int64_t now, ActionSet held);
  void sendInputs(std::int64_t now, Delivery delivery = Delivery::Unreliable);
  void compareHashes();
  void endWith(DuelEnd why);
  // The match ends at `tick` (the first tick not played); a later, lower agreement wins.
  void endAt(int tick, DuelEnd why, std::int64_t now);
  void send(PeerId peer, const Message& message, Delivery delivery);

  Endpoint& endpoint_;
  bool host_;
  std::string name_;
  DuelPhase phase_;
  DuelEnd end_;
  std::string news_;
  std::optional<PeerId> peer_;
  std::string otherName_;

  // The match on offer (host) or offered (joiner).
  DuelOffer offer_;
  JoinerLevels levels_;
  std::string levelName_;
  std::string levelPath_;
  std::int16_t maxKills_ = 1;
  NetMatch start_;
  std::vector<std::uint8_t> parts_[2];  // a joiner's level files as they arrive

  // The handshake so far: each step happens once, in order.
  bool helloSeen_ = false;     // host: the joiner said who it is; joiner: it said so
  bool welcomeSeen_ = false;   // joiner: the host's offer came
  bool levelSent_ = false;     // host: the level's files went out
  bool readySent_ = false;     // joiner: it told the host it is ready
  bool clockStarted_ = false;  // the first update has set the first deadline
  std::int64_t deadline_ = 0;  // the current step of the handshake ends by then
  std::int64_t levelDeadline_ = 0;

  std::optional<Rollback<NetMatch>> rollback_;
  bool tickRan_ = false;
  int confirmedCount_ = 0;
  // Set once either side has left: the first tick not played, why, and since when.
  std::optional<int> endTick_;
  DuelEnd endWhy_;
  std::int64_t endingSince_ = 0;
  std::int64_t lastNow_ = 0;
  int acknowledged_ = 0;     // the other side has every input of ours before this tick
  int hashesSentUntil_ = 0;  // confirmed hashes sent for the ticks before this one
  std::map<int, std::uint64_t> theirHashes_;
  std::int64_t lastHeard_ = 0;
  bool waiting_ = false;
  std::uint32_t theirPing_ = 0;
  int pingMs_ = 0;
  int theirTick_ = 0;
  std::int64_t theirTickAt_ = 0;
  bool ahead_ = false;
  std::int64_t bytesSent_ = 0;
};

}  // namespace game
