// The panels that no screen opens, which `open` shows with sample arguments.
#pragma once

#include <string_view>

namespace glamlet {

// Throws when there is no sample of that name.
void OpenSamplePanel(std::string_view name);

}  // namespace glamlet
