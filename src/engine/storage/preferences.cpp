/*
 * Writes the preferences out when they have changed, through one save file that is opened on first
 * use.
 */
#include "engine/storage/preferences.h"

#include <optional>
#include <utility>

#include "engine/scene/focus.h"
#include "engine/storage/data_folder.h"

namespace glamlet {

void Preferences::Flush() {
  if (changed_ && File().Write()) changed_ = false;
}

void Preferences::FlushInBackground() {
  // Lowered before the write starts, so that a Set made meanwhile raises it again and its value is
  // not forgotten.
  if (!std::exchange(changed_, false)) return;
  File().WriteInBackground([](bool written) {
    if (!written) changed_ = true;
  });
}

SaveFile& Preferences::File() {
  static std::optional<SaveFile> file;
  if (file) return *file;
  file.emplace((DataFolder::path() / "Preferences").concat(SaveFile::kExtension));
  Focus::changed().Connect(NoOwner(), [](bool focused) {
    if (!focused) FlushInBackground();
  });
  return *file;
}

}  // namespace glamlet
