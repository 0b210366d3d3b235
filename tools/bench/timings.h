// How long something took each time that it was done, in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace glamlet {

class Timings {
 public:
  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;

  void Add(Milliseconds took) {
    samples_.insert(std::ranges::upper_bound(samples_, took.count()), took.count());
  }
  template <class Work>
  void Time(Work work) {
    const auto start = Clock::now();
    work();
    Add(Clock::now() - start);
  }

  size_t count() const { return samples_.size(); }
  // These throw when nothing has been timed.
  double Percentile(double percent) const {
    return samples_.at(std::lround((samples_.size() - 1.0) * percent / 100));
  }
  double Median() const { return Percentile(50); }
  double Worst() const { return Percentile(100); }

 private:
  std::vector<double> samples_;  // Shortest first.
};

}  // namespace glamlet
