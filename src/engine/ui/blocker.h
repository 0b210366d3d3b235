// Keeps touches within its object's rectangle from whatever lies below.
//
//   blocker:                 no settings
#pragma once

#include "engine/ui/touch_target.h"

namespace glamlet {

class Blocker : public Copyable<Blocker, TouchTarget> {};

}  // namespace glamlet
