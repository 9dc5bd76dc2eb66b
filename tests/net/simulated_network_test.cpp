// The simulated network keeps the promises of a real one: reliable packets arrive once and in
// order whatever the link loses; unreliable ones may not; a side that vanishes falls silent.
#include "game/net/simulated_network.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

struct Net {
  explicit Net(LinkFaults faults) : network([this] { return now; }, faults, 3) {}
  // Runs the clock, collecting what each endpoint receives.
  void run(std::int64_t until, Endpoint& a, std::vector<NetEvent>& toA, Endpoint& b,
           std::vector<NetEvent>& toB) {
    for (; now <= until; ++now) {
      for (NetEvent& e : a.service()) toA.push_back(std::move(e));
      for (NetEvent& e : b.service()) toB.push_back(std::move(e));
    }
  }
  std::int64_t now = 0;
  SimulatedNetwork network;
};

std::vector<std::uint8_t> numbered(int n) {
  return {std::uint8_t(n), std::uint8_t(n >> 8)};
}

TEST(SimulatedNetwork, ReliablePacketsArriveOnceInOrderUnreliableOnesMayNot) {
  Net net({10, 150, 0.3, 0.2});
  auto host = net.network.listen("host");
  auto join = net.network.connect("host");
  std::vector<NetEvent> toHost, toJoin;
  net.run(1000, *host, toHost, *join, toJoin);
  ASSERT_EQ(toHost.size(), 1u);
  ASSERT_EQ(toHost[0].kind, NetEvent::Kind::Connected);
  ASSERT_EQ(toJoin.size(), 1u);
  const PeerId peer = toJoin[0].peer;
  toHost.clear();
  for (int n = 0; n < 200; ++n) {
    join->send(peer, numbered(n), n % 2 ? Delivery::Reliable : Delivery::Unreliable);
    net.run(net.now + 5, *host, toHost, *join, toJoin);
  }
  net.run(net.now + 5000, *host, toHost, *join, toJoin);
  std::vector<int> reliable;
  int unreliable = 0;
  for (const NetEvent& e : toHost) {
    const int n = e.packet[0] | e.packet[1] << 8;
    if (n % 2)
      reliable.push_back(n);
    else
      ++unreliable;
  }
  std::vector<int> expected;
  for (int n = 1; n < 200; n += 2) expected.push_back(n);
  EXPECT_EQ(reliable, expected);
  EXPECT_NE(unreliable, 100) << "the link lost or repeated nothing";
}

TEST(SimulatedNetwork, NoListenerAndVanishedSides) {
  Net net({5, 5, 0, 0});
  auto lonely = net.network.connect("nobody");
  auto host = net.network.listen("host");
  std::vector<NetEvent> toLonely, toHost;
  net.run(100, *lonely, toLonely, *host, toHost);
  ASSERT_EQ(toLonely.size(), 1u);
  EXPECT_EQ(toLonely[0].kind, NetEvent::Kind::Disconnected);

  auto join = net.network.connect("host");
  std::vector<NetEvent> toJoin;
  net.run(200, *join, toJoin, *host, toHost);
  ASSERT_FALSE(toJoin.empty());
  join->send(toJoin[0].peer, {1}, Delivery::Reliable);
  join.reset();  // killed: what was on its way still arrives, then nothing, not even a goodbye
  toHost.clear();
  std::vector<NetEvent> none;
  net.run(1000, *lonely, none, *host, toHost);
  ASSERT_EQ(toHost.size(), 1u);
  EXPECT_EQ(toHost[0].kind, NetEvent::Kind::Received);
}

TEST(SimulatedNetwork, ADisconnectArrivesAfterWhatWasSentBeforeIt) {
  Net net({20, 80, 0.5, 0});
  auto host = net.network.listen("host");
  auto join = net.network.connect("host");
  std::vector<NetEvent> toHost, toJoin;
  net.run(500, *host, toHost, *join, toJoin);
  const PeerId peer = toJoin.at(0).peer;
  for (int n = 0; n < 5; ++n) join->send(peer, numbered(n), Delivery::Reliable);
  join->disconnect(peer);
  toHost.clear();
  net.run(3000, *host, toHost, *join, toJoin);
  ASSERT_EQ(toHost.size(), 6u);
  EXPECT_EQ(toHost.back().kind, NetEvent::Kind::Disconnected);
}

}  // namespace
