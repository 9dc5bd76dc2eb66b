#pragma once
// Messages out to the other side through an endpoint: encoded, sent and counted. The handshake
// and the match link of one side share one.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/net/endpoint.h"
#include "game/net/protocol.h"

namespace game {

class MessageSender {
 public:
  explicit MessageSender(Endpoint& endpoint) : endpoint_(endpoint) {}

  void send(PeerId peer, const Message& message, Delivery delivery) {
    std::vector<std::uint8_t> bytes = encodeMessage(message);
    bytesSent_ += std::int64_t(bytes.size());
    endpoint_.send(peer, std::move(bytes), delivery);
  }
  // What was sent reliably before still arrives.
  void disconnect(PeerId peer) { endpoint_.disconnect(peer); }
  // Bytes of messages sent so far, for measuring.
  std::int64_t bytesSent() const { return bytesSent_; }

 private:
  Endpoint& endpoint_;
  std::int64_t bytesSent_ = 0;
};

}  // namespace game
