#include "game/program/skarna_program.h"

namespace game {

SkarnaProgram::SkarnaProgram(plat::WindowSystem& windows, plat::Clock& clock, plat::Music& music,
                             plat::SoundEffects& effects, plat::ErrorBox& errors,
                             ProgramSetup setup)
    : loop_(clock, windows.events()),
      levels_(setup.levels),
      settings_(setup.settings.settings),
      settingsProblems_(std::move(setup.settings.problems)),
      settingsFile_(std::move(setup.settingsFile)) {
  windows.setLoop(loop_);
  auto report = [&errors](const std::string& message) { errors.show(message); };
  loop_.setErrorHandler(report);
  chooser_ = std::make_unique<LevelChooser>(
      windows, loop_,
      [this](const std::string& level, std::int16_t kills) {
        gameWindow_->startLevel(level, kills);
      },
      levels_, setup.chooserHeight);
  // Before the game window's start-up shows the chooser, so that it shows the level at once.
  if (!setup.preselectedLevel.empty()) chooser_->preselectLevel(setup.preselectedLevel);
  chooser_->settingsButton.onClick = [this] { loop_.guarded([this] { openSettings(); }); };
  chooser_->replaysButton.onClick = [this] { loop_.guarded([this] { openReplays(); }); };
  GameWindowLinks links{
      .showChooser = [this] { chooser_->window().show(); },
      .hideChooser = [this] { chooser_->window().hide(); },
      .closeChooser = [this] { chooser_->window().close(); },
      .showNotice = [this](const NoticeClock& notices) { notice_->show(notices); },
  };
  gameWindow_ = std::make_unique<GameWindow>(windows, loop_, music, effects, state_,
                                             std::move(links), report);
  gameWindow_->setLevelFolders(levels_);
  notice_ = std::make_unique<KillNotice>(
      windows, loop_, [this] { gameWindow_->window().close(); }, [this] { gameWindow_->escape(); });
  SettingsLinks settingsLinks{
      .save =
          [this](const settings::Settings& s) { settings::writeSettingsFile(settingsFile_, s); },
      .apply = [this](const settings::Settings& s) { useSettings(s); },
      .musicVolume = [this](int percent) { gameWindow_->previewMusicVolume(percent); },
      .effectsVolume = [this](int percent) { gameWindow_->previewEffectsVolume(percent); },
      .closed = [this] { gameWindow_->endPreview(); },
      .report = report,
  };
  settingsWindow_ = std::make_unique<SettingsWindow>(windows, loop_, std::move(settingsLinks));
  ReplayListLinks replayLinks{
      .starter = setup.starter,
      .hideChooser = [this] { chooser_->window().hide(); },
      .showChooser = [this] { chooser_->window().show(); },
      .report = report,
  };
  replayList_ = std::make_unique<ReplayList>(windows, loop_, setup.replays.folder, replayLinks);
  if (!setup.replays.folder.empty()) {
    recording_ = std::make_unique<MatchRecording>(setup.replays, clock, report);
    gameWindow_->setRecording(recording_.get());
  }
  if (setup.computerSeeds) gameWindow_->seat().setSeeds(std::move(setup.computerSeeds));
  if (setup.opponent) settings_.opponent = *setup.opponent;
  if (setup.maxKills) chooser_->maxKillsBox.text = std::to_string(*setup.maxKills);
  chooser_->onOpponentChange = [this](settings::Opponent o) { opponentChosen(o); };
  useSettings(settings_);
}

SkarnaProgram::~SkarnaProgram() {
  if (!shutDown_) gameWindow_->shutDown();
}

void SkarnaProgram::run() {
  loop_.run();
  gameWindow_->shutDown();
  shutDown_ = true;
}

void SkarnaProgram::useSettings(const settings::Settings& s) {
  settings_ = s;
  gameWindow_->useSettings(s);
  gameWindow_->seat().setOpponent(s.opponent);
  chooser_->showOpponent(s.opponent);
  chooser_->showKeys(s);
}

void SkarnaProgram::opponentChosen(settings::Opponent opponent) {
  settings::Settings next = settings_;
  next.opponent = opponent;
  useSettings(next);
  // Without a file to keep it in (no home), the choice holds until the program ends.
  if (!settingsFile_.empty()) settings::writeSettingsFile(settingsFile_, settings_);
}

void SkarnaProgram::openSettings() {
  whileOverChooser([this] {
    settingsWindow_->run(settings_, settingsProblems_);
    // Told once: the next opening shows the settings as they are.
    settingsProblems_.clear();
  });
}

void SkarnaProgram::openReplays() {
  whileOverChooser([this] { replayList_->run(); });
}

void SkarnaProgram::whileOverChooser(const std::function<void()>& run) {
  std::vector<std::pair<plat::Button*, bool>> buttons;
  for (const plat::Control& c : chooser_->form.controls) {
    if (auto* b = std::get_if<plat::Button*>(&c)) {
      buttons.emplace_back(*b, (*b)->enabled);
      (*b)->enabled = false;
    }
  }
  auto restore = [&buttons] {
    for (auto& [button, enabled] : buttons) button->enabled = enabled;
  };
  try {
    run();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

}  // namespace game
