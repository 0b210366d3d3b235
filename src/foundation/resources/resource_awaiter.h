// A handle on a background load, which a routine can co_await. All its copies are the same handle.
#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "foundation/resources/i_resource.h"

namespace glamlet::ResourceFramework {

class ResourceAwaiter {
 public:
  ResourceAwaiter() : state_(std::make_shared<State>()) {}

  bool IsCompleted() const { return state_->completed; }
  ResourceAwaiter GetAwaiter() const { return *this; }
  IResourcePtr GetResult() const { return state_->result.lock(); }
  // Runs `continuation` at once if the load is over.
  template <class T, class Continuation>
  void OnCompleted(T* owner, Continuation continuation) const {
    if (IsCompleted()) return Bind(owner, std::move(continuation))();
    state_->m_Continuation.Connect(owner, std::move(continuation));
  }
  void SetResult(const IResourcePtr& result) const {
    const std::shared_ptr<State> state = state_;  // A continuation may drop this handle.
    state->completed = true;
    state->result = result;
    state->m_Continuation.Emit();
    state->m_Continuation.Clear();
  }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(auto routine) const {
    const auto completed = [state = state_] { return state->completed; };
    Until(completed).await_suspend(routine);
  }
  IResourcePtr await_resume() const { return GetResult(); }

 private:
  struct State {
    bool completed = false;
    std::weak_ptr<IResource> result;  // Weak, because the resource holds its awaiter.
    Signal<> m_Continuation;
  };

  std::shared_ptr<State> state_;
};

}  // namespace glamlet::ResourceFramework
