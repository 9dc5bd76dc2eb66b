#pragma once
// The network game: the game program with its level chooser grown by what a network match needs
// (name, Host, Join, Cancel, a message line), and the match on two machines. Hosting or joining
// runs the session beside the chooser; once the match starts, the game window's frames run it,
// draw its newest tick, show its kill notice and its lines; when it ends, the chooser comes back
// with why. Each side records the match as a replay; out of step, a dump of the state goes
// beside it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/net/duel_session.h"
#include "game/net/endpoint.h"
#include "game/net/lan_announcer.h"
#include "game/net/lan_listener.h"
#include "game/net/port_mapping.h"
#include "game/netgame/duel_chooser.h"
#include "game/netgame/duel_frame_lines.h"
#include "game/program/skarna_program.h"
#include "levels/level.h"
#include "levels/level_cache.h"

namespace game {

// How the program reaches the network: UDP for players, a simulated link in tests.
struct DuelNetwork {
  // Listens on `port` (0: any) and tells the port it got; throws common::Error when it cannot.
  std::function<std::unique_ptr<Endpoint>(std::uint16_t port, std::uint16_t& listening)> listen;
  // Throws common::Error when the host's name does not resolve.
  std::function<std::unique_ptr<Endpoint>(const std::string& host, std::uint16_t port)> connect;
};
DuelNetwork udpNetwork();

// A joiner's levels as `cache` finds and keeps them.
JoinerLevels joinerLevels(levels::LevelCache cache);

struct DuelProgramSettings {
  DuelNetwork network;
  JoinerLevels levels;
  std::string playerName;
  // The game program's: replays, settings, the viewer's starter (its chooser is made taller).
  ProgramSetup program;
  // Told of the port a host listens on (the command line prints it).
  std::function<void(std::uint16_t port)> onListening;
  // Told when a match's first tick has run, for scripts.
  std::function<void()> onPlaying;
  // Told why each session ended, for scripts.
  std::function<void(const DuelEnd& end)> onEnded;
  // The games on the local network, listed in the chooser, and the host's announcement there;
  // null: neither. They may throw common::Error (no network to listen on): then there is none.
  std::function<std::unique_ptr<LanListener>()> lanListener;
  std::function<std::unique_ptr<LanAnnouncer>(const LanAnnouncement& game)> lanAnnouncer;
  // The host's port opened on the home router while it hosts; null: not asked for.
  std::function<std::unique_ptr<PortMapping>(std::uint16_t port, plat::Millis now)> portMapping;
  // Told once a hosting what became of the router: "ADDRESS:PORT" or "none (WHY)" (the command
  // line prints it after "public: ").
  std::function<void(const std::string& line)> onPublic;
  // The match's strip shows the rollback depth beside the ping.
  bool netStats = false;
};

// The player's login name, or "Player" when there is none.
std::string defaultPlayerName();

class DuelProgram {
 public:
  DuelProgram(plat::WindowSystem& windows, plat::Clock& clock, plat::Music& music,
              plat::SoundEffects& effects, plat::ErrorBox& errors, DuelProgramSettings settings);
  ~DuelProgram();
  DuelProgram(const DuelProgram&) = delete;
  DuelProgram& operator=(const DuelProgram&) = delete;

  // Host and Join as the buttons do them, with what the boxes hold; throw common::Error for what
  // cannot be done (no level, a wrong Max Kills, port or address, the port taken).
  void host();
  void join();
  // Cancel, or Escape in the chooser while hosting or joining.
  void cancel();
  // Copy invitation: the host's invitation on the clipboard, its public address when the router
  // gave one, else this machine's likeliest one.
  void copyInvitation();
  // Runs the event loop until the chooser closes.
  void run();

  SkarnaProgram& program() { return program_; }
  DuelChooser& controls() { return controls_; }
  // Null when no session is on.
  DuelSession* session() { return session_ ? &*session_ : nullptr; }
  // Out of step: the confirmed state beside the replay, as NAME.dump: writeMatchState's bytes,
  // then the generator (u32), the notice clock's held ticks (u32) and over flag (u8),
  // little-endian.
  const std::string& dumpFile() const { return dumpFile_; }
  // The file of the duel being (or last) recorded; "" when none was.
  std::string replayFile() const;

 private:
  // The session just made: the chooser busy, the network serviced.
  void begin();
  void serviceBeforeMatch();
  void listenForGames();
  void pickGame();
  void serviceRouter();
  std::string hostingText() const;
  void startMatch();
  const levels::Level& matchLevel() const;
  void matchFrame();
  // `corrected`: a rollback changed the newest tick since it was last drawn.
  void drawNewestTick(bool corrected);
  void showWaiting();
  void leaveMatch();
  void winnerEntered();
  void confirmed(const NetMatch& before, ActionSet input, const NetMatch& after);
  void sessionEnded();
  void writeDump(const NetMatch& match);
  void stop(std::string message, bool box);
  void say(const std::string& message);
  DuelOffer offer(const levels::Level& level, std::int16_t maxKills);
  void announce(const std::string& level, std::int16_t maxKills);

  plat::WindowSystem& windows_;
  plat::ErrorBox& errors_;
  DuelProgramSettings settings_;
  SkarnaProgram program_;
  DuelChooser controls_;
  plat::TimerId serviceTimer_;
  std::unique_ptr<Endpoint> endpoint_;
  std::optional<DuelSession> session_;
  levels::Level hostLevel_;  // the level this side offers while it hosts
  DuelPhase shownPhase_ = DuelPhase::Ended;
  // A joiner's own level and kills in the chooser, given back when the session ends.
  std::optional<std::pair<std::string, std::string>> ownLevel_;
  std::string hostText_;  // "Waiting for a player..." with this machine's addresses
  std::uint16_t hostPort_ = 0;
  plat::TimerId lanTimer_ = 0;
  std::unique_ptr<LanListener> lanListener_;
  std::vector<LanGame> games_;  // as the list shows them
  std::unique_ptr<LanAnnouncer> lanAnnouncer_;
  std::uint64_t gameId_ = 0;  // of our own hosting, left out of our list
  std::unique_ptr<PortMapping> portMapping_;
  bool publicTold_ = false;
  std::unique_ptr<MatchRecording> recording_;
  std::string playersLine_;  // the players' names under the arena
  bool waitingShown_ = false;
  int drawnCorrections_ = 0;  // the session's corrections when the newest tick was drawn
  bool playingTold_ = false;
  bool finishing_ = false;  // Enter after the victory: the program ends with the session
  bool over_ = false;       // the session ended on a victory: the winner's notice stays
  std::string dumpFile_;
  NetMatch lastConfirmed_;  // after the last tick confirmed inside the match
};

}  // namespace game
