#pragma once
// Scene references and fixed-length lists as scripts hold them.
//
// A missing reference or a list index past the end does not crash the game: it raises a Fault, which
// ends the current step of that script at that point (the steps before it stay done); the engine logs
// each distinct fault once and the next frame starts afresh.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace dh {

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void raiseMissingReference(const char* what);
[[noreturn]] void raiseIndexFault(std::size_t index, std::size_t length);

// A nullable handle to something the scene owns. Dereferencing an empty one raises a Fault.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : p_(p) {}  // NOLINT: implicit on purpose, scripts assign found instances
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!p_) raiseMissingReference(typeName());
    return *p_;
  }
  explicit operator bool() const { return p_ != nullptr; }
  T* get() const { return p_; }
  bool operator==(const Ref& o) const { return p_ == o.p_; }

 private:
  static const char* typeName();
  T* p_ = nullptr;
};

template <class T>
const char* Ref<T>::typeName() {
  return "missing reference";
}

// A fixed-length list whose length the scene sets. Indexing past the end raises a Fault.
template <class T>
class List {
  // deque<bool> hands out real bool references, unlike vector<bool>.
  using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

 public:
  List() = default;
  explicit List(std::size_t length) : items_(length) {}
  List(std::initializer_list<T> items) : items_(items) {}

  T& operator[](std::size_t i) {
    if (i >= items_.size()) raiseIndexFault(i, items_.size());
    return items_[i];
  }
  const T& operator[](std::size_t i) const {
    if (i >= items_.size()) raiseIndexFault(i, items_.size());
    return items_[i];
  }
  std::size_t size() const { return items_.size(); }
  int length() const { return static_cast<int>(items_.size()); }
  void resize(std::size_t n) { items_.resize(n); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  Storage items_;
};

}  // namespace dh
