#pragma once
// ENet's datagrams carried over IPv6. Debian's ENet (1.3.17) speaks IPv4 only, so a side that
// plays over IPv6 lets its ENet talk to sockets of this relay on 127.0.0.1, and the relay
// forwards each datagram, unchanged, to and from the other side's IPv6 address. A host's relay
// listens on the port of its ENet, for IPv6 only, and gives each IPv6 player a loopback socket
// of its own, so that ENet sees one peer per player. Nothing blocks: pump() forwards whatever
// waits, and the endpoint pumps whenever it sends or receives.
#include <netinet/in.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class Ipv6Relay {
 public:
  // A host's relay on [::]:port, handing datagrams to ENet at 127.0.0.1:enetPort. Throws
  // plat::Error when the port cannot be had for IPv6 (no IPv6 on this machine, say).
  static std::unique_ptr<Ipv6Relay> forHost(std::uint16_t port, std::uint16_t enetPort);
  // A joiner's relay to `remote`: its ENet connects to 127.0.0.1:localPort().
  static std::unique_ptr<Ipv6Relay> forJoiner(const sockaddr_in6& remote);
  ~Ipv6Relay();
  Ipv6Relay(const Ipv6Relay&) = delete;
  Ipv6Relay& operator=(const Ipv6Relay&) = delete;

  // The joiner's loopback port that its ENet sends to.
  std::uint16_t localPort() const;
  void pump();

  // IPv6 players a host's relay has a socket for; a host takes at most this many.
  std::size_t links() const { return links_.size(); }
  static constexpr std::size_t MostLinks = 8;

 private:
  struct Link {
    int loopback = -1;  // bound to 127.0.0.1, talks with ENet
    sockaddr_in6 remote{};
  };
  Ipv6Relay() = default;
  void pumpHost();
  void pumpJoiner();
  Link* linkFor(const sockaddr_in6& remote);

  bool host_ = false;
  int wide_ = -1;       // the IPv6 socket
  sockaddr_in enet_{};  // host: ENet's address; joiner: where ENet's datagrams come from
  bool enetKnown_ = false;
  std::map<std::string, Link> links_;  // host: by the remote's address bytes; joiner: one
};

// The IPv6 address `text` names (a literal address or a host name with no IPv4 address), or
// false.
bool resolveIpv6(const std::string& text, std::uint16_t port, sockaddr_in6& address);

}  // namespace game
