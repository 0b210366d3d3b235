// Readable names of C++ types, for error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace glamlet {

// The name as it is written inside our namespace, such as "Ref<Button>".
std::string TypeName(const std::type_info& type);

}  // namespace glamlet
