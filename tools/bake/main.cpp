// bake: turns the text sources in content/ into the bundles that the game ships with.

#include <chrono>
#include <cstdlib>

#include <fmt/core.h>

#include "bake/bundles/bundles.h"
#include "bake/core/files.h"
#include "bake/pipeline.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

// Differs whenever one of the files was added, removed or written.
std::string Fingerprint(const std::vector<fs::path>& files) {
  std::string lines;
  for (const fs::path& file : files) {
    lines += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                         fs::last_write_time(file).time_since_epoch().count());
  }
  return lines;
}

int BakeIfChanged(const BakeFolders& folders) {
  if (!fs::is_directory(folders.content)) {
    throw std::runtime_error("there is no folder " + folders.content.string());
  }
  const auto start = std::chrono::steady_clock::now();
  const fs::path stamp = folders.game / "bake.stamp";
  // Taken first, so that a file saved during this bake brings on another.
  const std::string inputs =
      Fingerprint({"/proc/self/exe"}) + Fingerprint(FilesBelow(folders.content));
  const auto state = [&] { return inputs + Fingerprint(FilesBelow(folders.game / kBundleFolder)); };
  if (fs::exists(stamp) && ReadSource(stamp) == state()) return EXIT_SUCCESS;

  const BakeReport report = RunBake(folders, AllStages());
  for (const std::string& refusal : report.refusals) fmt::print(stderr, "{}\n", refusal);
  if (!report.refusals.empty()) {
    fmt::print(stderr, "bake: {} to mend; the bundles are unchanged\n", report.refusals.size());
    return EXIT_FAILURE;
  }
  WriteWhole(stamp, state());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  fmt::print("bake: {} assets, {} jobs redone, {} bundles written in {:.1f} s\n", report.assets,
             report.jobs_redone, report.bundles_written, took.count());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace glamlet

int main(int argc, char** argv) try {
  if (argc != 4) {
    fmt::print(stderr, "Usage: bake CONTENT_FOLDER CACHE_FOLDER GAME_FOLDER\n");
    return EXIT_FAILURE;
  }
  return glamlet::BakeIfChanged({argv[1], argv[2], argv[3]});
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: {}\n", error.what());
  return EXIT_FAILURE;
}
