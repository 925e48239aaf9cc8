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

  // Due `delay` after `now`; a call made by a delayed call counts from when that call fell due, so a
  // chain of calls (an operation calling itself again) does not drift late by a frame each time.
  void invoke(Script& target, const std::string& op, float delay, float now);
  RoutineId start(Script& owner, Routine routine, float now);
  void stop(RoutineId id);
  // Stops every routine of the scripts for which `gone` says so (their object left play).
  void stopRoutinesOf(const std::function<bool(Script&)>& gone);

  // Runs what is due at `now`: first the delayed calls (in due order, then in the order they were
  // made), then the routines. What is scheduled while this runs waits for the next frame.
  void runDue(float now);
  void clear();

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
  // Resumes a routine to its next wait, which counts from when the last one fell due (not from the
  // frame that noticed), so waits add up without drift; false when it has finished.
  bool resume(Waiting& w, float now);

  Runner run_;
  std::vector<Call> calls_;
  std::vector<Waiting> routines_;
  unsigned long seq_ = 0;
  const Call* running_ = nullptr;  // the delayed call being run, if any
  RoutineId nextId_ = 1;
};

}  // namespace dh
