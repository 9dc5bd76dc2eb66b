// Two endpoints of this process over UDP on the loopback address: connection, packets both
// ways, the full host, a goodbye; and the host-and-port texts players type.
#include "game/net/udp_endpoint.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "common/error.h"
#include "game/net/ipv6_relay.h"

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
  // The host knows where its player really is, over IPv6 as over IPv4.
  const std::string seen = host->addressOf(joinPeer);
  EXPECT_EQ(seen.rfind(address == "::1" ? "[::1]:" : "127.0.0.1:", 0), 0u) << seen;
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

// A stranger's CONNECT from `address` that it never completes: ENet sends it, and nothing of
// this side answers again.
ENetHost* silentConnect(const char* address, std::uint16_t port) {
  ENetAddress from{};
  enet_address_set_host_ip(&from, address);
  ENetHost* stranger = enet_host_create(&from, 1, 2, 0, 0);
  if (stranger == nullptr) return nullptr;
  ENetAddress to{};
  enet_address_set_host_ip(&to, "127.0.0.1");
  to.port = port;
  enet_host_connect(stranger, &to, 2, 0);
  enet_host_flush(stranger);
  return stranger;
}

// Connections that never complete keep no real joiner out: many from one address hold only a
// few slots, and slots held from many addresses are freed within seconds.
TEST(UdpEndpoint, SilentConnectsKeepNoJoinerOut) {
  struct Case {
    const char* what;
    int fromOneAddress, fromOthers;
  };
  const Case cases[] = {{"a few addresses", 12, 8}, {"every slot", 0, 16}};
  for (const Case& c : cases) {
    auto host = listenUdp(0);
    std::vector<ENetHost*> strangers;
    for (int n = 0; n < c.fromOneAddress; ++n)
      strangers.push_back(silentConnect("127.0.0.2", host->port()));
    for (int n = 0; n < c.fromOthers; ++n)
      strangers.push_back(
          silentConnect(("127.0.1." + std::to_string(n + 1)).c_str(), host->port()));
    for (ENetHost* s : strangers) ASSERT_NE(s, nullptr) << c.what;
    for (int n = 0; n < 20; ++n) {
      host->service();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    auto join = connectUdp("127.0.0.1", host->port());
    std::vector<NetEvent> toHost, toJoin;
    EXPECT_TRUE(serveUntil(*host, toHost, *join, toJoin, [&] {
      return has(toJoin, NetEvent::Kind::Connected) || has(toJoin, NetEvent::Kind::Disconnected);
    })) << c.what;
    EXPECT_TRUE(has(toJoin, NetEvent::Kind::Connected)) << c.what;
    for (ENetHost* s : strangers) enet_host_destroy(s);
  }
}

// Datagrams from many ports of one IPv6 network take only a few of a host relay's links, and
// links that carry nothing more expire: strangers cannot fill the relay for good.
TEST(Ipv6Relay, StrangersTakeFewLinksAndNotForLong) {
  if (!hasIpv6Loopback()) GTEST_SKIP() << "no IPv6 loopback here";
  const int enet = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in enetAddress{};
  enetAddress.sin_family = AF_INET;
  enetAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof enetAddress;
  ASSERT_EQ(::bind(enet, reinterpret_cast<const sockaddr*>(&enetAddress), sizeof enetAddress), 0);
  ::getsockname(enet, reinterpret_cast<sockaddr*>(&enetAddress), &length);
  const std::uint16_t enetPort = ntohs(enetAddress.sin_port);
  // Lifetimes long enough that a loaded machine still counts the links before they expire.
  const auto relay = Ipv6Relay::forHost(
      0, enetPort, {std::chrono::milliseconds(1000), std::chrono::milliseconds(1000)});
  std::vector<int> strangers;
  sockaddr_in6 to{};
  ASSERT_TRUE(resolveIpv6("::1", relay->port(), to));
  for (int n = 0; n < 8; ++n) {
    const int s = ::socket(AF_INET6, SOCK_DGRAM, 0);
    const char datagram[] = "hello";
    ::sendto(s, datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    strangers.push_back(s);
  }
  for (int n = 0; n < 20 && relay->links() < Ipv6Relay::LinksPerAddress; ++n) {
    relay->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  relay->pump();
  EXPECT_EQ(relay->links(), Ipv6Relay::LinksPerAddress);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  relay->pump();
  EXPECT_EQ(relay->links(), 0u);
  for (int s : strangers) ::close(s);
  ::close(enet);
}

TEST(UdpEndpoint, NamesThatDoNotResolveAreRefused) {
  EXPECT_THROW(connectUdp("no-such-host.invalid", 1234), common::Error);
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
      EXPECT_THROW(parseHostAndPort(c.text), common::Error) << c.text;
      continue;
    }
    const HostAndPort hp = parseHostAndPort(c.text);
    EXPECT_EQ(hp.host, c.host) << c.text;
    EXPECT_EQ(hp.port, c.port) << c.text;
  }
}

}  // namespace
