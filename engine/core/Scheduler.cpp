/*
 * Holds delayed calls and suspended routines in two lists, and runs those that have fallen due
 * when runDue() is called. Script code is reached through the runner given at construction. The
 * lists keep raw coroutine handles, so whatever drops a routine for good must also destroy its
 * handle.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "platform/Script.h"
#include "platform/ScriptType.h"

namespace dh {

Scheduler::~Scheduler() { clear(); }

void Scheduler::invoke(Script& target, const std::string& op, float delay, float now) {
  calls_.push_back({&target, op, (running_ ? running_->due : now) + delay, seq_++});
}

RoutineId Scheduler::start(Script& owner, Routine routine, float now) {
  // release() hands the coroutine over to this entry; an empty routine gives id 0.
  Waiting w{nextId_++, &owner, routine.release(), now};
  if (!w.handle) return 0;
  if (!resume(w, now)) return w.id;  // finished before its first wait
  routines_.push_back(w);
  return w.id;
}

bool Scheduler::resume(Waiting& w, float now) {
  // The stored exception is rethrown inside the runner's callback, so that the runner catches it.
  run_(*w.owner, "routine", [&] {
    w.handle.resume();
    if (auto e = w.handle.promise().error) {
      w.handle.promise().error = nullptr;
      std::rethrow_exception(e);
    }
  });
  if (w.handle.done()) {
    w.handle.destroy();
    return false;
  }
  // Due at 1.0 with a wait of 0.5, noticed at 1.02: next due at 1.5, not 1.52.
  w.due += w.handle.promise().wait;
  return true;
}

void Scheduler::stop(RoutineId id) {
  for (auto it = routines_.begin(); it != routines_.end(); ++it) {
    if (it->id == id) {
      it->handle.destroy();
      routines_.erase(it);
      return;
    }
  }
}

void Scheduler::stopRoutinesOf(const std::function<bool(Script&)>& gone) {
  std::erase_if(routines_, [&](Waiting& w) {
    if (!gone(*w.owner)) return false;
    w.handle.destroy();
    return true;
  });
}

void Scheduler::runDue(float now) {
  std::vector<Call> due;
  // Due calls leave calls_ before any runs, since a running operation may invoke() and grow that
  // list.
  std::erase_if(calls_, [&](const Call& c) {
    if (c.due > now) return false;
    due.push_back(c);
    return true;
  });
  std::sort(due.begin(), due.end(),
            [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (const Call& c : due) {
    // A name the script type has no operation for is skipped silently.
    const auto* fn = c.target->scriptType().operation(c.op);
    running_ = &c;
    if (fn) run_(*c.target, c.op.c_str(), [&] { (*fn)(*c.target); });
    running_ = nullptr;
  }

  // Routines started or resumed here are not resumed again in this pass.
  std::vector<RoutineId> dueIds;
  // Ids, not iterators: a resumed routine may start or stop others and so change routines_.
  for (const auto& w : routines_)
    if (w.due <= now) dueIds.push_back(w.id);
  for (RoutineId id : dueIds) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const Waiting& w) { return w.id == id; });
    if (it == routines_.end()) continue;  // stopped by an earlier one
    Waiting w = *it;
    routines_.erase(it);
    if (resume(w, now)) routines_.push_back(w);
  }
}

void Scheduler::clear() {
  for (auto& w : routines_) w.handle.destroy();
  routines_.clear();
  calls_.clear();
}

}  // namespace dh
