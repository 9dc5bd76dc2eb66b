// A hostile peer's packets: each one decoded, and what decodes fed to a host's or a joiner's
// session, through the handshake into the match and its rollback. The first byte picks the side
// (bit 0: host, bit 1: the joiner has the level offered); then packets follow as a 16-bit
// little-endian length and that many bytes, one a frame of 10 ms.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "game/net/duel_session.h"

namespace {

using namespace game;

class ScriptedEndpoint final : public Endpoint {
 public:
  std::vector<NetEvent> service() override { return std::exchange(pending, {}); }
  void send(PeerId, std::vector<std::uint8_t>, Delivery) override {}
  void disconnect(PeerId) override {}

  std::vector<NetEvent> pending;
};

DuelOffer offer() {
  DuelOffer o;
  o.levelName = "ARENA";
  o.start = initialMatchState();
  o.picture = std::vector<std::uint8_t>(40000, 1);
  o.grid = {'0'};
  o.levelHash = levels::levelHash(o.picture, o.grid);
  return o;
}

// A joiner that has the level or keeps any it receives, on bytes alone.
JoinerLevels fakeLevels(bool has) {
  JoinerLevels l;
  l.find = [has](const std::string& name, std::uint64_t) {
    return has ? std::optional<levels::Level>(levels::levelFromBytes(name, {}, {'0'}))
               : std::nullopt;
  };
  l.keep = [](const std::string& name, std::uint64_t, std::vector<std::uint8_t> picture,
              std::vector<std::uint8_t> grid) {
    return levels::levelFromBytes(name, std::move(picture), std::move(grid));
  };
  return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool host = (data[0] & 1) != 0;
  ScriptedEndpoint endpoint;
  std::optional<DuelSession> session;
  if (host)
    session.emplace(endpoint, "Ana", offer());
  else
    session.emplace(endpoint, "Bo", fakeLevels((data[0] & 2) != 0));
  endpoint.pending.push_back({NetEvent::Kind::Connected, 1, {}});
  std::int64_t now = 0;
  std::size_t at = 1;
  while (at + 2 <= size && session->phase() != DuelPhase::Ended) {
    const std::size_t length = std::size_t(data[at] | data[at + 1] << 8);
    at += 2;
    const std::size_t taken = std::min(length, size - at);
    endpoint.pending.push_back(
        {NetEvent::Kind::Received, 1, {data + at, data + at + std::ptrdiff_t(taken)}});
    at += taken;
    now += 10;
    session->update(now, ActionSet(std::uint16_t(at & 0x3FFF)));
  }
  for (int frame = 0; frame < 30 && session->phase() != DuelPhase::Ended; ++frame)
    session->update(now += 10, {});
  return 0;
}
