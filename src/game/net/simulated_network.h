#pragma once
// A network inside one process, on a clock the caller drives: endpoints reach each other by
// name, and every packet crosses a link that can delay it (with jitter), lose it, repeat it and
// let later packets overtake it, all drawn from one seeded generator, so a run can be repeated
// exactly. Reliable packets are never lost or reordered; a loss only delays them by a resend.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/net/endpoint.h"

namespace game {

struct LinkFaults {
  int minDelayMs = 0;
  int maxDelayMs = 0;  // each packet's delay is drawn between the two
  double loss = 0;     // chance that an unreliable packet is lost (a reliable one: resent)
  double duplicate = 0;
};

class SimulatedNetwork {
 public:
  SimulatedNetwork(std::function<std::int64_t()> now, LinkFaults faults, std::uint32_t seed);
  ~SimulatedNetwork();

  // An endpoint that others can connect to under `name`.
  std::unique_ptr<Endpoint> listen(const std::string& name);
  // An endpoint connected to the one listening under `name`; its Connected event (and the
  // listener's) come after a link delay. No listener: a Disconnected event instead.
  std::unique_ptr<Endpoint> connect(const std::string& name);

  // Bytes sent so far by each side, for measuring.
  std::int64_t bytesSent() const { return bytesSent_; }

 private:
  class SimEndpoint;
  struct Datagram {
    std::int64_t at;
    long order;
    SimEndpoint* to;
    NetEvent event;
  };
  friend class SimEndpoint;
  void post(SimEndpoint* to, NetEvent event, Delivery delivery, std::int64_t* lastReliable);
  void gone(SimEndpoint* e);
  std::vector<NetEvent> due(SimEndpoint* e);
  std::int64_t linkDelay();

  std::function<std::int64_t()> now_;
  LinkFaults faults_;
  std::mt19937 random_;
  std::map<std::string, SimEndpoint*> listeners_;
  std::vector<SimEndpoint*> endpoints_;
  std::vector<Datagram> inFlight_;
  long nextOrder_ = 0;
  std::int64_t bytesSent_ = 0;
};

}  // namespace game
