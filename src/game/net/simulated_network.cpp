#include "game/net/simulated_network.h"

#include <algorithm>

namespace game {

class SimulatedNetwork::SimEndpoint final : public Endpoint {
 public:
  explicit SimEndpoint(SimulatedNetwork& network) : network_(network) {}
  ~SimEndpoint() override { network_.gone(this); }

  std::vector<NetEvent> service() override { return network_.due(this); }

  void send(PeerId peer, std::vector<std::uint8_t> packet, Delivery delivery) override {
    auto it = peers.find(peer);
    if (it == peers.end()) return;
    network_.bytesSent_ += std::int64_t(packet.size());
    NetEvent event{NetEvent::Kind::Received, it->second.theirId, std::move(packet)};
    network_.post(it->second.endpoint, std::move(event), delivery, &it->second.lastReliable);
  }

  void disconnect(PeerId peer) override {
    auto it = peers.find(peer);
    if (it == peers.end()) return;
    network_.post(it->second.endpoint, {NetEvent::Kind::Disconnected, it->second.theirId, {}},
                  Delivery::Reliable, &it->second.lastReliable);
    it->second.endpoint->peers.erase(it->second.theirId);
    peers.erase(it);
  }

  struct Peer {
    SimEndpoint* endpoint = nullptr;
    PeerId theirId = 0;
    // Reliable packets keep their order: none arrives before the one sent before it.
    std::int64_t lastReliable = 0;
  };
  std::map<PeerId, Peer> peers;
  PeerId nextPeer = 1;

 private:
  SimulatedNetwork& network_;
};

SimulatedNetwork::SimulatedNetwork(std::function<std::int64_t()> now, LinkFaults faults,
                                   std::uint32_t seed)
    : now_(std::move(now)), faults_(faults), random_(seed) {}

SimulatedNetwork::~SimulatedNetwork() = default;

std::unique_ptr<Endpoint> SimulatedNetwork::listen(const std::string& name) {
  auto e = std::make_unique<SimEndpoint>(*this);
  endpoints_.push_back(e.get());
  listeners_[name] = e.get();
  return e;
}

std::unique_ptr<Endpoint> SimulatedNetwork::connect(const std::string& name) {
  auto e = std::make_unique<SimEndpoint>(*this);
  endpoints_.push_back(e.get());
  auto it = listeners_.find(name);
  if (it == listeners_.end()) {
    std::int64_t unused = 0;
    post(e.get(), {NetEvent::Kind::Disconnected, 0, {}}, Delivery::Reliable, &unused);
    return e;
  }
  SimEndpoint* host = it->second;
  const PeerId hostSide = host->nextPeer++;
  const PeerId joinSide = e->nextPeer++;
  host->peers[hostSide] = {e.get(), joinSide, 0};
  e->peers[joinSide] = {host, hostSide, 0};
  // The handshake takes a trip there and back.
  const std::int64_t at = now_() + 2 * linkDelay();
  host->peers[hostSide].lastReliable = at;
  e->peers[joinSide].lastReliable = at;
  inFlight_.push_back({at, nextOrder_++, host, {NetEvent::Kind::Connected, hostSide, {}}});
  inFlight_.push_back({at, nextOrder_++, e.get(), {NetEvent::Kind::Connected, joinSide, {}}});
  return e;
}

std::int64_t SimulatedNetwork::linkDelay() {
  return std::uniform_int_distribution<int>(faults_.minDelayMs, faults_.maxDelayMs)(random_);
}

void SimulatedNetwork::post(SimEndpoint* to, NetEvent event, Delivery delivery,
                            std::int64_t* lastReliable) {
  std::bernoulli_distribution lost(faults_.loss), repeated(faults_.duplicate);
  std::int64_t at = now_() + linkDelay();
  if (delivery == Delivery::Reliable) {
    while (lost(random_)) at += 2 * std::max<std::int64_t>(faults_.maxDelayMs, 20);  // resent
    at = std::max(at, *lastReliable);
    *lastReliable = at;
    inFlight_.push_back({at, nextOrder_++, to, std::move(event)});
    return;
  }
  if (lost(random_)) return;
  if (repeated(random_)) inFlight_.push_back({now_() + linkDelay(), nextOrder_++, to, event});
  inFlight_.push_back({at, nextOrder_++, to, std::move(event)});
}

std::vector<NetEvent> SimulatedNetwork::due(SimEndpoint* e) {
  const std::int64_t now = now_();
  std::vector<Datagram> ready;
  auto it = std::stable_partition(inFlight_.begin(), inFlight_.end(),
                                  [&](const Datagram& d) { return !(d.to == e && d.at <= now); });
  ready.assign(std::make_move_iterator(it), std::make_move_iterator(inFlight_.end()));
  inFlight_.erase(it, inFlight_.end());
  std::sort(ready.begin(), ready.end(), [](const Datagram& a, const Datagram& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  std::vector<NetEvent> events;
  for (Datagram& d : ready) events.push_back(std::move(d.event));
  return events;
}

void SimulatedNetwork::gone(SimEndpoint* e) {
  // A side that is gone says nothing more: the other side only notices the silence.
  for (SimEndpoint* other : endpoints_) {
    for (auto it = other->peers.begin(); it != other->peers.end();) {
      it = it->second.endpoint == e ? other->peers.erase(it) : std::next(it);
    }
  }
  std::erase_if(inFlight_, [e](const Datagram& d) { return d.to == e; });
  std::erase(endpoints_, e);
  for (auto it = listeners_.begin(); it != listeners_.end();)
    it = it->second == e ? listeners_.erase(it) : std::next(it);
}

}  // namespace game
