// The words of one command, taken from left to right. Each getter throws when its word is missing
// or has the wrong form.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/geometry.h"

namespace glamlet {

class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) {}

  bool empty() const;
  // `what` names the argument in the error.
  std::string Word(std::string_view what);
  double Seconds();
  // X and Y as the script gives them.
  Vec2 Point();
  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& choice : choices) names.append(names.empty() ? "" : "|").append(choice.first);
    const std::string word = Word(names);
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
    }
    throw Error("expected {}, not '{}'", names, word);
  }
  // All that follows the one space after the last word taken, exactly as it is written.
  std::string_view Rest();
  // Throws when words are left over.
  void End() const;

 private:
  double Number(std::string_view what);

  std::string_view rest_;
};

}  // namespace glamlet
