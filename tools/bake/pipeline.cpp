#include "bake/pipeline.h"

#include "bake/audio/sounds.h"
#include "bake/bundles/bundles.h"
#include "bake/core/bake.h"
#include "bake/pictures/pictures.h"
#include "bake/rig/skeletons.h"
#include "bake/settings/settings.h"
#include "bake/tables/tables.h"
#include "bake/templates/templates.h"
#include "bake/texts/texts.h"

namespace glamlet {

std::vector<BakeStage> AllStages() {
  return {
      {
          BakeSkeletons,
          BakePictures,
          BakeSounds,
          BakeTexts,
          BakeFonts,
          BakeSettings,
      },
      {BakeTemplates, BakeTables},
  };
}

namespace {

void RunStages(Bake& bake, const BakeFolders& folders, const std::vector<BakeStage>& stages) {
  for (const BakeStage& stage : stages) {
    for (const auto& step : stage) bake.Try(folders.content, [&] { step(bake); });
    bake.WaitForJobs();
  }
  CheckLinks(bake);
}

}  // namespace

BakeReport RunBake(const BakeFolders& folders, const std::vector<BakeStage>& stages) {
  Bake bake(folders.content, folders.cache);
  // A table with wrong headings has no rows to offer. Each reference to one, from the other
  // tables, the rig and the pictures that it draws, or the templates that show those, would be
  // refused as well and bury the cause; so wrong headings are reported alone.
  if (CheckTableHeadings(bake)) RunStages(bake, folders, stages);

  BakeReport report{bake.Refusals(), static_cast<int>(bake.assets().size()), bake.cache().misses()};
  if (report.refusals.empty()) {
    report.bundles_written = WriteBundles(PackBundles(bake), folders.game);
  }
  return report;
}

}  // namespace glamlet
