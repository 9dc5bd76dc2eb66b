#include "game/program/skarna_program.h"

#include "common/random_int.h"

namespace game {

SkarnaProgram::SkarnaProgram(plat::WindowSystem& windows, plat::Clock& clock, plat::Music& music,
                             plat::ErrorBox& errors)
    : loop_(clock, windows.events()) {
  // The game never seeds: every run draws the same sequence from state 0.
  common::seedRandom(0);
  windows.setLoop(loop_);
  loop_.setErrorHandler([&errors](const std::string& message) { errors.show(message); });
  auto report = [&errors](const std::string& message) { errors.show(message); };
  form3_ = std::make_unique<TForm3>(windows, loop_, state_);
  form1_ = std::make_unique<TForm1>(windows, loop_, music, state_, *form3_, report);
  form3_->Form1 = form1_.get();
  form2_ = std::make_unique<TForm2>(windows, loop_, [this] { form1_->window().close(); });
  form1_->Form2 = form2_.get();
}

SkarnaProgram::~SkarnaProgram() {
  if (!destroyed_) form1_->FormDestroy();
}

void SkarnaProgram::run() {
  loop_.run();
  form1_->FormDestroy();
  destroyed_ = true;
}

}  // namespace game
