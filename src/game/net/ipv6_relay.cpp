#include "game/net/ipv6_relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/errors.h"

namespace game {
namespace {

// Larger than any datagram ENet sends (its MTU is 1400).
constexpr std::size_t LargestDatagram = 4096;

int openSocket(int family) {
  const int s = ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0)
    throw plat::Error(std::string("Cannot open a network socket: ") + std::strerror(errno));
  return s;
}

sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  return a;
}

int openLoopback() {
  const int s = openSocket(AF_INET);
  const sockaddr_in a = loopback(0);
  if (::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    ::close(s);
    throw plat::Error(std::string("Cannot open a loopback socket: ") + std::strerror(errno));
  }
  return s;
}

std::string keyOf(const sockaddr_in6& a) {
  return std::string(reinterpret_cast<const char*>(&a.sin6_addr), sizeof a.sin6_addr) +
         std::string(reinterpret_cast<const char*>(&a.sin6_port), sizeof a.sin6_port);
}

bool sameAddress(const sockaddr_in6& a, const sockaddr_in6& b) {
  return keyOf(a) == keyOf(b);
}

}  // namespace

std::unique_ptr<Ipv6Relay> Ipv6Relay::forHost(std::uint16_t port, std::uint16_t enetPort) {
  std::unique_ptr<Ipv6Relay> relay(new Ipv6Relay());
  relay->host_ = true;
  relay->wide_ = openSocket(AF_INET6);
  const int only = 1;
  ::setsockopt(relay->wide_, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
  sockaddr_in6 any{};
  any.sin6_family = AF_INET6;
  any.sin6_addr = in6addr_any;
  any.sin6_port = htons(port);
  if (::bind(relay->wide_, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0)
    throw plat::Error("Cannot listen on port " + std::to_string(port) +
                      " for IPv6: " + std::strerror(errno));
  relay->enet_ = loopback(enetPort);
  relay->enetKnown_ = true;
  return relay;
}

std::unique_ptr<Ipv6Relay> Ipv6Relay::forJoiner(const sockaddr_in6& remote) {
  std::unique_ptr<Ipv6Relay> relay(new Ipv6Relay());
  relay->wide_ = openSocket(AF_INET6);
  Link link;
  link.loopback = openLoopback();
  link.remote = remote;
  relay->links_.emplace(keyOf(remote), link);
  return relay;
}

Ipv6Relay::~Ipv6Relay() {
  for (auto& [key, link] : links_) ::close(link.loopback);
  if (wide_ >= 0) ::close(wide_);
}

std::uint16_t Ipv6Relay::localPort() const {
  if (links_.empty()) return 0;
  sockaddr_in a{};
  socklen_t length = sizeof a;
  ::getsockname(links_.begin()->second.loopback, reinterpret_cast<sockaddr*>(&a), &length);
  return ntohs(a.sin_port);
}

void Ipv6Relay::pump() {
  if (host_)
    pumpHost();
  else
    pumpJoiner();
}

Ipv6Relay::Link* Ipv6Relay::linkFor(const sockaddr_in6& remote) {
  const std::string key = keyOf(remote);
  if (auto it = links_.find(key); it != links_.end()) return &it->second;
  // A host plays one match; a few more links let the extra players hear that it is full.
  if (links_.size() >= MostLinks) return nullptr;
  Link link;
  link.loopback = openLoopback();
  link.remote = remote;
  return &links_.emplace(key, link).first->second;
}

void Ipv6Relay::pumpHost() {
  std::array<std::uint8_t, LargestDatagram> buffer{};
  sockaddr_in6 from{};
  for (;;) {
    socklen_t length = sizeof from;
    const ssize_t n = ::recvfrom(wide_, buffer.data(), buffer.size(), 0,
                                 reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 0) break;
    Link* link = nullptr;
    try {
      link = linkFor(from);
    } catch (const plat::Error&) {
      link = nullptr;  // out of sockets: the datagram is lost, as on any network
    }
    if (link == nullptr) continue;
    ::sendto(link->loopback, buffer.data(), std::size_t(n), 0,
             reinterpret_cast<const sockaddr*>(&enet_), sizeof enet_);
  }
  for (auto& [key, link] : links_) {
    for (;;) {
      const ssize_t n = ::recv(link.loopback, buffer.data(), buffer.size(), 0);
      if (n < 0) break;
      ::sendto(wide_, buffer.data(), std::size_t(n), 0,
               reinterpret_cast<const sockaddr*>(&link.remote), sizeof link.remote);
    }
  }
}

void Ipv6Relay::pumpJoiner() {
  std::array<std::uint8_t, LargestDatagram> buffer{};
  Link& link = links_.begin()->second;
  for (;;) {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t n = ::recvfrom(link.loopback, buffer.data(), buffer.size(), 0,
                                 reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 0) break;
    enet_ = from;
    enetKnown_ = true;
    ::sendto(wide_, buffer.data(), std::size_t(n), 0,
             reinterpret_cast<const sockaddr*>(&link.remote), sizeof link.remote);
  }
  for (;;) {
    sockaddr_in6 from{};
    socklen_t length = sizeof from;
    const ssize_t n = ::recvfrom(wide_, buffer.data(), buffer.size(), 0,
                                 reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 0) break;
    // Only the host's datagrams reach this ENet.
    if (!enetKnown_ || !sameAddress(from, link.remote)) continue;
    ::sendto(link.loopback, buffer.data(), std::size_t(n), 0,
             reinterpret_cast<const sockaddr*>(&enet_), sizeof enet_);
  }
}

bool resolveIpv6(const std::string& text, std::uint16_t port, sockaddr_in6& address) {
  addrinfo hints{};
  hints.ai_family = AF_INET6;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
  std::memcpy(&address, found->ai_addr, sizeof address);
  ::freeaddrinfo(found);
  address.sin6_port = htons(port);
  return true;
}

}  // namespace game
