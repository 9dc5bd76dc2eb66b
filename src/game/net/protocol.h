#pragma once
// The messages the two sides of a network duel exchange, and their bytes. Every message is one
// packet: a kind byte, then its fields, little-endian. A packet that is too short, too long or
// of an unknown kind decodes to nothing: a stray or hostile datagram never reaches the game.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game/rules/actions.h"
#include "game/rules/rules_version.h"

namespace game {

// Raised whenever the messages change in a way an older program would misread.
constexpr std::uint16_t ProtocolVersion = 2;
// Names (of players and levels, the program's version) are cut to this many bytes, a refusal's
// reason to the second.
constexpr std::size_t MaxTextBytes = 64;
constexpr std::size_t MaxReasonBytes = 255;
// A level file travels in parts of at most this many bytes.
constexpr std::size_t LevelPartBytes = 32 * 1024;
// Ticks a peer names lie between 0 and this (about 124 days of play): arithmetic on them never
// overflows.
constexpr std::int32_t LatestTick = 1 << 30;

// Joiner to host, first: who asks to play. A Hello of another protocol decodes as far as its
// versions go (its name is not read), so that the refusal can name them.
struct HelloMessage {
  std::uint16_t protocol = ProtocolVersion;
  std::uint16_t rules = RulesVersion;
  std::string program;  // the program's version
  std::string name;     // the player's
};

// Host to joiner: the match offered.
struct WelcomeMessage {
  std::string hostName;
  std::string levelName;
  std::uint64_t levelHash = 0;  // of the level's picture and grid files
  std::int16_t maxKills = 1;
  std::vector<std::uint8_t> startState;  // the match at its start, as the replay header holds it
};

// Either way: the other side will not play, and why ("full", a version, a level refused...).
struct RefusedMessage {
  std::string reason;
};

// Joiner to host: send me the level's files (it lacks them, or has others under that name).
struct LevelRequestMessage {};

// Host to joiner: a part of one of the level's files.
struct LevelPartMessage {
  std::uint8_t file = 0;  // 0 the picture, 1 the grid
  std::uint32_t offset = 0;
  std::uint32_t total = 0;  // the whole file's size
  std::vector<std::uint8_t> bytes;
};

// Joiner to host: the level is in hand, the match may begin.
struct ReadyMessage {};

// Host to joiner: the first tick runs now.
struct StartMessage {};

// Either way, many times a second while the match runs (never resent: each one repeats what the
// other side has not acknowledged).
struct InputsMessage {
  std::int32_t firstTick = 0;         // of `inputs`
  std::vector<ActionSet> inputs;      // the sender's own actions, tick by tick
  std::int32_t acknowledged = 0;      // first tick whose input the sender still lacks
  std::int32_t senderTick = 0;        // the tick the sender runs next
  std::int32_t firstHashTick = 0;     // of `hashes`
  std::vector<std::uint64_t> hashes;  // of the confirmed states before those ticks
  std::uint32_t pingStamp = 0;        // the sender's clock, echoed back as pongStamp
  std::uint32_t pongStamp = 0;        // the other side's latest pingStamp (0: none yet)
};

// Either way: the match ends.
enum class LeaveReason : std::uint8_t { Escape = 1, Closed = 2, OutOfSync = 3, Finished = 4 };
struct LeaveMessage {
  LeaveReason reason = LeaveReason::Escape;
  std::int32_t tick = 0;  // for OutOfSync: the first tick whose hashes differ
};

using Message =
    std::variant<HelloMessage, WelcomeMessage, RefusedMessage, LevelRequestMessage,
                 LevelPartMessage, ReadyMessage, StartMessage, InputsMessage, LeaveMessage>;

std::vector<std::uint8_t> encodeMessage(const Message& message);
std::optional<Message> decodeMessage(std::span<const std::uint8_t> packet);

}  // namespace game
