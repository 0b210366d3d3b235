/*
 * Keeps two things for the whole process: the folder of the shipped files, taken from the running
 * executable's path on first use, and the first damage noted, which a mutex guards.
 */
#include "engine/assets/shipped_files.h"

#include <mutex>

namespace glamlet {
namespace {

std::mutex damage_mutex;
std::optional<std::string> first_damage;

// Gives a reference so that SetFolder can assign through it.
std::filesystem::path& ChosenFolder() {
  static std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

}  // namespace

std::filesystem::path ShippedFiles::Folder() { return ChosenFolder(); }

void ShippedFiles::SetFolder(std::filesystem::path folder) { ChosenFolder() = std::move(folder); }

std::optional<std::string> ShippedFiles::damage() {
  const std::lock_guard lock(damage_mutex);
  return first_damage;
}

void ShippedFiles::NoteDamage(const std::string& reason) {
  const std::lock_guard lock(damage_mutex);
  if (!first_damage) first_damage = reason;
}

}  // namespace glamlet
