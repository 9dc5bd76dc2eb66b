// The network game as two players meet it, both programs in this process on fake windows and
// one virtual clock, joined by the simulated link: Host and Join from the choosers, one match on
// both sides, keys of one side moving its player on the other, the ways a match ends, and the
// replays and dumps each side keeps.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/net/machine_addresses.h"
#include "game/net/simulated_network.h"
#include "game/netgame/duel_program.h"
#include "game/replay/replay_check.h"
#include "game/rules/rules.h"
#include "platform/picture.h"
#include "tests/support/fake_sound_effects.h"
#include "tests/support/fake_window_system.h"
#include "tests/support/free_port.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using testing_support::TempFolder;
using testing_support::WorkingDirectory;

constexpr plat::Color BackgroundColour = plat::rgb(40, 120, 60);

std::string freeGrid() {
  std::string text;
  for (int row = 0; row < ArenaRows; ++row) {
    for (int column = 0; column < ArenaColumns; ++column) text += "0 ";
    text += "\n";
  }
  return text;
}

// One player's machine: its windows, music, sounds, error box and the program.
struct Side {
  explicit Side(plat::VirtualClock& clock) : windows(clock), music(clock, 20000), effects(clock) {}

  plat::FakeWindowSystem windows;
  plat::FakeMusic music;
  plat::FakeSoundEffects effects;
  plat::RecordingErrorBox errors;
  std::vector<DuelEnd> ended;
  std::vector<std::string> publicLines;
  std::string connectedTo;  // the host's address as the joiner asked for it
  std::unique_ptr<DuelProgram> program;
  bool running = true;

  plat::ScriptedEvents& script() { return windows.script(); }
  static plat::FakeWindow& fake(plat::Window& w) { return static_cast<plat::FakeWindow&>(w); }
  plat::FakeWindow& chooser() { return fake(program->program().chooser().window()); }
  plat::FakeWindow& gameWindow() { return fake(program->program().gameWindow().window()); }
  plat::FakeWindow& notice() { return fake(program->program().notice().window()); }
  const MatchState& match() { return program->session()->match().match; }
};

class DuelProgramTest : public testing::Test {
 protected:
  explicit DuelProgramTest(LinkFaults faults = {10, 40, 0.05, 0.02})
      : network{[this] { return std::int64_t(clock.now()); }, faults, 7} {
    folder.makeFolder("objekt");
    for (int n = 1; n <= 4; ++n)
      EXPECT_TRUE(plat::saveBmp(plat::Picture::filled(23, 23, plat::rgb(200, 0, 0)),
                                folder / ("objekt/krv" + std::to_string(n) + ".bmp")));
    EXPECT_TRUE(
        plat::saveBmp(plat::Picture::filled(713, 552, BackgroundColour), folder / "arena.bmp"));
    folder.write("arena.txt", freeGrid());
    folder.makeFolder("joiner");
    folder.makeFolder("replays-host");
    folder.makeFolder("replays-joiner");
  }

  void launch(Side& side, const std::string& name, const std::string& ownLevels,
              const std::string& replays) {
    DuelProgramSettings settings;
    settings.network.listen = [this](std::uint16_t port, std::uint16_t& listening) {
      listening = port == 0 ? 4242 : port;
      return network.listen("hostmachine");
    };
    settings.network.connect = [this, &side](const std::string& host, std::uint16_t port) {
      side.connectedTo = host + ":" + std::to_string(port);
      // Whatever address it was given, the one host of the simulated network answers.
      return network.connect(lanPort != 0 || router ? "hostmachine" : host);
    };
    if (lanPort != 0) {
      settings.lanListener = [this] {
        return std::make_unique<LanListener>(std::make_unique<LanSocket>(lanPort));
      };
      settings.lanAnnouncer = [this](const LanAnnouncement& game) {
        return std::make_unique<LanAnnouncer>(std::make_unique<LanSocket>(lanPort), game);
      };
    }
    if (router) {
      settings.portMapping = [this](std::uint16_t port, plat::Millis now) {
        return std::make_unique<PortMapping>(router, port, now, [](Job job) { job(); });
      };
      settings.onPublic = [&side](const std::string& line) { side.publicLines.push_back(line); };
    }
    settings.levels = joinerLevels({{ownLevels, ""}, folder / "cache"});
    settings.playerName = name;
    settings.program.replays.folder = replays;
    settings.onEnded = [&side](const DuelEnd& end) { side.ended.push_back(end); };
    side.program = std::make_unique<DuelProgram>(side.windows, clock, side.music, side.effects,
                                                 side.errors, std::move(settings));
  }

  // The host on the arena with `kills`, the joiner (who lacks the level) joining it.
  void launchBoth(const std::string& kills = "3") {
    launch(host, "Hana", folder.path(), folder / "replays-host");
    launch(joiner, "Jan", folder / "joiner", folder / "replays-joiner");
    joinerOwnLevel = joiner.program->program().chooser().levelBox.text;
    LevelChooser& chooser = host.program->program().chooser();
    chooser.levelBox.userSetText("ARENA");
    chooser.maxKillsBox.userSetText(kills);
    host.program->controls().hostButton.userClick();
    joiner.program->controls().addressBox.userSetText("hostmachine");
    joiner.program->controls().joinButton.userClick();
  }

  // Runs both programs' loops, a millisecond at a time, until `end`.
  void runUntil(plat::Millis end) {
    while (clock.now() < end) {
      for (Side* side : {&host, &joiner}) {
        if (!side->running || !side->program) continue;
        plat::EventLoop& loop = side->program->program().loop();
        for (int n = 0; n < 100 && loop.step(false); ++n) {
        }
        if (loop.quitting()) side->running = false;
      }
      clock.advance(1);
    }
  }

  bool playing(Side& side) {
    DuelSession* s = side.program->session();
    return s != nullptr && s->phase() == DuelPhase::Playing;
  }

  // Set before launch: games announced and heard on this UDP port of the machine; the home
  // router asked for a forward.
  std::uint16_t lanPort = 0;
  std::shared_ptr<Router> router;
  // The level in the joiner's chooser before it joined.
  std::string joinerOwnLevel;

  TempFolder folder;
  WorkingDirectory cwd{folder.path()};
  plat::VirtualClock clock;
  SimulatedNetwork network;
  Side host{clock};
  Side joiner{clock};
};

TEST_F(DuelProgramTest, JoinerReceivesTheLevelAndBothPlayOneMatch) {
  launchBoth();
  // With this machine's addresses after the port, ready to type.
  const std::string& waiting = host.program->controls().messageLabel.text;
  EXPECT_EQ(waiting.rfind("Waiting for a player on port 26517.", 0), 0u) << waiting;
  const std::vector<std::string> addresses = machineAddresses();
  if (!addresses.empty()) {
    EXPECT_NE(waiting.find(" Join at " + addresses[0] + ":26517"), std::string::npos) << waiting;
  }
  runUntil(2000);
  ASSERT_TRUE(playing(host) && playing(joiner)) << joiner.program->controls().messageLabel.text;
  // The joiner sees the host's choice, plays on the level it received, keeps it in its cache.
  EXPECT_EQ(joiner.program->program().chooser().levelBox.text, "ARENA");
  EXPECT_EQ(joiner.program->program().chooser().maxKillsBox.text, "3");
  ASSERT_TRUE(joiner.program->session()->joinerLevel());
  EXPECT_EQ(joiner.program->session()->joinerLevel()->path.rfind(folder / "cache/", 0), 0u);
  for (Side* side : {&host, &joiner}) {
    EXPECT_FALSE(side->chooser().visible());
    EXPECT_TRUE(side->gameWindow().visible());
    EXPECT_EQ(side->gameWindow().recordingPresenter().pixel(400, 300),
              plat::to565(BackgroundColour));
  }
  EXPECT_TRUE(host.errors.shown.empty() && joiner.errors.shown.empty());
}

TEST_F(DuelProgramTest, EitherKeySetOfTheJoinerMovesPlayer2OnTheHost) {
  const plat::Key keys[] = {plat::Key::Left, plat::Key::A};
  for (const plat::Key key : keys) {
    SCOPED_TRACE(int(key));
    launchBoth();
    runUntil(clock.now() + 2000);
    ASSERT_TRUE(playing(host) && playing(joiner));
    const int x2 = host.match().player2.x;
    const int x1 = host.match().player1.x;
    // Player 2 faces left from its corner: a press turns it; a held key walks it.
    joiner.script().press(clock.now() + 10, key, 600);
    runUntil(clock.now() + 1500);
    EXPECT_LT(host.program->session()->confirmedMatch().match.player2.x, x2);
    EXPECT_EQ(host.match().player1.x, x1);
    EXPECT_TRUE(playing(host) && playing(joiner));
    host.program.reset();
    joiner.program.reset();
  }
}

struct LeaverCase {
  const char* name;
  bool hostLeaves;
  const char* otherHears;
};

class DuelLeaveTest : public DuelProgramTest, public testing::WithParamInterface<LeaverCase> {};

TEST_P(DuelLeaveTest, EscapeEndsTheMatchOnBothAndBothReplaysAreTheSameMatch) {
  launchBoth();
  runUntil(2000);
  ASSERT_TRUE(playing(host) && playing(joiner));
  // A death first, so that the replays hold a kill notice.
  host.script().press(2010, plat::Key::Keypad1, 15);
  host.script().press(2040, plat::Key::Right, 15);
  Side& leaver = GetParam().hostLeaves ? host : joiner;
  Side& other = GetParam().hostLeaves ? joiner : host;
  leaver.script().keyEvent(4000, {27});
  runUntil(7000);
  for (Side* side : {&host, &joiner}) {
    EXPECT_TRUE(side->chooser().visible());
    EXPECT_FALSE(side->gameWindow().visible());
    EXPECT_FALSE(side->notice().visible());
    EXPECT_EQ(side->program->session(), nullptr);
    EXPECT_TRUE(side->program->controls().hostButton.enabled);
    // The blood of the match stays for the next one.
    EXPECT_NE(side->program->program().state().bloodMap[bloodIndex(1, 0)], 0);
  }
  EXPECT_TRUE(leaver.errors.shown.empty());
  EXPECT_EQ(leaver.program->controls().messageLabel.text, "You left the match.");
  // The joiner's chooser is its own again.
  EXPECT_EQ(joiner.program->program().chooser().levelBox.text, joinerOwnLevel);
  EXPECT_NE(joinerOwnLevel, "ARENA");
  ASSERT_EQ(other.errors.shown.size(), 1u);
  EXPECT_EQ(other.errors.shown[0], GetParam().otherHears);
  const ReplayCheck hostReplay = checkReplayFile(host.program->replayFile());
  const ReplayCheck joinerReplay = checkReplayFile(joiner.program->replayFile());
  EXPECT_EQ(hostReplay.exitCode, 0) << hostReplay.line;
  EXPECT_EQ(hostReplay.line, joinerReplay.line);
  EXPECT_NE(host.program->replayFile(), "");
}

INSTANTIATE_TEST_SUITE_P(Sides, DuelLeaveTest,
                         testing::Values(LeaverCase{"Host", true, "Hana left the match."},
                                         LeaverCase{"Joiner", false, "Jan left the match."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DuelProgramTest, ASilentSideIsWaitedForThenGivenUp) {
  launchBoth();
  runUntil(2000);
  ASSERT_TRUE(playing(host) && playing(joiner));
  joiner.running = false;  // killed: nothing more comes from it
  runUntil(2600);
  EXPECT_FALSE(host.program->session()->waitingForOther());
  runUntil(3000);
  EXPECT_TRUE(host.program->session()->waitingForOther());
  EXPECT_TRUE(host.gameWindow().visible());
  runUntil(8000);
  EXPECT_TRUE(host.chooser().visible());
  EXPECT_EQ(host.errors.shown, std::vector<std::string>{"The other player left."});
}

TEST_F(DuelProgramTest, OutOfStepStopsBothWithTheTickAndKeepsADumpBesideEachReplay) {
  launchBoth();
  runUntil(2000);
  ASSERT_TRUE(playing(host) && playing(joiner));
  joiner.program->session()->alterMatch([](NetMatch& m) { m.match.player1.energy ^= 1; });
  runUntil(3500);
  for (Side* side : {&host, &joiner}) {
    EXPECT_TRUE(side->chooser().visible());
    ASSERT_EQ(side->errors.shown.size(), 1u);
    EXPECT_EQ(side->errors.shown[0].rfind("Out of sync at tick ", 0), 0u) << side->errors.shown[0];
    ASSERT_EQ(side->ended.size(), 1u);
    EXPECT_EQ(side->ended[0].reason, EndReason::OutOfSync);
    EXPECT_EQ(side->errors.shown[0], endMessage(side->ended[0]));
    const std::string dump = side->program->dumpFile();
    ASSERT_NE(dump, "");
    EXPECT_TRUE(std::filesystem::exists(dump));
    EXPECT_GT(std::filesystem::file_size(dump), 1000u);  // the whole state
    EXPECT_EQ(std::filesystem::path(dump).parent_path(),
              std::filesystem::path(side->program->replayFile()).parent_path());
  }
}

TEST_F(DuelProgramTest, VictoryShowsTheWinnerOnBothAndEnterEndsEachProgram) {
  launchBoth("1");
  runUntil(2000);
  ASSERT_TRUE(playing(host) && playing(joiner));
  host.script().press(2010, plat::Key::Keypad1, 15);
  host.script().press(2040, plat::Key::Right, 15);
  runUntil(3500);  // the kill's notice, then the winner's
  for (Side* side : {&host, &joiner}) {
    EXPECT_TRUE(side->notice().visible());
    EXPECT_EQ(side->program->program().notice().text(), Player2WonText);
  }
  host.script().keyEvent(4000, {13});
  runUntil(6000);
  EXPECT_FALSE(host.running);
  EXPECT_TRUE(joiner.running);
  EXPECT_TRUE(joiner.notice().visible());  // the winner's notice stays until Enter here
  EXPECT_EQ(joiner.ended, std::vector<DuelEnd>{{EndReason::Victory}});
  joiner.script().keyEvent(6100, {13});
  runUntil(6500);
  EXPECT_FALSE(joiner.running);
  EXPECT_TRUE(host.errors.shown.empty() && joiner.errors.shown.empty());
}

// A link slow enough that the joiner learns of the host's moves only after it ran those ticks on
// its guesses: the victory comes to it by a rollback, while the game is held.
class SlowLinkDuelTest : public DuelProgramTest {
 protected:
  SlowLinkDuelTest() : DuelProgramTest({120, 160, 0, 0}) {}
};

TEST_F(SlowLinkDuelTest, AVictoryFoundByRollbackIsDrawnUnderTheWinnersNotice) {
  launchBoth("1");
  runUntil(2000);
  ASSERT_TRUE(playing(host) && playing(joiner));
  host.script().press(2010, plat::Key::Keypad1, 15);
  host.script().press(2040, plat::Key::Right, 15);
  runUntil(3500);
  ASSERT_GT(joiner.program->session()->corrections(), 0) << "the link should make it guess";
  ASSERT_EQ(joiner.program->program().notice().text(), Player2WonText);
  // The head-up display (the scores and energies above the arena) is the same on both screens:
  // the joiner shows the final score, not the one of the tick it had guessed.
  auto& hostFrame = static_cast<plat::RecordingPresenter&>(host.gameWindow().presenter());
  auto& joinerFrame = static_cast<plat::RecordingPresenter&>(joiner.gameWindow().presenter());
  int differ = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < hostFrame.width; ++x)
      differ += hostFrame.pixel(x, y) != joinerFrame.pixel(x, y);
  EXPECT_EQ(differ, 0);
}

TEST_F(DuelProgramTest, CancelAndEscapeStopHostingAndTheChooserStays) {
  launch(host, "Hana", folder.path(), folder / "replays-host");
  LevelChooser& chooser = host.program->program().chooser();
  chooser.levelBox.userSetText("ARENA");
  host.program->controls().hostButton.userClick();
  runUntil(100);
  EXPECT_FALSE(host.program->controls().hostButton.enabled);
  EXPECT_TRUE(host.program->controls().cancelButton.enabled);
  host.program->controls().cancelButton.userClick();
  EXPECT_EQ(host.program->session(), nullptr);
  EXPECT_TRUE(host.program->controls().hostButton.enabled);
  host.program->controls().hostButton.userClick();
  host.script().keyEvent(200, {27}, &host.chooser());
  runUntil(300);
  EXPECT_EQ(host.program->session(), nullptr);
  EXPECT_TRUE(host.chooser().visible());
  EXPECT_TRUE(host.running);
}

TEST_F(DuelProgramTest, WhatCannotBeHostedOrJoinedIsRefusedWithAReason) {
  launch(host, "Hana", folder.path(), folder / "replays-host");
  folder.write("broken.bmp", "");
  folder.write("broken.txt", "0 1 x");
  struct Case {
    const char *level, *kills, *port, *reasonStart;
  };
  const Case cases[] = {
      {"Choose a level", "1", "26517", "Choose a level to host."},
      {"ARENA", "0", "26517", "'0' is not a valid number of kills."},
      {"ARENA", "1", "70000", "'70000' is no port"},
      {"ARENA", "1", "$1F", "'$1F' is no port"},
      {"BROKEN", "1", "26517", "Invalid numeric input."},
  };
  for (const Case& c : cases) {
    LevelChooser& chooser = host.program->program().chooser();
    chooser.levelBox.text = c.level;
    chooser.maxKillsBox.text = c.kills;
    host.program->controls().portBox.text = c.port;
    host.errors.shown.clear();
    host.program->controls().hostButton.userClick();
    ASSERT_EQ(host.errors.shown.size(), 1u) << c.level;
    EXPECT_EQ(host.errors.shown[0].rfind(c.reasonStart, 0), 0u) << host.errors.shown[0];
    EXPECT_EQ(host.program->session(), nullptr);
  }
  host.errors.shown.clear();
  host.program->controls().addressBox.text = "hostmachine:0";
  host.program->controls().joinButton.userClick();
  ASSERT_EQ(host.errors.shown.size(), 1u);
  EXPECT_EQ(host.program->session(), nullptr);
}

TEST_F(DuelProgramTest, StartGamePlaysAtThisKeyboardAsTheOneKeyboardGameDoes) {
  launch(host, "Hana", folder.path(), folder / "replays-host");
  LevelChooser& chooser = host.program->program().chooser();
  chooser.levelBox.userSetText("ARENA");
  chooser.maxKillsBox.userSetText("3");
  chooser.startButton.userClick();
  host.script().press(200, plat::Key::Keypad1, 15);
  host.script().press(230, plat::Key::Right, 15);
  runUntil(2000);
  const MatchState& state = host.program->program().state();
  EXPECT_TRUE(host.gameWindow().visible());
  EXPECT_EQ(state.player2.score, 1);  // player 1 stepped onto its own mine
  EXPECT_EQ(host.program->session(), nullptr);
  host.script().keyEvent(2100, {27});
  runUntil(2200);
  EXPECT_TRUE(host.chooser().visible());
  EXPECT_TRUE(host.program->controls().hostButton.enabled);
}

TEST_F(DuelProgramTest, AJoinerWithNoHostHearsSoAndComesBack) {
  launch(joiner, "Jan", folder / "joiner", folder / "replays-joiner");
  joiner.program->controls().addressBox.userSetText("nobody");
  joiner.program->controls().joinButton.userClick();
  EXPECT_EQ(joiner.program->controls().messageLabel.text, "Connecting to nobody:26517...");
  host.running = false;
  runUntil(1000);
  ASSERT_EQ(joiner.errors.shown.size(), 1u);
  EXPECT_EQ(joiner.errors.shown[0].rfind("No host answered.", 0), 0u);
  EXPECT_TRUE(joiner.program->controls().joinButton.enabled);
}

TEST_F(DuelProgramTest, AGameOnThisNetworkIsListedAndJoinedFromTheList) {
  lanPort = testing_support::freeUdpPort();
  launch(joiner, "Jan", folder / "joiner", folder / "replays-joiner");
  launch(host, "Hana", folder.path(), folder / "replays-host");
  host.program->program().chooser().levelBox.userSetText("ARENA");
  host.program->program().chooser().maxKillsBox.userSetText("2");
  host.program->controls().hostButton.userClick();
  runUntil(300);
  plat::ListBox& list = joiner.program->controls().gamesList;
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].rfind("Hana  ARENA  2  ", 0), 0u) << list.items[0];
  EXPECT_NE(list.items[0].find(":26517"), std::string::npos) << list.items[0];
  EXPECT_TRUE(host.program->controls().gamesList.items.empty());  // not its own game

  list.userChoose(0);
  const std::string address = joiner.program->controls().addressBox.text;
  EXPECT_EQ(list.items[0].substr(list.items[0].size() - address.size()), address);
  joiner.program->controls().joinButton.userClick();
  EXPECT_EQ(joiner.connectedTo, address);
  runUntil(2500);
  ASSERT_TRUE(playing(host) && playing(joiner));
  // The game is taken: it says goodbye, and is no longer listed.
  EXPECT_TRUE(list.items.empty());
}

struct ForwardingRouter : Router {
  int unmaps = 0;
  RouterAnswer map(std::uint16_t port, std::uint32_t) override {
    RouterAnswer a;
    a.mapped = true;
    a.externalAddress = "198.51.7.1";
    a.externalPort = port;
    return a;
  }
  void unmap() override { ++unmaps; }
};

TEST_F(DuelProgramTest, TheHostTellsItsPublicAddressAndItsInvitationJoins) {
  auto forwarding = std::make_shared<ForwardingRouter>();
  router = forwarding;
  launch(host, "Hana", folder.path(), folder / "replays-host");
  launch(joiner, "Jan", folder / "joiner", folder / "replays-joiner");
  host.program->program().chooser().levelBox.userSetText("ARENA");
  DuelChooser& controls = host.program->controls();
  EXPECT_FALSE(controls.inviteButton.enabled);
  controls.hostButton.userClick();
  runUntil(100);
  EXPECT_EQ(host.publicLines, std::vector<std::string>{"198.51.7.1:26517"});
  EXPECT_NE(controls.messageLabel.text.find("From the internet: 198.51.7.1:26517"),
            std::string::npos)
      << controls.messageLabel.text;
  ASSERT_TRUE(controls.inviteButton.enabled);
  controls.inviteButton.userClick();
  EXPECT_EQ(host.windows.copied, "skarna://198.51.7.1:26517");

  // Pasted into the Join box, the invitation joins that address.
  joiner.program->controls().addressBox.userSetText(host.windows.copied);
  joiner.program->controls().joinButton.userClick();
  EXPECT_EQ(joiner.connectedTo, "198.51.7.1:26517");
  runUntil(2500);
  EXPECT_TRUE(playing(host) && playing(joiner));
  EXPECT_EQ(forwarding->unmaps, 0);  // the forward stays for the match
  joiner.script().keyEvent(2600, {27}, &joiner.gameWindow());
  runUntil(4000);
  EXPECT_EQ(host.program->session(), nullptr);
  EXPECT_EQ(forwarding->unmaps, 1);
  EXPECT_FALSE(controls.inviteButton.enabled);

  // An invitation with more than an address and a port joins nothing.
  joiner.errors.shown.clear();
  joiner.program->controls().addressBox.userSetText("skarna://198.51.7.1:26517/x");
  joiner.program->controls().joinButton.userClick();
  ASSERT_EQ(joiner.errors.shown.size(), 1u);
  EXPECT_EQ(joiner.errors.shown[0].rfind("This invitation cannot be used", 0), 0u);
}

}  // namespace
}  // namespace game
