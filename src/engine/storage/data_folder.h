// Where this player's files lie. Only one running copy of the game may have a data folder.
#pragma once

#include <filesystem>

namespace glamlet {

class DataFolder {
 public:
  // Both make the folder and lock it until the process ends. They throw, with a message for the
  // player, when it cannot be made or another copy of the game has it.
  //
  // The folder `app_name` in the user's data home. Shared storage is the user's home.
  static void OpenForUser(const std::string& app_name);
  // `folder`, which then holds the shared storage too.
  static void Open(const std::filesystem::path& folder);

  // These throw until a folder is open, so that no test can stray into a real player's files.
  static const std::filesystem::path& path();
  // The root of what other apps see too, such as the folder of pictures.
  static const std::filesystem::path& shared_root();
  static bool writable();
};

}  // namespace glamlet
