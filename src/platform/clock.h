#pragma once
// Time for the event loop: the real one, or a virtual one that tests drive.
#include <cstdint>

namespace plat {

using Millis = std::int64_t;

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds since an arbitrary start.
  virtual Millis now() = 0;
  // Blocks the thread; nothing else runs meanwhile.
  virtual void sleep(Millis ms) = 0;
};

class RealClock final : public Clock {
 public:
  Millis now() override;
  void sleep(Millis ms) override;
};

// Starts at 0; only sleep() and advance() move it, so a test decides what time it is.
class VirtualClock final : public Clock {
 public:
  Millis now() override { return now_; }
  void sleep(Millis ms) override { advance(ms); }
  void advance(Millis ms) { now_ += ms > 0 ? ms : 0; }
  void advanceTo(Millis t) { now_ = t > now_ ? t : now_; }

 private:
  Millis now_ = 0;
};

}  // namespace plat
