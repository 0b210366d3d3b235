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

BakeReport RunBake(const BakeFolders& folders, const std::vector<BakeStage>& stages) {
  Bake bake(folders.content, folders.cache);
  for (const BakeStage& stage : stages) {
    for (const auto& step : stage) bake.Try(folders.content, [&] { step(bake); });
    bake.WaitForJobs();
  }
  CheckLinks(bake);

  BakeReport report{bake.Refusals(), static_cast<int>(bake.assets().size()), bake.cache().misses()};
  if (report.refusals.empty()) {
    report.bundles_written = WriteBundles(PackBundles(bake), folders.game);
  }
  return report;
}

}  // namespace glamlet
