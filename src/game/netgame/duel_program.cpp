#include "game/netgame/duel_program.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <utility>

#include "common/error.h"
#include "common/file_bytes.h"
#include "common/port_number.h"
#include "game/net/invitation.h"
#include "game/net/machine_addresses.h"
#include "game/net/udp_endpoint.h"
#include "game/replay/match_bytes.h"
#include "game/rules/level_walls.h"

namespace game {
namespace {

constexpr plat::Millis ServiceInterval = 10;
// How often the list of games on this network is brought up to date.
constexpr plat::Millis LanInterval = 100;

ProgramSetup withDuelControls(ProgramSetup setup) {
  setup.chooserHeight = DuelChooserHeight;
  return setup;
}

// The Port box: a port as the command line takes it, 0 for any free one.
std::uint16_t portOf(const std::string& text) {
  const std::optional<std::uint16_t> port = common::parsePort(text);
  if (!port) throw common::Error("'" + text + "' is no port: give a number from 1 to 65535.");
  return *port;
}

}  // namespace

DuelNetwork udpNetwork() {
  DuelNetwork network;
  network.listen = [](std::uint16_t port, std::uint16_t& listening) {
    std::unique_ptr<UdpHost> host = listenUdp(port);
    listening = host->port();
    return std::unique_ptr<Endpoint>(std::move(host));
  };
  network.connect = [](const std::string& host, std::uint16_t port) {
    return connectUdp(host, port);
  };
  return network;
}

JoinerLevels joinerLevels(levels::LevelCache cache) {
  JoinerLevels joiner;
  joiner.find = [cache](const std::string& name, std::uint64_t hash) {
    return cache.find(name, hash);
  };
  joiner.keep = [cache](const std::string& name, std::uint64_t hash,
                        std::vector<std::uint8_t> picture, std::vector<std::uint8_t> grid) {
    return cache.keep(name, hash, std::move(picture), std::move(grid));
  };
  return joiner;
}

std::string defaultPlayerName() {
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_name[0] != '\0')
    return user->pw_name;
  if (const char* name = std::getenv("USER"); name != nullptr && name[0] != '\0') return name;
  return "Player";
}

DuelProgram::DuelProgram(plat::WindowSystem& windows, plat::Clock& clock, plat::Music& music,
                         plat::SoundEffects& effects, plat::ErrorBox& errors,
                         DuelProgramSettings settings)
    : windows_(windows),
      errors_(errors),
      settings_(std::move(settings)),
      program_(windows, clock, music, effects, errors, withDuelControls(settings_.program)),
      controls_(program_.chooser()),
      serviceTimer_(program_.loop().addTimer(
          ServiceInterval, [this] { serviceBeforeMatch(); }, false)) {
  plat::EventLoop& loop = program_.loop();
  controls_.nameBox.text = settings_.playerName;
  controls_.hostButton.onClick = [this, &loop] { loop.guarded([this] { host(); }); };
  controls_.joinButton.onClick = [this, &loop] { loop.guarded([this] { join(); }); };
  controls_.cancelButton.onClick = [this, &loop] { loop.guarded([this] { cancel(); }); };
  controls_.inviteButton.onClick = [this, &loop] { loop.guarded([this] { copyInvitation(); }); };
  controls_.gamesList.onChange = [this] { pickGame(); };
  lanTimer_ = loop.addTimer(
      LanInterval, [this] { listenForGames(); }, false);
  if (settings_.lanListener) {
    try {
      lanListener_ = settings_.lanListener();
    } catch (const common::Error&) {
      // No network to listen on: the list stays empty, the rest works.
    }
    loop.setTimerEnabled(lanTimer_, lanListener_ != nullptr);
  }
  plat::Window& chooser = program_.chooser().window();
  chooser.onCancel = [this, &chooser] {
    if (session_)
      cancel();
    else
      chooser.close();
  };
  if (!settings_.program.replays.folder.empty())
    recording_ = std::make_unique<MatchRecording>(
        settings_.program.replays, clock, [&errors](const std::string& m) { errors.show(m); });
}

DuelProgram::~DuelProgram() {
  if (session_ && session_->phase() == DuelPhase::Playing) {
    session_->leave();
    endpoint_->service();
  }
  if (recording_) recording_->matchEnded(lastConfirmed_.match, MatchEnding::ProgramEnd);
}

void DuelProgram::run() {
  program_.run();
}

std::string DuelProgram::replayFile() const {
  return recording_ ? recording_->file() : std::string();
}

DuelOffer DuelProgram::offer(const levels::Level& level, std::int16_t maxKills) {
  DuelOffer o;
  o.levelName = level.name;
  o.maxKills = maxKills;
  o.start = program_.state();
  o.start.levelName = level.name;
  o.start.maxKills = maxKills;
  placeLevelWalls(o.start.wallMap, level.grid);
  o.picture = level.picture;
  o.grid = level.gridText;
  o.levelHash = level.hash;
  return o;
}

void DuelProgram::host() {
  if (session_) return;
  LevelChooser& chooser = program_.chooser();
  if (chooser.levelBox.text == ChooseALevel) throw common::Error("Choose a level to host.");
  const std::int16_t maxKills = chooser.maxKills();
  const std::uint16_t port = portOf(controls_.portBox.text);
  // Read as a local Start reads it: a level whose grid cannot be read whole is refused here.
  levels::Level level = levels::loadLevel(program_.levels(), chooser.levelBox.text);
  DuelOffer o = offer(level, maxKills);
  std::uint16_t listening = port;
  std::unique_ptr<Endpoint> endpoint = settings_.network.listen(port, listening);
  controls_.portBox.text = std::to_string(listening);
  if (settings_.onListening) settings_.onListening(listening);
  // Ready to type, the likeliest first; two at most, so that the message fits its place.
  constexpr std::size_t shown = 2;
  std::string addresses;
  const std::vector<std::string> all = machineAddresses();
  for (std::size_t i = 0; i < all.size() && i < shown; ++i)
    addresses += (i == 0 ? " Join at " : " or ") + all[i] + ":" + std::to_string(listening);
  hostText_ = "Waiting for a player on port " + std::to_string(listening) + "." + addresses;
  hostPort_ = listening;
  endpoint_ = std::move(endpoint);
  session_.emplace(*endpoint_, controls_.nameBox.text, std::move(o));
  hostLevel_ = std::move(level);
  announce(chooser.levelBox.text, maxKills);
  if (settings_.portMapping) {
    portMapping_ = settings_.portMapping(listening, program_.loop().clock().now());
    publicTold_ = false;
  }
  controls_.inviteButton.enabled = true;
  begin();
}

void DuelProgram::announce(const std::string& level, std::int16_t maxKills) {
  if (!settings_.lanAnnouncer) return;
  LanAnnouncement game;
  std::random_device random;
  game.gameId = std::uint64_t(random()) << 32 | random();
  game.port = hostPort_;
  game.maxKills = maxKills;
  game.hostName = controls_.nameBox.text.empty() ? "Player" : controls_.nameBox.text;
  game.levelName = level;
  gameId_ = game.gameId;
  try {
    lanAnnouncer_ = settings_.lanAnnouncer(game);
  } catch (const common::Error&) {
    // Not heard on this network: players can still join by address.
  }
}

void DuelProgram::join() {
  if (session_) return;
  const std::string& address = controls_.addressBox.text;
  if (address.empty()) throw common::Error("Type the host's address to join.");
  const HostAndPort target =
      looksLikeInvitation(address) ? parseInvitation(address) : parseHostAndPort(address);
  std::unique_ptr<Endpoint> endpoint = settings_.network.connect(target.host, target.port);
  hostText_ = "Connecting to " + target.host + ":" + std::to_string(target.port) + "...";
  endpoint_ = std::move(endpoint);
  session_.emplace(*endpoint_, controls_.nameBox.text, settings_.levels);
  // The host's level shows while joining; the player's own comes back afterwards.
  ownLevel_ = {program_.chooser().levelBox.text, program_.chooser().maxKillsBox.text};
  begin();
}

void DuelProgram::begin() {
  session_->onConfirmed = [this](const NetMatch& before, ActionSet input, const NetMatch& after) {
    confirmed(before, input, after);
  };
  lastConfirmed_ = session_->startMatch();
  shownPhase_ = session_->phase();
  finishing_ = over_ = false;
  controls_.setBusy(true);
  say(hostingText());
  program_.loop().setTimerEnabled(serviceTimer_, true);
}

void DuelProgram::cancel() {
  if (!session_) return;
  if (session_->phase() == DuelPhase::Playing) return;
  session_->leave();
  endpoint_->service();
  stop("", false);
}

void DuelProgram::copyInvitation() {
  if (!session_ || !session_->isHost()) return;
  std::string address;
  if (portMapping_ && portMapping_->status().state == MappingStatus::State::Mapped) {
    address = portMapping_->status().publicAddress;
  } else {
    const std::vector<std::string> addresses = machineAddresses();
    address = (addresses.empty() ? std::string("127.0.0.1") : addresses.front()) + ":" +
              std::to_string(hostPort_);
  }
  const std::string invitation = invitationFor(address);
  windows_.copyText(invitation);
  say(hostingText() + "\nCopied: " + invitation);
}

void DuelProgram::stop(std::string message, bool box) {
  program_.loop().setTimerEnabled(serviceTimer_, false);
  lanAnnouncer_.reset();
  portMapping_.reset();
  controls_.inviteButton.enabled = false;
  program_.notice().onWinnerEnter = nullptr;
  session_.reset();
  endpoint_.reset();
  if (ownLevel_) {
    program_.chooser().levelBox.text = ownLevel_->first;
    program_.chooser().maxKillsBox.text = ownLevel_->second;
    ownLevel_.reset();
  }
  controls_.setBusy(false);
  say(message);
  if (box && !message.empty()) errors_.show(message);
}

void DuelProgram::say(const std::string& message) {
  if (controls_.messageLabel.text == message) return;
  controls_.messageLabel.text = message;
  program_.chooser().window().repaint();
}

void DuelProgram::listenForGames() {
  const plat::Millis now = program_.loop().clock().now();
  lanListener_->update(now);
  plat::ListBox& list = controls_.gamesList;
  const std::string picked = list.chosen >= 0 && std::size_t(list.chosen) < games_.size()
                                 ? games_[std::size_t(list.chosen)].joinAddress()
                                 : std::string();
  games_.clear();
  std::vector<std::string> rows;
  for (const LanGame& g : lanListener_->games()) {
    if (g.gameId == gameId_ && session_) continue;  // our own
    games_.push_back(g);
    rows.push_back(g.hostName + "  " + g.levelName + "  " + std::to_string(g.maxKills) + "  " +
                   g.joinAddress());
  }
  if (rows == list.items) return;
  list.items = std::move(rows);
  list.chosen = -1;
  for (std::size_t i = 0; i < games_.size(); ++i)
    if (games_[i].joinAddress() == picked) list.chosen = int(i);
  program_.chooser().window().repaint();
}

void DuelProgram::pickGame() {
  const int row = controls_.gamesList.chosen;
  if (row < 0 || std::size_t(row) >= games_.size()) return;
  controls_.addressBox.text = games_[std::size_t(row)].joinAddress();
}

void DuelProgram::serviceRouter() {
  const plat::Millis now = program_.loop().clock().now();
  if (lanAnnouncer_) lanAnnouncer_->update(now);
  if (!portMapping_) return;
  portMapping_->update(now);
  if (publicTold_ || portMapping_->status().state == MappingStatus::State::Asking) return;
  publicTold_ = true;
  if (settings_.onPublic) settings_.onPublic(portMapping_->publicLine());
  if (session_ && session_->phase() != DuelPhase::Playing) say(hostingText());
}

std::string DuelProgram::hostingText() const {
  if (!portMapping_ || portMapping_->status().state == MappingStatus::State::Asking)
    return hostText_;
  const MappingStatus& status = portMapping_->status();
  if (status.state == MappingStatus::State::None)
    return hostText_ + "\nThe router did not open the port: forward UDP port " +
           std::to_string(hostPort_) + " to this machine by hand.";
  return hostText_ + "\nFrom the internet: " + status.publicAddress +
         (status.behindProvider ? " (your provider's network may keep players out)" : "");
}

void DuelProgram::serviceBeforeMatch() {
  if (!session_) return;
  serviceRouter();
  session_->update(program_.loop().clock().now(), {});
  const DuelPhase phase = session_->phase();
  if (phase == DuelPhase::Ended) {
    if (settings_.onEnded) settings_.onEnded(session_->end());
    stop(session_->message(), true);
    return;
  }
  if (!session_->levelName().empty() && !session_->isHost()) {
    LevelChooser& chooser = program_.chooser();
    chooser.levelBox.text = session_->levelName();
    chooser.maxKillsBox.text = std::to_string(session_->maxKills());
  }
  if (phase == DuelPhase::Playing) {
    program_.loop().setTimerEnabled(serviceTimer_, false);
    startMatch();
    return;
  }
  if (phase == shownPhase_ && session_->message().empty()) return;
  shownPhase_ = phase;
  std::string text = hostingText();
  if (phase == DuelPhase::FetchingLevel)
    text = "Receiving the level " + session_->levelName() + " from the host...";
  else if (phase == DuelPhase::Handshaking && session_->isHost())
    text =
        "A player is joining" +
        (session_->otherAddress().empty() ? std::string() : " from " + session_->otherAddress()) +
        "...";
  if (!session_->message().empty()) text = session_->message() + "\n" + text;
  say(text);
}

void DuelProgram::startMatch() {
  const NetMatch& start = session_->startMatch();
  program_.state() = start.match;
  const levels::Level& level = matchLevel();
  GameWindow& window = program_.gameWindow();
  bool started = false;
  try {
    started = window.startDriven(level, {[this] { matchFrame(); }, [this] { leaveMatch(); }});
  } catch (const common::Error& e) {
    session_->leave();
    endpoint_->service();
    stop(e.what(), true);
    return;
  }
  if (!started) {
    session_->leave();
    endpoint_->service();
    stop("", false);
    return;
  }
  const std::string& own = controls_.nameBox.text;
  const std::string& other = session_->otherName();
  playersLine_ =
      session_->isHost() ? playersLineText(own, other, 1) : playersLineText(other, own, 2);
  // Enter on the winner's notice ends the match on both sides first; a local match's notice
  // keeps its own way.
  program_.notice().onWinnerEnter = [this] { winnerEntered(); };
  waitingShown_ = playingTold_ = false;
  // The game is taken: no more announcements; the router's forward stays for the match.
  lanAnnouncer_.reset();
  say("Playing " + session_->levelName() + " against " + session_->otherName() + ".");
  if (recording_) recording_->matchStarted(start.match, level.hash);
}

// The host's level is the one it offered; a joiner's the one it found or kept.
const levels::Level& DuelProgram::matchLevel() const {
  return session_->isHost() ? hostLevel_ : *session_->joinerLevel();
}

void DuelProgram::matchFrame() {
  if (!session_ || over_) return;
  serviceRouter();
  GameWindow& window = program_.gameWindow();
  session_->update(program_.loop().clock().now(), window.heldActions());
  if (session_->phase() == DuelPhase::Ended) {
    sessionEnded();
    return;
  }
  if (session_->tickRan() && !playingTold_) {
    playingTold_ = true;
    if (settings_.onPlaying) settings_.onPlaying();
  }
  const bool corrected = session_->corrections() != drawnCorrections_;
  if (session_->tickRan() || corrected)
    drawNewestTick(corrected);
  else if (session_->waitingForOther() != waitingShown_)
    showWaiting();
  program_.notice().show(session_->match().notices);
  window.setFrameInterval(session_->frameIntervalMs());
}

void DuelProgram::drawNewestTick(bool corrected) {
  GameWindow& window = program_.gameWindow();
  if (!window.display().canDraw()) return;
  // The newest tick, drawn and heard from its outcome: the ticks rollback runs again are neither.
  // A newest tick that a rollback changed while no tick ran (the game held under a notice) is
  // drawn from its state alone: the players see the corrected match, and hear nothing again.
  drawnCorrections_ = session_->corrections();
  const NetMatch& newest = session_->match();
  const bool ran = session_->tickRan() && newest.lastOutcome;
  if (!ran && !corrected) return;
  if (ran)
    window.drawTick(newest.match, *newest.lastOutcome);
  else
    window.drawStill(newest.match);
  plat::Canvas& canvas = window.display().canvas();
  if (!playersLine_.empty()) drawPlayersLine(canvas, playersLine_);
  drawPingLine(canvas,
               pingLineText(session_->pingMs(), settings_.netStats
                                                    ? std::optional<int>(session_->rollbackDepth())
                                                    : std::nullopt));
  waitingShown_ = session_->waitingForOther();
  if (waitingShown_) drawWaitingLine(canvas);
  window.presentTick();
}

void DuelProgram::showWaiting() {
  GameWindow& window = program_.gameWindow();
  waitingShown_ = session_->waitingForOther();
  if (!waitingShown_ || !window.display().canDraw()) return;
  // Nothing else is drawn while the match waits: the line goes over the last frame.
  drawWaitingLine(window.display().canvas());
  window.display().flip();
}

void DuelProgram::leaveMatch() {
  if (session_ && session_->phase() == DuelPhase::Playing) {
    session_->leave();
    endpoint_->service();
  }
}

void DuelProgram::winnerEntered() {
  if (!session_ || over_) {
    program_.gameWindow().window().close();
    return;
  }
  finishing_ = true;
  session_->finish();
}

void DuelProgram::confirmed(const NetMatch& before, ActionSet input, const NetMatch& after) {
  lastConfirmed_ = after;
  if (!recording_ || !after.lastOutcome) return;
  recording_->tickStarting(before.match);
  recording_->tickDrawn(input);
  recording_->tickEnded(*after.lastOutcome);
}

void DuelProgram::sessionEnded() {
  // The match as both sides agree it ended: the last tick of the replay (a side may have
  // confirmed ticks past the agreed end, which belong to no match).
  const NetMatch confirmedMatch = lastConfirmed_;
  const DuelEnd end = session_->end();
  const std::string message = endMessage(end);
  if (settings_.onEnded) settings_.onEnded(end);
  if (recording_) {
    const bool won = confirmedMatch.over();
    recording_->matchEnded(confirmedMatch.match,
                           won ? MatchEnding::ProgramEnd : MatchEnding::Escape);
  }
  if (end.reason == EndReason::OutOfSync) writeDump(session_->confirmedMatch());
  // The blood of the match stays for the next, as after a local one.
  program_.state() = confirmedMatch.match;
  resetMatch(program_.state());
  if (finishing_) {
    session_.reset();
    program_.gameWindow().window().close();
    return;
  }
  if (confirmedMatch.over() && end.reason == EndReason::Victory) {
    // The other side pressed Enter: the winner's notice stays until Enter here (a kill's notice
    // still up makes way for it at once).
    over_ = true;
    NoticeClock notices = confirmedMatch.notices;
    while (notices.heldTicks > 0) notices.count();
    program_.notice().show(notices);
    return;
  }
  program_.notice().show("");
  program_.gameWindow().endDriven();
  stop(message, end.reason != EndReason::YouLeft);
}

void DuelProgram::writeDump(const NetMatch& match) {
  if (!recording_ || recording_->file().empty()) return;
  std::string path = recording_->file();
  const std::size_t dot = path.rfind('.');
  if (dot != std::string::npos && path.find('/', dot) == std::string::npos) path.resize(dot);
  path += ".dump";
  ByteWriter out;
  writeMatchState(out, match.match);
  out.u32(match.match.generator.state);
  out.u32(std::uint32_t(match.notices.heldTicks));
  out.u8(match.over() ? 1 : 0);
  try {
    common::writeFileAtomically(path, out.bytes);
    dumpFile_ = path;
  } catch (const common::Error& e) {
    errors_.show(e.what());
  }
}

}  // namespace game
