/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>

#include "engine/core/error.h"

namespace glamlet {

TempFolder::TempFolder() {
  // mkdtemp writes over the six X's in place, so it needs a writable copy.
  std::string name = std::filesystem::temp_directory_path() / "glamlet-test-XXXXXX";
  if (!mkdtemp(name.data())) throw Error("Cannot make the folder {}", name);
  path_ = name;
}

TempFolder::~TempFolder() {
  // With an error_code a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace glamlet
