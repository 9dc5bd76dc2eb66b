#include "game/net/duel_end.h"

namespace game {

std::string endMessage(const DuelEnd& end) {
  switch (end.reason) {
    case EndReason::Victory:
      return {};
    case EndReason::YouLeft:
      return "You left the match.";
    case EndReason::OtherLeft:
      return (end.otherName.empty() ? std::string("The other player") : end.otherName) +
             " left the match.";
    case EndReason::OtherGone:
      return "The other player left.";
    case EndReason::OutOfSync:
      return "Out of sync at tick " + std::to_string(end.tick) + ".";
    case EndReason::NoHostAnswered:
      return "No host answered. Check the address and the port, and that the host is still "
             "hosting.";
    case EndReason::HostSilent:
      return "The host stopped answering.";
    case EndReason::LevelTooSlow:
      return "The host's level took too long to arrive.";
    case EndReason::HostClosed:
      return "The host closed the connection.";
    case EndReason::HostRefused:
      return "The host refused: " + end.detail + ".";
    case EndReason::MatchUnreadable:
      return "The host's match could not be read.";
    case EndReason::LevelNotWhole:
      return "The host's level did not arrive whole.";
    case EndReason::LevelDamaged:
      return "The host's level arrived damaged.";
    case EndReason::LevelNotKept:
      return "The host's level could not be kept: " + end.detail;
  }
  return {};
}

}  // namespace game
