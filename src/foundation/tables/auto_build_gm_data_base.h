// The build's switch for the debug button in the settings.
#pragma once

namespace glamlet {

struct AutoBuildGMDataBase {
  // From the built-in resource of this name. Without one the switch is off.
  static AutoBuildGMDataBase Load();

  bool isGM = false;
};

}  // namespace glamlet
