/*
 * Keeps the throw out of the Ref template, so its header needs no error formatting.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace glamlet {

void ThrowDeadRef(const std::type_info& type) {
  throw Error("Used a {} that is empty or whose target was destroyed", TypeName(type));
}

}  // namespace glamlet
