#pragma once
// One side of a network duel, from the first packet to the end of its match: the handshake
// (handshake.h) until both sides agree on a match, then the match link (match_link.h) until it
// ends. The session hands each what the endpoint brings. No windows and no files: the program
// hands in an endpoint, the time and the local player's actions once a frame, and shows what
// the session says.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/net/duel_end.h"
#include "game/net/endpoint.h"
#include "game/net/handshake.h"
#include "game/net/match_link.h"
#include "game/net/message_sender.h"
#include "game/net/net_match.h"

namespace game {

enum class DuelPhase {
  Connecting,        // a joiner reaching its host
  WaitingForPlayer,  // a host before anybody joined
  Handshaking,       // versions and the level
  FetchingLevel,     // a joiner receiving the level's files
  Playing,
  Ended,  // end() says why
};

class DuelSession {
 public:
  // A host (player 1) on a listening endpoint.
  DuelSession(Endpoint& endpoint, std::string playerName, DuelOffer offer);
  // A joiner (player 2) on an endpoint connecting to its host.
  DuelSession(Endpoint& endpoint, std::string playerName, JoinerLevels levels);
  DuelSession(const DuelSession&) = delete;
  DuelSession& operator=(const DuelSession&) = delete;

  // Once a frame: the network in and out, and at most one tick of the match on this side's
  // actions (the keys of either player: they all play this side's player).
  void update(std::int64_t now, ActionSet held);
  // Escape: the other side is told; a match ends on both at one tick (MatchLink::leave).
  void leave();
  // The program ends after a victory: the same, without a message on the other side.
  void finish();

  DuelPhase phase() const;
  bool isHost() const { return handshake_.isHost(); }
  int player() const { return isHost() ? 1 : 2; }
  // Why the session ended (phase Ended).
  const DuelEnd& end() const { return link_ ? link_->end() : handshake_.end(); }
  // The line for the players: why the session ended, or news for a host that goes on waiting
  // ("a player of another version tried to join").
  std::string message() const;
  const std::string& otherName() const { return handshake_.otherName(); }
  // Where the other side is, as the endpoint tells ("" when it cannot).
  std::string otherAddress() const;

  // Known once the handshake is done: the level's name and the kills that win; a joiner's
  // level too (its own or the one received; a host's is the one it offered).
  const std::string& levelName() const { return handshake_.levelName(); }
  const std::optional<levels::Level>& joinerLevel() const { return handshake_.joinerLevel(); }
  std::int16_t maxKills() const { return handshake_.maxKills(); }
  // The match as it starts (for the replay's header).
  const NetMatch& startMatch() const { return handshake_.start(); }

  // While playing: the match as this side sees it now (the newest tick's outcome in it, to draw),
  // and whether the last update ran a tick. Before the match, the match as it starts.
  const NetMatch& match() const { return link_ ? link_->match() : startMatch(); }
  bool tickRan() const { return tickRan_; }
  const NetMatch& confirmedMatch() const { return link_ ? link_->confirmedMatch() : startMatch(); }
  int confirmedTick() const { return link_ ? link_->confirmedTick() : 0; }

  // For the players: the round trip in milliseconds, the last rollback's depth in ticks, and
  // whether nothing has come from the other side for a while.
  int pingMs() const { return link_ ? link_->pingMs() : 0; }
  int rollbackDepth() const { return link_ ? link_->rollbackDepth() : 0; }
  // Changes with each rollback: the newest tick may differ from the one last drawn.
  int corrections() const { return link_ ? link_->corrections() : 0; }
  bool waitingForOther() const { return link_ && link_->waitingForOther(); }
  // 10 milliseconds a tick, 11 while this side runs ahead of the other.
  std::int64_t frameIntervalMs() const { return link_ ? link_->frameIntervalMs() : 10; }
  // Bytes this side has sent, for measuring.
  std::int64_t bytesSent() const { return out_.bytesSent(); }

  // Changes the match on this side only, as a fault would: for tests of the check that both
  // sides still play the same match.
  template <class Change>
  void alterMatch(Change change) {
    if (link_) link_->alterMatch(change);
  }

  // Told of every tick as it is confirmed, in order (the replay records them).
  std::function<void(const NetMatch& before, ActionSet input, const NetMatch& after)> onConfirmed;

 private:
  void handle(const NetEvent& event, std::int64_t now);
  void received(PeerId peer, const Message& message, std::int64_t now);
  void startLink(std::int64_t now);

  Endpoint& endpoint_;
  MessageSender out_;
  Handshake handshake_;
  std::optional<MatchLink> link_;
  bool tickRan_ = false;
};

}  // namespace game
