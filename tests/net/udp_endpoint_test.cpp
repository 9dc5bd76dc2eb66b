// Two endpoints of this process over UDP on the loopback address: connection, packets both
// ways, the full host, a goodbye; and the host-and-port texts players type.
#include "game/net/udp_endpoint.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/errors.h"

namespace {

using namespace game;

// Serves both until `done` holds (a real network: polls, with a generous limit).
template <class Done>
bool serveUntil(Endpoint& a, std::vector<NetEvent>& toA, Endpoint& b, std::vector<NetEvent>& toB,
                Done done) {
  for (int i = 0; i < 3000; ++i) {
    for (NetEvent& e : a.service()) toA.push_back(std::move(e));
    for (NetEvent& e : b.service()) toB.push_back(std::move(e));
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

bool has(const std::vector<NetEvent>& events, NetEvent::Kind kind) {
  for (const NetEvent& e : events)
    if (e.kind == kind) return true;
  return false;
}

// Whether this machine has the IPv6 loopback address (a container may not).
bool hasIpv6Loopback() {
  const int s = ::socket(AF_INET6, SOCK_DGRAM, 0);
  if (s < 0) return false;
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_loopback;
  const bool bound = ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return bound;
}

// The same conversation over IPv4, and over IPv6 through the relay on each side.
class UdpEndpointTest : public testing::TestWithParam<const char*> {};

TEST_P(UdpEndpointTest, TwoSidesTalkOverTheLoopback) {
  const std::string address = GetParam();
  if (address == "::1" && !hasIpv6Loopback()) GTEST_SKIP() << "no IPv6 loopback here";
  auto host = listenUdp(0);
  ASSERT_NE(host->port(), 0);
  auto join = connectUdp(address, host->port());
  std::vector<NetEvent> toHost, toJoin;
  ASSERT_TRUE(serveUntil(*host, toHost, *join, toJoin, [&] {
    return has(toHost, NetEvent::Kind::Connected) && has(toJoin, NetEvent::Kind::Connected);
  }));
  const PeerId hostPeer = toJoin.back().peer, joinPeer = toHost.back().peer;
  join->send(hostPeer, {1, 2, 3}, Delivery::Reliable);
  host->send(joinPeer, {4}, Delivery::Unreliable);
  ASSERT_TRUE(serveUntil(*host, toHost, *join, toJoin, [&] {
    return has(toHost, NetEvent::Kind::Received) && has(toJoin, NetEvent::Kind::Received);
  }));
  EXPECT_EQ(toHost.back().packet, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(toJoin.back().packet, (std::vector<std::uint8_t>{4}));
  toHost.clear();
  join->disconnect(hostPeer);
  EXPECT_TRUE(serveUntil(*host, toHost, *join, toJoin,
                         [&] { return has(toHost, NetEvent::Kind::Disconnected); }));
}

INSTANTIATE_TEST_SUITE_P(Loopbacks, UdpEndpointTest, testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) {
                           return std::string(info.index == 0 ? "Ipv4" : "Ipv6");
                         });

TEST(UdpEndpoint, NamesThatDoNotResolveAreRefused) {
  EXPECT_THROW(connectUdp("no-such-host.invalid", 1234), plat::Error);
}

TEST(HostAndPort, ReadsWhatPlayersType) {
  struct Case {
    const char* text;
    const char* host;
    int port;  // 0: refused
  };
  const Case cases[] = {
      {"127.0.0.1", "127.0.0.1", DefaultPort},
      {"example.org:7000", "example.org", 7000},
      {"[::1]:9", "::1", 9},
      {"::1", "::1", DefaultPort},
      {"[fe80::1]", "fe80::1", DefaultPort},
      {"host:0", nullptr, 0},
      {"host:65536", nullptr, 0},
      {"host:x1", nullptr, 0},
      {":80", nullptr, 0},
      {"host:", nullptr, 0},
  };
  for (const Case& c : cases) {
    if (c.port == 0) {
      EXPECT_THROW(parseHostAndPort(c.text), plat::Error) << c.text;
      continue;
    }
    const HostAndPort hp = parseHostAndPort(c.text);
    EXPECT_EQ(hp.host, c.host) << c.text;
    EXPECT_EQ(hp.port, c.port) << c.text;
  }
}

}  // namespace
