#pragma once
// Starting another program, detached: the caller does not wait for it.
#include <memory>
#include <string>
#include <vector>

namespace plat {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `file` (a path relative to `directory`) with `directory` as its working directory.
  // Returns false, showing nothing, when the folder or the file is missing or cannot run.
  virtual bool start(const std::string& file, const std::string& parameters,
                     const std::string& directory) = 0;
};

struct RecordingStarter final : public ProgramStarter {
  bool start(const std::string& file, const std::string& parameters,
             const std::string& directory) override {
    started.push_back({file, parameters, directory});
    return true;
  }
  struct Call {
    std::string file, parameters, directory;
  };
  std::vector<Call> started;
};

std::unique_ptr<ProgramStarter> makeDetachedStarter();

}  // namespace plat
