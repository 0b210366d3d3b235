// Whole files in and out. Each throws an error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glamlet {

std::string ReadSource(const std::filesystem::path& file);

// Makes the folder if need be. Whoever reads the file meanwhile, even another bake, sees all of
// the old bytes or all of the new.
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

// The files at any depth below `folder`, sorted; none when it is missing. An empty `extension`
// (such as ".svg") takes them all.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension = {});

}  // namespace glamlet
