#pragma once
// Timed routines: a member function written as a C++20 coroutine that waits in game time.
//
//   Routine ShowText(std::string text) {
//     for (...) { ...; co_await waitSeconds(delay); }
//   }
//   typingRoutine = startRoutine(ShowText(text));
//
// The engine resumes a waiting routine on the first frame its wait is over (after the frame's
// updates). A routine stops when it returns, when it is stopped, or when its object is hidden.
#include <coroutine>
#include <exception>
#include <utility>

namespace dh {

class Routine {
 public:
  struct promise_type {
    float wait = 0;  // seconds of game time asked by the last co_await
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(h_, {}); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_{};
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = seconds; }
  void await_resume() const noexcept {}
};
inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }

// Identifies a started routine; 0 is none.
using RoutineId = unsigned long;

}  // namespace dh
