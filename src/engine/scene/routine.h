// Timed routines: coroutines that a component starts and that end with it.
//
//   Routine Chest::Open() {
//     lid_->Play("open");
//     co_await Seconds(1);
//     PayOut();
//   }
//
// Write them as functions that take their arguments by value, never as capturing lambdas: a
// reference or a capture is gone by the time the routine resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace glamlet {

enum class FramePhase { kUpdate, kAfterTweens, kEndOfFrame };

// Where a started routine, with the routines that it awaits, has paused and what it waits for.
struct RoutineCursor {
  std::coroutine_handle<> paused_at;
  std::function<bool()> is_due;
  FramePhase phase = FramePhase::kUpdate;
};

// Something for a routine to co_await.
struct Wait {
  std::function<bool()> is_due;
  FramePhase phase = FramePhase::kUpdate;
  bool may_end_at_once = false;

  bool await_ready() const { return may_end_at_once && is_due(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    *routine.promise().cursor = {routine, is_due, phase};
  }
  void await_resume() const {}
};

Wait Seconds(double game_seconds);
Wait RealSeconds(double real_seconds);
Wait NextFrame();
// After everything has moved and been laid out, which is the moment to capture the screen.
Wait EndOfFrame();
// Does not pause at all when `condition` already holds.
Wait Until(std::function<bool()> condition);
// GCC 12 destroys a lambda's captures twice when the lambda is written inside a co_await. So
// capture handles and strings by reference, or put the lambda into a variable first.
template <class Lambda>
requires(!std::is_trivially_destructible_v<Lambda>) Wait Until(Lambda&& condition)
= delete;

namespace routine_detail {

template <class T>
struct Result {
  void return_value(T returned) { value = std::move(returned); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Result<void> {
  void return_void() {}
  void Take() {}
};

struct ReturnToCaller : std::suspend_always {
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
    return finished.promise().caller;
  }
};

}  // namespace routine_detail

// A routine with a result. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : routine_detail::Result<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    routine_detail::ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineCursor* cursor = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    handle_.promise().cursor = caller.promise().cursor;
    handle_.promise().caller = caller;
    return handle_;
  }
  T await_resume() {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    return handle_.promise().Take();
  }

 private:
  friend class Routines;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

using Routine = Task<void>;

}  // namespace glamlet
