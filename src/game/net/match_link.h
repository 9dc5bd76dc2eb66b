#pragma once
// The match of a network duel between two sides that agreed on it: each side's inputs sent to
// the other and played under rollback, the check that both still play the same match (hashes
// of confirmed states), the round trip, the pace, and the end both sides agree on (Escape on
// either side, a victory, the other side gone silent, out of step).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/net/duel_end.h"
#include "game/net/message_sender.h"
#include "game/net/net_match.h"
#include "game/net/rollback.h"

namespace game {

// Nothing from the other side for this long: the players are told that the game waits.
constexpr std::int64_t WaitingAfterMs = 750;
// Nothing for this long: the other side is gone.
constexpr std::int64_t GoneAfterMs = 5000;
// A side that has left waits this long at most for the last ticks to be confirmed.
constexpr std::int64_t EndingAtMostMs = 2000;

// Both players' actions folded onto one player: either key set plays the player of this side.
ActionSet actionsOfPlayer(ActionSet held, int player);

class MatchLink {
 public:
  // The match from `start` with the other side at `peer`; this side plays `player` (1 the host).
  MatchLink(MessageSender& out, PeerId peer, int player, const NetMatch& start,
            std::string otherName, std::int64_t now);
  MatchLink(const MatchLink&) = delete;
  MatchLink& operator=(const MatchLink&) = delete;

  PeerId peer() const { return peer_; }
  // What the other side sent: inputs and leaving; anything else is no part of a match.
  void received(const Message& message, std::int64_t now);
  // The other side's connection dropped.
  void disconnected();
  // Once a frame: at most one tick of the match on this side's actions (the keys of either
  // player: they all play this side's player), and this side's inputs out.
  void update(std::int64_t now, ActionSet held);
  // Escape: the other side is told, and the match ends on both at one tick: the last one whose
  // input this side has sent. Both sides finish confirming the ticks up to it (so their replays
  // are the same match), then the link ends.
  void leave();
  // The program ends after a victory: the same, without a message on the other side.
  void finish();

  bool ended() const { return ended_; }
  const DuelEnd& end() const { return end_; }

  // The match as this side sees it now (the newest tick's outcome in it, to draw), and whether
  // the last update ran a tick.
  const NetMatch& match() const { return rollback_.state(); }
  bool tickRan() const { return tickRan_; }
  const NetMatch& confirmedMatch() const { return rollback_.confirmedState(); }
  int confirmedTick() const { return rollback_.confirmedTick(); }

  // For the players: the round trip in milliseconds, the last rollback's depth in ticks, and
  // whether nothing has come from the other side for a while.
  int pingMs() const { return pingMs_; }
  int rollbackDepth() const { return rollback_.lastRollbackDepth(); }
  // Changes with each rollback: the newest tick may differ from the one last drawn.
  int corrections() const { return rollback_.corrections(); }
  bool waitingForOther() const { return waiting_; }
  // 10 milliseconds a tick, 11 while this side runs ahead of the other.
  std::int64_t frameIntervalMs() const { return ahead_ ? 11 : 10; }

  // Changes the match on this side only, as a fault would: for tests of the check that both
  // sides still play the same match.
  template <class Change>
  void alterMatch(Change change) {
    rollback_.alterEverywhere(change);
  }

  // Told of every tick as it is confirmed, in order (the replay records them).
  std::function<void(const NetMatch& before, ActionSet input, const NetMatch& after)> onConfirmed;

 private:
  void otherLeft(const LeaveMessage& leave, std::int64_t now);
  void inputs(const InputsMessage& m, std::int64_t now);
  void play(std::int64_t now, ActionSet held);
  void sendInputs(std::int64_t now, Delivery delivery = Delivery::Unreliable);
  void compareHashes();
  void endWith(DuelEnd end);
  // The match ends at `tick` (the first tick not played); a later, lower agreement wins.
  void endAt(int tick, DuelEnd end, std::int64_t now);
  // Nothing more comes from the other side: the end agreed on, or the other side is gone.
  DuelEnd endWhenGone() const;

  MessageSender& out_;
  PeerId peer_;
  int player_;
  std::string otherName_;
  bool connected_ = true;
  bool ended_ = false;
  DuelEnd end_;

  Rollback<NetMatch> rollback_;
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
};

}  // namespace game
