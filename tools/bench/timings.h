// How long something took each time that it was done, in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace glamlet {

class Timings {
 public:
  template <class Work>
  void Time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const Milliseconds took = std::chrono::steady_clock::now() - start;
    samples_.insert(std::ranges::upper_bound(samples_, took.count()), took.count());
  }

  // Both throw when nothing has been timed.
  double Percentile(double percent) const {
    return samples_.at(std::lround((samples_.size() - 1.0) * percent / 100));
  }
  double Median() const { return Percentile(50); }

 private:
  using Milliseconds = std::chrono::duration<double, std::milli>;

  std::vector<double> samples_;  // Shortest first.
};

}  // namespace glamlet
