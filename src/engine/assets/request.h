// A load that runs in the background. Its reading is done by another thread; what is left is done
// on the main thread when the result is first asked for.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/threads.h"

namespace glamlet {

template <class T>
class Request {
 public:
  // Runs `read` in the background; `finish` later turns what it returned into the result.
  template <class Read, class Finish>
  Request(Read read, Finish finish) {
    auto task = std::make_shared<std::packaged_task<decltype(read())()>>(std::move(read));
    const auto reading = task->get_future().share();
    is_read_ = [reading] {
      return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    finish_ = [reading, finish = std::move(finish)] { return finish(reading.get()); };
    Background::Run([task] { (*task)(); });
  }

  bool done() const { return is_read_(); }

  // Waits if the reading is not done. Throws what the same load in the foreground would throw.
  std::shared_ptr<T> Result() {
    if (!result_) result_ = finish_();
    return *result_;
  }

 private:
  std::function<bool()> is_read_;
  std::function<std::shared_ptr<T>()> finish_;
  std::optional<std::shared_ptr<T>> result_;
};

}  // namespace glamlet
