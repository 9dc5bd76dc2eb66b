#pragma once
// Starting another program, detached: the caller does not wait for it.
#include <memory>
#include <string>
#include <vector>

namespace plat {

// What became of a start: the program runs, or why it does not, naming the path.
struct StartResult {
  bool started = false;
  std::string problem;
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `file` (a path relative to `directory`) with `directory` as its working directory,
  // its parameters split on blanks (no shell). Shows nothing itself.
  virtual StartResult start(const std::string& file, const std::string& parameters,
                            const std::string& directory) = 0;
};

struct RecordingStarter final : public ProgramStarter {
  StartResult start(const std::string& file, const std::string& parameters,
                    const std::string& directory) override {
    if (!failWith.empty()) return {false, failWith};
    started.push_back({file, parameters, directory});
    return {true, {}};
  }
  struct Call {
    std::string file, parameters, directory;
  };
  std::vector<Call> started;
  std::string failWith;  // when not empty, every start fails with it as the problem
};

std::unique_ptr<ProgramStarter> makeDetachedStarter();

}  // namespace plat
