#pragma once
// Delayed calls of named operations and timed routines, both on game time.
#include <functional>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace dh {

class Script;

class Scheduler {
 public:
  // Runs one step of a script, catching its faults (the runtime's dispatcher).
  using Runner = std::function<void(Script&, const char* step, const std::function<void()>&)>;
  explicit Scheduler(Runner runner) : run_(std::move(runner)) {}
  ~Scheduler();

  void invoke(Script& target, const std::string& op, float dueTime);
  RoutineId start(Script& owner, Routine routine, float now);
  void stop(RoutineId id);
  // Stops every routine of the scripts for which `gone` says so (their object left play).
  void stopRoutinesOf(const std::function<bool(Script&)>& gone);

  // Runs what is due at `now`: first the delayed calls (in due order, then in the order they were
  // made), then the routines. What is scheduled while this runs waits for the next frame.
  void runDue(float now);
  void clear();
  std::size_t pendingCalls() const { return calls_.size(); }

 private:
  struct Call {
    Script* target;
    std::string op;
    float due;
    unsigned long seq;
  };
  struct Waiting {
    RoutineId id;
    Script* owner;
    Routine::Handle handle;
    float due;
  };
  // Resumes a routine to its next wait; false when it has finished.
  bool resume(Waiting& w, float now);

  Runner run_;
  std::vector<Call> calls_;
  std::vector<Waiting> routines_;
  unsigned long seq_ = 0;
  RoutineId nextId_ = 1;
};

}  // namespace dh
