#include "duel_simulation.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

#include "game/net/duel_session.h"
#include "game/replay/replay_recorder.h"
#include "game/rules/rules.h"

namespace netsim {
namespace {

using game::Action;
using game::ActionSet;
using game::DuelPhase;
using game::DuelSession;
using game::NetMatch;

// Bytes a UDP packet costs on the wire beyond its payload: IP, UDP and the transport's header.
constexpr int PacketOverhead = 20 + 8 + 12;

struct MemorySink final : game::ReplaySink {
  bool write(std::span<const std::uint8_t> b) override {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return true;
  }
  std::string error() const override { return {}; }
  std::vector<std::uint8_t> bytes;
};

// A level of scattered walls, the start cells and their neighbours free.
game::MatchState startState(std::mt19937& random, std::int16_t maxKills) {
  game::MatchState s = game::initialMatchState();
  for (int cx = 0; cx < game::ArenaColumns; ++cx) {
    for (int cy = 0; cy < game::ArenaRows; ++cy) {
      const bool nearStart = (cx < 2 && cy < 2) || (cx > 28 && cy > 21);
      s.wallMap[std::size_t(game::wallIndex(cx, cy))] = !nearStart && random() % 9 == 0 ? 1 : 0;
    }
  }
  s.maxKills = maxKills;
  s.player1.energy = s.player2.energy = std::int16_t(100 + random() % 201);
  return s;
}

// A player who seeks the other's row or column, shoots along it, lays a mine now and then and
// teleports when its energy is high; sometimes it wanders off for a while.
class ScriptedPlayer {
 public:
  ScriptedPlayer(int player, std::uint32_t seed) : player_(player), random_(seed) {}

  ActionSet act(const game::MatchState& s) {
    const game::Player& me = player_ == 1 ? s.player1 : s.player2;
    const game::Player& them = player_ == 1 ? s.player2 : s.player1;
    const int dx = them.x / game::CellSize - me.x / game::CellSize;
    const int dy = them.y / game::CellSize - me.y / game::CellSize;
    if (wander_ > 0) {
      --wander_;
    } else if (random_() % 60 == 0) {
      wander_ = 15 + int(random_() % 30);
      wanderTo_ = 1 + int(random_() % 4);
    }
    int facing = 0;
    if (wander_ > 0)
      facing = wanderTo_;
    else if (dy == 0 && dx != 0)
      facing = dx > 0 ? game::FacingRight : game::FacingLeft;
    else if (dx == 0 && dy != 0)
      facing = dy > 0 ? game::FacingDown : game::FacingUp;
    else if (std::abs(dx) < std::abs(dy))
      facing = dx > 0 ? game::FacingRight : game::FacingLeft;
    else
      facing = dy > 0 ? game::FacingDown : game::FacingUp;
    ActionSet a;
    static constexpr Action moves[] = {Action::Player1Right, Action::Player1Down,
                                       Action::Player1Left, Action::Player1Up};
    const bool aligned = (dx == 0) != (dy == 0);
    if (aligned && me.facing == facing && wander_ == 0) {
      if (me.energy > game::LaserMinEnergy) a.add(Action::Player1Laser);
    } else if (facing != 0) {
      a.add(moves[facing - 1]);
    }
    if (random_() % 250 == 0) a.add(Action::Player1Mine);
    if (me.energy > 260 && random_() % 150 == 0) a.add(Action::Player1Teleport);
    return a;  // the session folds player 1's keys onto this side's player
  }

 private:
  int player_;
  std::mt19937 random_;
  int wander_ = 0;
  int wanderTo_ = 1;
};

struct Side {
  std::unique_ptr<game::Endpoint> endpoint;
  std::optional<DuelSession> session;
  ScriptedPlayer player;
  MemorySink* sink = nullptr;
  std::optional<game::ReplayRecorder> recorder;
  std::int64_t nextFrame = 0;
};

class MatchRun {
 public:
  MatchRun(const DuelSettings& settings, int index, DuelReport& report)
      : settings_(settings),
        report_(report),
        seed_(settings.seed * 7919u + std::uint32_t(index)),
        random_(seed_),
        network_([this] { return now_; }, settings.faults, seed_),
        corrupt_(index == 0 ? settings.corruptAtTick : 0) {}

  void run() {
    game::DuelOffer offer;
    offer.levelName = "SIM";
    offer.maxKills = settings_.maxKills;
    offer.start = startState(random_, settings_.maxKills);
    offer.start.generator.state = seed_;
    offer.picture = std::vector<std::uint8_t>(20000 + random_() % 5000, std::uint8_t(seed_));
    offer.grid = {'0', ' ', '1'};
    const levels::Level level = levels::levelFromBytes("SIM", offer.picture, offer.grid);
    offer.levelHash = level.hash;
    const bool joinerHasLevel = random_() % 2 == 0;
    game::JoinerLevels joiner;
    joiner.find = [joinerHasLevel, level](const std::string&, std::uint64_t) {
      return joinerHasLevel ? std::optional<levels::Level>(level) : std::nullopt;
    };
    joiner.keep = [](const std::string& name, std::uint64_t, std::vector<std::uint8_t> picture,
                     std::vector<std::uint8_t> grid) {
      return levels::levelFromBytes(name, std::move(picture), std::move(grid));
    };

    sides_[0].endpoint = network_.listen("host");
    sides_[0].session.emplace(*sides_[0].endpoint, "Host", offer);
    sides_[1].endpoint = network_.connect("host");
    sides_[1].session.emplace(*sides_[1].endpoint, "Joiner", joiner);
    for (Side& side : sides_) hookRecording(side);

    const std::int64_t limit = std::int64_t(settings_.matchSeconds) * 1000 + 10000;
    for (; now_ < limit && !bothEnded(); ++now_) {
      for (Side& side : sides_) frame(side);
      if (playSeconds() >= settings_.matchSeconds) leaveBoth();
      if (sides_[0].session->confirmedMatch().over() && sides_[1].session->confirmedMatch().over())
        finishBoth();
    }
    account();
  }

 private:
  void hookRecording(Side& side) {
    side.session->onConfirmed = [this, &side](const NetMatch& before, ActionSet input,
                                              const NetMatch& after) {
      if (!side.recorder) {
        game::ReplayHeader header;
        header.programVersion = "sim";
        header.levelName = side.session->levelName();
        header.maxKills = side.session->maxKills();
        header.start = side.session->startMatch().match;
        auto sink = std::make_unique<MemorySink>();
        side.sink = sink.get();
        side.recorder.emplace(std::move(sink), header, 0);
      }
      if (after.lastOutcome) {
        side.recorder->tickStarting(before.match, 0);
        side.recorder->tickDrawn(input);
      }
      if (&side == &sides_[0]) count(before, after);
    };
  }

  // What the host saw confirmed, counted once.
  void count(const NetMatch& before, const NetMatch& after) {
    if (!after.lastOutcome) return;
    for (const game::Death& d : after.lastOutcome->deaths)
      ++(d.cause == game::DeathCause::Mine ? report_.mineDeaths : report_.laserKills);
    for (bool teleported : after.lastOutcome->teleported) report_.teleports += teleported ? 1 : 0;
    if (after.over() && !before.over()) ++report_.victories;
  }

  void frame(Side& side) {
    if (now_ < side.nextFrame) return;
    DuelSession& s = *side.session;
    if (s.phase() == DuelPhase::Ended) return;
    s.update(now_, side.player.act(s.match().match));
    if (s.phase() == DuelPhase::Playing && !s.tickRan()) ++report_.stallTicks;
    if (s.phase() == DuelPhase::Playing) {
      report_.maxRollback = std::max(report_.maxRollback, s.rollbackDepth());
      ++packets_;
    }
    if (corrupt_ > 0 && &side == &sides_[1] && s.phase() == DuelPhase::Playing &&
        s.match().match.tickCount >= corrupt_ && !corrupted_) {
      corrupted_ = true;
      corruptedAt_ = now_;
      s.alterMatch([](NetMatch& m) { m.match.player1.energy ^= 1; });
    }
    side.nextFrame = now_ + s.frameIntervalMs();
  }

  double playSeconds() const { return sides_[0].session->confirmedTick() / 100.0; }
  bool bothEnded() const {
    return sides_[0].session->phase() == DuelPhase::Ended &&
           sides_[1].session->phase() == DuelPhase::Ended;
  }
  void leaveBoth() {
    for (Side& side : sides_) side.session->leave();
  }
  void finishBoth() {
    for (Side& side : sides_) side.session->finish();
  }

  void account() {
    ++report_.matches;
    const int ticks =
        std::min(sides_[0].session->confirmedTick(), sides_[1].session->confirmedTick());
    report_.ticks += ticks;
    for (const Side& side : sides_) {
      if (side.session->end().reason == game::EndReason::OutOfSync) {
        ++report_.desyncs;
        if (corrupted_ && report_.detectedAfterTicks < 0)
          report_.detectedAfterTicks = (now_ - corruptedAt_) / 10;
        if (report_.firstProblem.empty() && !corrupted_)
          report_.firstProblem = side.session->message();
        break;
      }
    }
    if (!sides_[0].sink || !sides_[1].sink || sides_[0].sink->bytes != sides_[1].sink->bytes) {
      ++report_.differentReplays;
      if (report_.firstProblem.empty())
        report_.firstProblem =
            "the two replays of match " + std::to_string(report_.matches) + " differ";
    }
    const double seconds = std::max(ticks, 1) / 100.0;
    const double sent = double(sides_[0].session->bytesSent() + packets_ / 2 * PacketOverhead);
    const double rate = sent / seconds / 1024.0;
    report_.kbytesPerSecond = std::max(report_.kbytesPerSecond, rate);
  }

  const DuelSettings& settings_;
  DuelReport& report_;
  std::uint32_t seed_;
  std::mt19937 random_;
  std::int64_t now_ = 0;
  game::SimulatedNetwork network_;
  Side sides_[2] = {
      {nullptr, std::nullopt, ScriptedPlayer(1, seed_ * 3), nullptr, std::nullopt, 0},
      {nullptr, std::nullopt, ScriptedPlayer(2, seed_ * 5), nullptr, std::nullopt, 0}};
  int corrupt_;
  bool corrupted_ = false;
  std::int64_t corruptedAt_ = 0;
  std::int64_t packets_ = 0;
};

}  // namespace

DuelReport runDuels(const DuelSettings& settings) {
  DuelReport report;
  for (int m = 0; m < settings.matches; ++m) MatchRun(settings, m, report).run();
  return report;
}

}  // namespace netsim
