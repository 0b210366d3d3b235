// Owns something from a C library and frees it with that library's function.
#pragma once

#include <memory>

namespace glamlet {

template <auto kFree>
struct FreeWith {
  void operator()(auto* pointer) const { kFree(pointer); }
};

template <class T, auto kFree>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;

}  // namespace glamlet
