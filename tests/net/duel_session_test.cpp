// One side of a duel meeting the other: the handshake and its refusals, the level's files, the
// waiting and the ways a match ends, on a simulated link of a few milliseconds.
#include "game/net/duel_session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/net/simulated_network.h"
#include "game/replay/match_bytes.h"

namespace {

using namespace game;

DuelOffer offer() {
  DuelOffer o;
  o.levelName = "ARENA";
  o.maxKills = 3;
  o.start = initialMatchState();
  o.start.generator.state = 5;
  o.picture = std::vector<std::uint8_t>(70000, 9);  // more than one part
  o.grid = {'1', ' ', '0'};
  o.levelHash = levels::levelHash(o.picture, o.grid);
  return o;
}

// The other side played by hand, as a hostile peer would: it sends what the test says and keeps
// what it receives.
struct ScriptedPeer {
  explicit ScriptedPeer(std::unique_ptr<Endpoint> e) : end(std::move(e)) {}
  void service() {
    for (NetEvent& e : end->service()) {
      if (e.kind == NetEvent::Kind::Connected) peer = e.peer;
      if (e.kind == NetEvent::Kind::Disconnected) gone = true;
      if (e.kind != NetEvent::Kind::Received) continue;
      if (std::optional<Message> m = decodeMessage(e.packet)) got.push_back(std::move(*m));
    }
  }
  void send(const Message& m) { end->send(peer, encodeMessage(m), Delivery::Reliable); }
  template <class M>
  int count() const {
    return int(std::count_if(got.begin(), got.end(),
                             [](const Message& m) { return std::holds_alternative<M>(m); }));
  }

  std::unique_ptr<Endpoint> end;
  PeerId peer = -1;
  bool gone = false;
  std::vector<Message> got;
};

class DuelSessionTest : public testing::Test {
 protected:
  DuelSessionTest() : network([this] { return now; }, {5, 5, 0, 0}, 1) {}

  // A joiner that has the level or not, and keeps what it receives as it came.
  JoinerLevels joinerLevels(bool has) {
    JoinerLevels l;
    l.find = [has](const std::string& name, std::uint64_t) {
      const DuelOffer o = offer();
      return has ? std::optional<levels::Level>(levels::levelFromBytes(name, o.picture, o.grid))
                 : std::nullopt;
    };
    l.keep = [this](const std::string& name, std::uint64_t hash, std::vector<std::uint8_t> picture,
                    std::vector<std::uint8_t> grid) {
      keptHash = hash;
      ++keeps;
      levels::Level level = levels::levelFromBytes(name, std::move(picture), std::move(grid));
      keptOk = level.hash == hash;
      return level;
    };
    return l;
  }

  // Both sides' frames, every 10 ms, until `until` (or both have ended); a scripted peer is
  // serviced as often.
  void run(std::int64_t until, DuelSession* a, DuelSession* b, ScriptedPeer* scripted = nullptr) {
    for (; now < until; ++now) {
      if (now % 10 != 0) continue;
      for (DuelSession* s : {a, b})
        if (s && s->phase() != DuelPhase::Ended) s->update(now, {});
      if (scripted) scripted->service();
    }
  }

  // A stranger connected to the host listening at `name`, its connection made.
  std::unique_ptr<ScriptedPeer> stranger(DuelSession& host, const std::string& name = "h") {
    auto peer = std::make_unique<ScriptedPeer>(network.connect(name));
    run(now + 50, &host, nullptr, peer.get());
    return peer;
  }

  std::int64_t now = 0;
  SimulatedNetwork network;
  std::uint64_t keptHash = 0;
  bool keptOk = false;
  int keeps = 0;
};

TEST_F(DuelSessionTest, AJoinerWithoutTheLevelGetsItAndBothPlay) {
  auto hostEnd = network.listen("h");
  auto joinEnd = network.connect("h");
  DuelSession host(*hostEnd, "Ana", offer());
  DuelSession join(*joinEnd, "Bo", joinerLevels(false));
  run(2000, &host, &join);
  ASSERT_EQ(host.phase(), DuelPhase::Playing);
  ASSERT_EQ(join.phase(), DuelPhase::Playing);
  EXPECT_EQ(join.levelName(), "ARENA");
  ASSERT_TRUE(join.joinerLevel());
  EXPECT_EQ(join.joinerLevel()->name, "ARENA");
  EXPECT_EQ(join.joinerLevel()->hash, offer().levelHash);
  EXPECT_EQ(keptHash, offer().levelHash);
  EXPECT_TRUE(keptOk);
  EXPECT_EQ(join.maxKills(), 3);
  EXPECT_EQ(join.otherName(), "Ana");
  EXPECT_EQ(host.otherName(), "Bo");
  EXPECT_EQ(join.startMatch().match.generator.state, 5u);
  EXPECT_GT(join.confirmedTick(), 100);
  EXPECT_GE(host.pingMs(), 10);
}

TEST_F(DuelSessionTest, EscapeOnEitherSideEndsTheMatchOnBothSayingWhoLeft) {
  auto hostEnd = network.listen("h");
  auto joinEnd = network.connect("h");
  DuelSession host(*hostEnd, "Ana", offer());
  DuelSession join(*joinEnd, "Bo", joinerLevels(true));
  run(1000, &host, &join);
  ASSERT_EQ(join.phase(), DuelPhase::Playing);
  join.leave();
  run(2000, &host, &join);
  EXPECT_EQ(host.phase(), DuelPhase::Ended);
  EXPECT_EQ(host.message(), "Bo left the match.");
  EXPECT_EQ(host.end(), (DuelEnd{EndReason::OtherLeft, "Bo"}));
  EXPECT_EQ(join.phase(), DuelPhase::Ended);
  EXPECT_EQ(join.message(), "You left the match.");
  EXPECT_EQ(join.end().reason, EndReason::YouLeft);
}

// The lines the players read (and scripts match) for the ends that carry something.
TEST(DuelEndMessage, SaysWhoWhenAndWhy) {
  const std::pair<DuelEnd, const char*> cases[] = {
      {{EndReason::Victory}, ""},
      {{EndReason::OtherLeft, "Bo"}, "Bo left the match."},
      {{EndReason::OtherLeft}, "The other player left the match."},
      {{EndReason::OtherGone}, "The other player left."},
      {{EndReason::OutOfSync, {}, 1234}, "Out of sync at tick 1234."},
      {{EndReason::HostRefused, {}, 0, "the host is full"}, "The host refused: the host is full."},
      {{EndReason::LevelNotKept, {}, 0, "Disk full."},
       "The host's level could not be kept: Disk full."},
  };
  for (const auto& [end, line] : cases) EXPECT_EQ(endMessage(end), line) << line;
}

// Whoever leaves, whatever the link loses or reorders, both sides confirm the same ticks of the
// match (so their replays are the same match), and none past the end they agreed on.
TEST_F(DuelSessionTest, ALeaveOnAFaultyLinkLeavesBothSidesTheSameTicks) {
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    std::int64_t t = 0;
    SimulatedNetwork faulty([&t] { return t; }, {0, 150, 0.10, 0.02}, seed);
    auto hostEnd = faulty.listen("h");
    auto joinEnd = faulty.connect("h");
    DuelSession host(*hostEnd, "Ana", offer());
    DuelSession join(*joinEnd, "Bo", joinerLevels(true));
    int ticks[2] = {0, 0};
    std::uint64_t last[2] = {0, 0};
    DuelSession* sides[2] = {&host, &join};
    for (int side = 0; side < 2; ++side) {
      sides[side]->onConfirmed = [&ticks, &last, side](const NetMatch&, ActionSet,
                                                       const NetMatch& after) {
        ++ticks[side];
        last[side] = after.hash();
      };
    }
    DuelSession& leaver = seed % 2 == 0 ? host : join;
    const std::int64_t leaveAt = 1500 + std::int64_t(seed) * 37;
    for (; t < 12000 && (host.phase() != DuelPhase::Ended || join.phase() != DuelPhase::Ended);
         ++t) {
      if (t == leaveAt) leaver.leave();
      if (t % 10 != 0) continue;
      // Each side holds a key now and then, so that its inputs change.
      const ActionSet held((t / 170) % 3 == 0 ? std::uint16_t(1) : std::uint16_t(0));
      for (DuelSession* s : sides)
        if (s->phase() != DuelPhase::Ended) s->update(t, held);
    }
    ASSERT_EQ(host.phase(), DuelPhase::Ended) << seed;
    ASSERT_EQ(join.phase(), DuelPhase::Ended) << seed;
    EXPECT_GT(ticks[0], 0) << seed;
    EXPECT_EQ(ticks[0], ticks[1]) << "seed " << seed;
    EXPECT_EQ(last[0], last[1]) << "seed " << seed;
  }
}

TEST_F(DuelSessionTest, SilenceFirstWaitsThenEnds) {
  auto hostEnd = network.listen("h");
  auto joinEnd = network.connect("h");
  DuelSession host(*hostEnd, "Ana", offer());
  auto join = std::make_unique<DuelSession>(*joinEnd, "Bo", joinerLevels(true));
  run(1000, &host, join.get());
  ASSERT_EQ(host.phase(), DuelPhase::Playing);
  join.reset();
  joinEnd.reset();  // the other program was killed
  run(1500, &host, nullptr);
  EXPECT_FALSE(host.waitingForOther());
  run(1800, &host, nullptr);
  EXPECT_TRUE(host.waitingForOther());
  EXPECT_EQ(host.phase(), DuelPhase::Playing);
  run(7000, &host, nullptr);
  EXPECT_EQ(host.phase(), DuelPhase::Ended);
  EXPECT_EQ(host.message(), "The other player left.");
}

TEST_F(DuelSessionTest, AFullHostAndNoHostEachEndWithAMessage) {
  auto hostEnd = network.listen("h");
  auto firstEnd = network.connect("h");
  DuelSession host(*hostEnd, "Ana", offer());
  DuelSession first(*firstEnd, "Bo", joinerLevels(true));
  run(1000, &host, &first);
  auto secondEnd = network.connect("h");
  DuelSession second(*secondEnd, "Cy", joinerLevels(true));
  auto nowhereEnd = network.connect("nobody");
  DuelSession nowhere(*nowhereEnd, "Di", joinerLevels(true));
  for (; now < 2000; ++now) {
    if (now % 10) continue;
    for (DuelSession* s : {&host, &first, &second, &nowhere})
      if (s->phase() != DuelPhase::Ended) s->update(now, {});
  }
  EXPECT_EQ(second.phase(), DuelPhase::Ended);
  EXPECT_EQ(second.message(), "The host refused: the host is already playing a match.");
  EXPECT_EQ(nowhere.phase(), DuelPhase::Ended);
  EXPECT_EQ(nowhere.message().rfind("No host answered. Check the address and the port", 0), 0u);
  EXPECT_EQ(host.phase(), DuelPhase::Playing);
  EXPECT_EQ(first.phase(), DuelPhase::Playing);
}

// A joiner of another version is refused, told why, and the host goes on waiting for a player.
TEST_F(DuelSessionTest, AnotherVersionIsRefusedAndTheHostWaitsOn) {
  auto hostEnd = network.listen("h");
  DuelSession host(*hostEnd, "Ana", offer());
  auto rawEnd = network.connect("h");
  std::vector<NetEvent> toRaw;
  for (; now < 500; ++now) {
    if (now % 10) continue;
    host.update(now, {});
    for (NetEvent& e : rawEnd->service()) {
      if (e.kind == NetEvent::Kind::Connected)
        rawEnd->send(e.peer,
                     encodeMessage(HelloMessage{ProtocolVersion + 1, RulesVersion, "9.0", "Ed"}),
                     Delivery::Reliable);
      toRaw.push_back(std::move(e));
    }
  }
  ASSERT_GE(toRaw.size(), 2u);
  const std::optional<Message> refusal = decodeMessage(toRaw[1].packet);
  ASSERT_TRUE(refusal && std::holds_alternative<RefusedMessage>(*refusal));
  EXPECT_NE(std::get<RefusedMessage>(*refusal).reason.find("version"), std::string::npos);
  EXPECT_EQ(host.phase(), DuelPhase::WaitingForPlayer);
  EXPECT_EQ(host.message(), "A player with another version of the game (9.0) tried to join.");
}

// The joiner refuses; the host lets it go and hosts on.
TEST_F(DuelSessionTest, ALevelThatArrivesDamagedIsRefusedOnBothSides) {
  auto hostEnd = network.listen("h");
  auto joinEnd = network.connect("h");
  DuelOffer lying = offer();
  lying.levelHash ^= 1;
  DuelSession host(*hostEnd, "Ana", lying);
  DuelSession join(*joinEnd, "Bo", joinerLevels(false));
  run(2000, &host, &join);
  EXPECT_EQ(join.phase(), DuelPhase::Ended);
  EXPECT_EQ(join.message(), "The host's level arrived damaged.");
  EXPECT_EQ(host.phase(), DuelPhase::WaitingForPlayer);
  EXPECT_EQ(host.message(), "A player could not join.");
}

TEST(DuelActions, EitherKeySetPlaysThisSidesPlayer) {
  ActionSet held;
  held.add(Action::Player1Left);
  held.add(Action::Player2Laser);
  const ActionSet one = actionsOfPlayer(held, 1);
  EXPECT_TRUE(one.has(Action::Player1Left) && one.has(Action::Player1Laser));
  EXPECT_EQ(one.bits() >> 7, 0);
  const ActionSet two = actionsOfPlayer(held, 2);
  EXPECT_TRUE(two.has(Action::Player2Left) && two.has(Action::Player2Laser));
  EXPECT_EQ(two.bits() & 0x7F, 0);
}

// A level request is answered once, and only after a Hello: requests cannot make the host queue
// level after level.
TEST_F(DuelSessionTest, ALevelRequestIsAnsweredOnceAndOnlyAfterAHello) {
  auto hostEnd = network.listen("h");
  DuelSession host(*hostEnd, "Ana", offer());
  auto bad = stranger(host);
  for (int n = 0; n < 300; ++n) bad->send(LevelRequestMessage{});
  run(now + 200, &host, nullptr, bad.get());
  EXPECT_EQ(bad->count<LevelPartMessage>(), 0);
  EXPECT_LT(host.bytesSent(), 1000);
  bad->send(HelloMessage{ProtocolVersion, RulesVersion, "1", "Ed"});
  for (int n = 0; n < 300; ++n) bad->send(LevelRequestMessage{});
  run(now + 500, &host, nullptr, bad.get());
  const int partsOfTheLevel = 3 + 1;  // 70000 picture bytes in parts of 32 KiB, then the grid
  EXPECT_EQ(bad->count<LevelPartMessage>(), partsOfTheLevel);
  EXPECT_LT(host.bytesSent(), 2 * 70000);
}

// Before the handshake has finished, a stranger's goodbye or refusal ends only its own attempt,
// and its words are not shown; a Ready without a Hello starts nothing; a stranger that says
// nothing more is let go. The host hosts on, and a real joiner then plays.
TEST_F(DuelSessionTest, AStrangerBeforeTheMatchLeavesTheHostHosting) {
  const HelloMessage hello{ProtocolVersion, RulesVersion, "1", "Ed"};
  struct Case {
    const char* what;
    std::vector<Message> sent;
  };
  const Case cases[] = {
      {"a refusal", {RefusedMessage{"no"}}},
      {"a leave", {LeaveMessage{LeaveReason::Escape, 0}}},
      {"out of sync", {LeaveMessage{LeaveReason::OutOfSync, 7}}},
      {"a refusal after the hello", {hello, RefusedMessage{"no"}}},
      {"a ready without a hello", {ReadyMessage{}}},
      {"inputs before the match", {InputsMessage{}}},
      {"a hello, then silence", {hello}},
      {"silence", {}},
  };
  for (const Case& c : cases) {
    auto hostEnd = network.listen(c.what);
    DuelSession host(*hostEnd, "Ana", offer());
    auto bad = stranger(host, c.what);
    for (const Message& m : c.sent) bad->send(m);
    run(now + 300, &host, nullptr, bad.get());
    EXPECT_NE(host.phase(), DuelPhase::Playing) << c.what;
    EXPECT_EQ(bad->count<StartMessage>(), 0) << c.what;
    run(now + HandshakeStepMs + 100, &host, nullptr, bad.get());
    EXPECT_EQ(host.phase(), DuelPhase::WaitingForPlayer) << c.what;
    EXPECT_EQ(host.message().find("no."), std::string::npos) << c.what << ": " << host.message();
    auto joinEnd = network.connect(c.what);
    DuelSession join(*joinEnd, "Bo", joinerLevels(true));
    run(now + 500, &host, &join, bad.get());
    EXPECT_EQ(host.phase(), DuelPhase::Playing) << c.what;
    EXPECT_EQ(join.phase(), DuelPhase::Playing) << c.what;
    EXPECT_EQ(host.otherName(), "Bo") << c.what;
  }
}

// During the match nothing of the handshake counts: no second welcome, no level, no return to
// waiting (behind which a second match would start).
TEST_F(DuelSessionTest, TheHandshakeAgainInTheMatchChangesNothing) {
  auto hostEnd = network.listen("h");
  DuelSession host(*hostEnd, "Ana", offer());
  auto bad = stranger(host);
  bad->send(HelloMessage{ProtocolVersion, RulesVersion, "1", "Ed"});
  bad->send(ReadyMessage{});
  run(now + 200, &host, nullptr, bad.get());
  ASSERT_EQ(host.phase(), DuelPhase::Playing);
  bad->send(HelloMessage{ProtocolVersion + 1, RulesVersion, "9", "Ed"});
  bad->send(HelloMessage{ProtocolVersion, RulesVersion, "1", "Fay"});
  bad->send(LevelRequestMessage{});
  bad->send(ReadyMessage{});
  bad->send(RefusedMessage{"no"});
  run(now + 300, &host, nullptr, bad.get());
  EXPECT_EQ(host.phase(), DuelPhase::Playing);
  EXPECT_EQ(host.otherName(), "Ed");
  EXPECT_EQ(bad->count<WelcomeMessage>(), 1);
  EXPECT_EQ(bad->count<StartMessage>(), 1);
  EXPECT_EQ(bad->count<LevelPartMessage>(), 0);
  EXPECT_EQ(bad->count<RefusedMessage>(), 0);
}

// A host that welcomes again and again, each time with a level of a new name, gets one level
// kept: the first.
TEST_F(DuelSessionTest, AJoinerTakesOneWelcomeAndKeepsOneLevel) {
  auto badEnd = network.listen("h");
  ScriptedPeer bad(std::move(badEnd));
  auto joinEnd = network.connect("h");
  DuelSession join(*joinEnd, "Bo", joinerLevels(false));
  run(100, nullptr, &join, &bad);
  ASSERT_EQ(bad.count<HelloMessage>(), 1);
  // Each level follows on the bytes of the one before, as parts that were never reset would.
  MatchState start = initialMatchState();
  start.maxKills = 3;
  ByteWriter startBytes;
  writeMatchState(startBytes, start);
  startBytes.u32(start.generator.state);
  std::vector<std::uint8_t> files[2];
  for (int round = 0; round < 5; ++round) {
    const std::vector<std::uint8_t> more[2] = {std::vector<std::uint8_t>(1000, std::uint8_t(round)),
                                               {'1', ' ', '0'}};
    for (int f = 0; f < 2; ++f) files[f].insert(files[f].end(), more[f].begin(), more[f].end());
    bad.send(WelcomeMessage{"Ana", "L" + std::to_string(round),
                            levels::levelHash(files[0], files[1]), 3, startBytes.bytes});
    for (std::uint8_t f = 0; f < 2; ++f) {
      const auto offset = std::uint32_t(files[f].size() - more[f].size());
      bad.send(LevelPartMessage{f, offset, std::uint32_t(files[f].size()), more[f]});
    }
  }
  run(400, nullptr, &join, &bad);
  EXPECT_EQ(keeps, 1);
  EXPECT_EQ(join.levelName(), "L0");
}
// An endpoint whose connection is never answered.
class UnansweredEndpoint final : public Endpoint {
 public:
  std::vector<NetEvent> service() override { return {}; }
  void send(PeerId, std::vector<std::uint8_t>, Delivery) override {}
  void disconnect(PeerId) override {}
};

// A joiner waits for each step of its host a few seconds at most, and says what went wrong.
TEST_F(DuelSessionTest, AJoinerGivesUpOnASilentHostInTime) {
  UnansweredEndpoint nobody;
  DuelSession unanswered(nobody, "Bo", joinerLevels(true));
  run(ConnectingAtMostMs + 20, nullptr, &unanswered);
  EXPECT_EQ(unanswered.phase(), DuelPhase::Ended);
  EXPECT_EQ(unanswered.message(),
            "No host answered. Check the address and the port, and that the host is still "
            "hosting.");

  struct Case {
    const char* what;
    bool sendsWelcome, sendsAPart;
  };
  const Case cases[] = {{"no welcome", false, false},
                        {"no level", true, false},
                        {"the level stops half way", true, true}};
  MatchState start = initialMatchState();
  start.maxKills = 3;
  ByteWriter startBytes;
  writeMatchState(startBytes, start);
  startBytes.u32(start.generator.state);
  for (const Case& c : cases) {
    ScriptedPeer bad(network.listen(c.what));
    auto joinEnd = network.connect(c.what);
    DuelSession join(*joinEnd, "Bo", joinerLevels(false));
    const std::int64_t begin = now;
    run(now + 100, nullptr, &join, &bad);
    if (c.sendsWelcome) bad.send(WelcomeMessage{"Ana", "L", 1, 3, startBytes.bytes});
    if (c.sendsAPart) bad.send(LevelPartMessage{0, 0, 5000, std::vector<std::uint8_t>(100, 1)});
    run(begin + HandshakeStepMs + 200, nullptr, &join, &bad);
    EXPECT_EQ(join.phase(), DuelPhase::Ended) << c.what;
    EXPECT_EQ(join.message(), "The host stopped answering.") << c.what;
    EXPECT_TRUE(bad.gone) << c.what;
  }
}

}  // namespace
