/*
 * Demangles a type's name and drops our namespace from it, wherever it occurs.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <string_view>

#include <cxxabi.h>

#include "engine/core/owned.h"

namespace glamlet {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, so std::free must release the result.
  const Owned<char, std::free> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  std::string name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kNamespace = "glamlet::";
  // Nested arguments lose the prefix too: "glamlet::Ref<glamlet::Button>" becomes "Ref<Button>".
  for (size_t at; (at = name.find(kNamespace)) != std::string::npos;) {
    name.erase(at, kNamespace.size());
  }
  return name;
}

}  // namespace glamlet
