#pragma once
// Why a network duel, or a try at one, ended: a value the program acts on (a victory shows no
// message, out of step keeps a dump of the match, leaving oneself needs no error box) and turns
// into the line a player reads.
#include <cstdint>
#include <string>
#include <utility>

namespace game {

enum class EndReason : std::uint8_t {
  Victory,          // a player won and the match closed: nothing to tell
  YouLeft,          // Escape or Cancel on this side
  OtherLeft,        // Escape on the other side
  OtherGone,        // the other side went silent, or its connection dropped, in the match
  OutOfSync,        // the two sides no longer played the same match
  NoHostAnswered,   // nobody answered at the host's address
  HostSilent,       // the host stopped answering before the match
  LevelTooSlow,     // the host's level took longer than it may to arrive
  HostClosed,       // the host let the connection go before the match
  HostRefused,      // the host would not take this player
  MatchUnreadable,  // the host's match could not be read
  LevelNotWhole,    // the level's files did not arrive as they were announced
  LevelDamaged,     // the level's files arrived, but not as the host's hash says
  LevelNotKept,     // the level arrived but could not be kept
};

struct DuelEnd {
  DuelEnd() = default;
  DuelEnd(EndReason why, std::string other = {}, int atTick = 0, std::string more = {})
      : reason(why), otherName(std::move(other)), tick(atTick), detail(std::move(more)) {}

  EndReason reason = EndReason::Victory;
  std::string otherName;  // OtherLeft: who left ("" when the name is not known)
  int tick = 0;           // OutOfSync: the first tick whose states differ
  std::string detail;     // HostRefused: the reason given; LevelNotKept: why

  bool operator==(const DuelEnd&) const = default;
};

// The line a player reads: "" after a victory, else one sentence ("Out of sync at tick 12.").
std::string endMessage(const DuelEnd& end);

}  // namespace game
