// One match, four ways: random keys over a random level played by the local program on the
// virtual clock, the replay it recorded re-run, and the same inputs played by both sides of a
// network duel on a faulty simulated link. Every tick has the same state hash in all of them,
// and every frame the same kill notice.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/net/duel_session.h"
#include "game/net/net_match.h"
#include "game/net/simulated_network.h"
#include "game/replay/match_bytes.h"
#include "game/replay/replay_reader.h"
#include "game/replay/resimulation.h"
#include "levels/level.h"
#include "tests/game/program_fixture.h"

namespace testing_game {
namespace {

namespace fs = std::filesystem;
using game::ActionSet;
using plat::Key;

constexpr std::uint16_t Player1Bits = 0x007F, Player2Bits = 0x3F80;
constexpr int InputDelay = game::RollbackConfig{}.inputDelay;

// A frame of the match: the tick count after it, the state's hash and the notice on screen.
struct Frame {
  std::int32_t tickCount;
  std::uint64_t hash;
  std::string notice;
  bool operator==(const Frame&) const = default;
};

// Each text and how many frames in a row showed it.
std::vector<std::pair<std::string, int>> noticeRuns(const std::vector<std::string>& texts) {
  std::vector<std::pair<std::string, int>> runs;
  for (const std::string& t : texts) {
    if (runs.empty() || runs.back().first != t)
      runs.push_back({t, 1});
    else
      ++runs.back().second;
  }
  return runs;
}

// Walls at random (the start corners free), 1 to 4 kills to win.
std::string randomGrid(std::mt19937& rng) {
  const double density = std::uniform_real_distribution<double>(0.0, 0.35)(rng);
  std::bernoulli_distribution wall(density);
  std::string text;
  for (int row = 0; row < game::ArenaRows; ++row) {
    for (int column = 0; column < game::ArenaColumns; ++column) {
      const bool nearStart = (column < 2 && row < 2) || (column > 28 && row > 21);
      text += !nearStart && wall(rng) ? "1 " : "0 ";
    }
    text += "\n";
  }
  return text;
}

class SameMatchTest : public ProgramTest, public testing::WithParamInterface<std::uint32_t> {
 protected:
  SameMatchTest() : rng_(GetParam()) { replays.folder = stateHome / "replays"; }

  // The local program: Start, a minute of keys held at random by both players (none in the
  // match's first ticks, which a network duel plays without input), Escape. Every frame of the
  // match is looked at.
  void playLocally(plat::Millis length) {
    writeLevel("lvl.bmp", "lvl.txt", randomGrid(rng_));
    launch();
    const plat::Millis start = 1000;
    startAt(start, "LVL", std::to_string(std::uniform_int_distribution<int>(1, 4)(rng_)));
    const Key keys[] = {Key::Up,      Key::Down,    Key::Left, Key::Right, Key::Keypad0,
                        Key::Keypad1, Key::Keypad2, Key::W,    Key::A,     Key::S,
                        Key::D,       Key::Tab,     Key::Q,    Key::Digit1};
    for (plat::Millis k = start + 100; k < start + length; k += 30) {
      const Key key = keys[std::uniform_int_distribution<int>(0, 13)(rng_)];
      events().press(k, key, std::uniform_int_distribution<int>(20, 400)(rng_));
    }
    for (plat::Millis t = start + 5; t < start + length; t += 10) {
      at(t, [this] {
        if (!gameWindow().visible()) return;
        frames.push_back({state().tickCount, game::matchHash(state()),
                          notice().visible() ? program().notice().text() : ""});
      });
    }
    events().press(start + length, Key::Escape);
    runUntil(start + length + 100);
  }

  game::Replay recordedReplay() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(replays.folder)) files.push_back(e.path());
    EXPECT_EQ(files.size(), 1u);
    return game::readReplayFile(files.at(0).string());
  }

  std::mt19937 rng_;
  TempFolder stateHome;
  std::vector<Frame> frames;
};

// Each tick's input, from the replay's records.
std::vector<ActionSet> inputsOf(const game::Replay& replay) {
  std::vector<ActionSet> inputs;
  for (const game::ReplayRecord& r : replay.records) {
    EXPECT_NE(r.tag, game::RecordTag::UndrawnTicks);
    if (r.tag == game::RecordTag::Ticks) inputs.insert(inputs.end(), r.count, ActionSet(r.input));
  }
  return inputs;
}

// The replay re-run as the viewer runs it: frames that the notice clock holds run no tick.
struct ReplayRun {
  std::vector<std::uint64_t> tickHashes;  // after each tick
  std::vector<std::string> frameNotices;  // each frame's notice text, from the first tick on
};

ReplayRun rerun(const game::Replay& replay, std::size_t frameCount) {
  ReplayRun out;
  game::Resimulation run(replay);
  game::NoticeClock clock;
  run.onTick = [&clock](const game::TickOutcome& o) { clock.told(o); };
  while (out.frameNotices.size() < frameCount) {
    if (clock.holds()) {
      clock.count();
    } else if (run.step()) {
      out.tickHashes.push_back(run.hash());
    } else {
      break;
    }
    out.frameNotices.push_back(clock.text());
  }
  EXPECT_NE(run.status(), game::ResimulationStatus::Mismatch) << run.mismatch();
  return out;
}

// The duel's ticks as one side confirmed them: the state's hash and the notice after each.
struct SideLog {
  std::vector<std::uint64_t> tickHashes;  // after each tick of the rules
  std::vector<std::string> frameNotices;  // after each tick of the duel, held or not
};

// Both sides of a network duel on a link with delay, jitter, loss and repeats, each side
// playing its player's part of the same inputs. A duel counts the notice's hold in ticks of its
// own, which take no input; the inputs are laid out on them.
std::array<SideLog, 2> playDuel(const game::MatchState& start,
                                const std::vector<ActionSet>& ticks) {
  std::vector<ActionSet> duelInputs;
  game::NetMatch lay;
  lay.match = start;
  for (std::size_t next = 0; next < ticks.size();) {
    const ActionSet input = lay.notices.holds() ? ActionSet() : ticks[next++];
    duelInputs.push_back(input);
    lay.step(input);
  }
  for (int t = 0; t < InputDelay && t < int(duelInputs.size()); ++t)
    EXPECT_TRUE(duelInputs[std::size_t(t)].empty()) << "the duel's first ticks take no input";

  std::int64_t now = 0;
  game::SimulatedNetwork network([&now] { return now; }, {5, 60, 0.05, 0.02}, 77);
  game::DuelOffer offer;
  offer.levelName = "LVL";
  offer.maxKills = start.maxKills;
  offer.start = start;
  offer.picture = {1, 2, 3};
  offer.grid = {'0'};
  const levels::Level level = levels::levelFromBytes("LVL", offer.picture, offer.grid);
  offer.levelHash = level.hash;
  game::JoinerLevels joinerLevels;
  joinerLevels.find = [level](const std::string&, std::uint64_t) {
    return std::optional<levels::Level>(level);
  };
  auto hostEnd = network.listen("host");
  game::DuelSession host(*hostEnd, "Host", offer);
  auto joinerEnd = network.connect("host");
  game::DuelSession joiner(*joinerEnd, "Joiner", joinerLevels);

  std::array<SideLog, 2> logs;
  std::array<game::DuelSession*, 2> sides = {&host, &joiner};
  std::array<int, 2> ran = {0, 0};
  std::array<std::int64_t, 2> next = {0, 0};
  for (int s = 0; s < 2; ++s) {
    sides[std::size_t(s)]->onConfirmed = [&logs, s](const game::NetMatch&, ActionSet,
                                                    const game::NetMatch& after) {
      SideLog& log = logs[std::size_t(s)];
      if (after.lastOutcome) log.tickHashes.push_back(game::matchHash(after.match));
      log.frameNotices.push_back(after.noticeText());
    };
  }
  const int total = int(duelInputs.size());
  for (; now < 600000; ++now) {
    for (int s = 0; s < 2; ++s) {
      game::DuelSession& side = *sides[std::size_t(s)];
      if (now < next[std::size_t(s)] || side.phase() == game::DuelPhase::Ended) continue;
      const int forTick = ran[std::size_t(s)] + InputDelay;
      const ActionSet own = forTick < total ? duelInputs[std::size_t(forTick)] : ActionSet();
      side.update(now, ActionSet(std::uint16_t(own.bits() & (s == 0 ? Player1Bits : Player2Bits))));
      if (side.phase() == game::DuelPhase::Playing && side.tickRan()) ++ran[std::size_t(s)];
      next[std::size_t(s)] = now + side.frameIntervalMs();
    }
    if (host.confirmedTick() >= total && joiner.confirmedTick() >= total) break;
  }
  EXPECT_GE(host.confirmedTick(), total);
  EXPECT_GE(joiner.confirmedTick(), total);
  for (SideLog& log : logs) log.frameNotices.resize(std::size_t(total));
  return logs;
}

TEST_P(SameMatchTest, LocalReplayAndBothSidesOfADuelPlayTheSameMatch) {
  playLocally(60000);
  ASSERT_FALSE(frames.empty());
  const game::Replay replay = recordedReplay();
  ASSERT_EQ(replay.version, game::ReplayFormatVersion);
  const std::int32_t startCount = replay.header.start.tickCount;

  // The local program, tick by tick: frames that held the match repeat the tick before.
  std::map<std::int32_t, std::uint64_t> localHashes;
  std::vector<std::string> localNotices;
  for (const Frame& f : frames) {
    if (f.tickCount == startCount) continue;  // before the match's first tick
    localHashes[f.tickCount] = f.hash;
    localNotices.push_back(f.notice);
  }
  ASSERT_EQ(localHashes.size(), replay.tickTotal) << "a frame for every tick";

  const ReplayRun replayed = rerun(replay, localNotices.size());
  ASSERT_EQ(replayed.tickHashes.size(), replay.tickTotal);
  for (std::size_t i = 0; i < replayed.tickHashes.size(); ++i)
    ASSERT_EQ(replayed.tickHashes[i], localHashes[startCount + std::int32_t(i) + 1])
        << "replay, tick " << i;
  EXPECT_EQ(noticeRuns(replayed.frameNotices), noticeRuns(localNotices));

  const std::array<SideLog, 2> duel = playDuel(replay.header.start, inputsOf(replay));
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s == 0 ? "host" : "joiner");
    const SideLog& log = duel[std::size_t(s)];
    ASSERT_GE(log.tickHashes.size(), replayed.tickHashes.size());
    for (std::size_t i = 0; i < replayed.tickHashes.size(); ++i)
      ASSERT_EQ(log.tickHashes[i], replayed.tickHashes[i]) << "tick " << i;
    // The duel's frames up to its last tick; the local game went on holding after it.
    std::vector<std::string> sameFrames = replayed.frameNotices;
    sameFrames.resize(log.frameNotices.size());
    EXPECT_EQ(noticeRuns(log.frameNotices), noticeRuns(sameFrames));
  }

  RecordProperty("ticks", int(replay.tickTotal));
  RecordProperty("notices", int(noticeRuns(localNotices).size() / 2));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SameMatchTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
}  // namespace testing_game
