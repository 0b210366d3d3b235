/*
 * Bakes each ABC tune into an MP3 clip, one job to a tune. A job looks for its clip in the cache
 * and only on a miss compiles, plays, masters and encodes the tune. Music is mastered as a loop,
 * effects and voices to play once. The jobs for voices start last, since the rows of voices.csv
 * must first be joined to them.
 */
#include "bake/audio/sounds.h"

#include <algorithm>

#include "bake/audio/mastering.h"
#include "bake/audio/mp3_encoder.h"
#include "bake/audio/score.h"
#include "bake/audio/synthesizer.h"
#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/core/csv.h"
#include "bake/core/files.h"

namespace glamlet {
namespace {

struct Clip {
  std::filesystem::path file;
  bool loops;
  std::vector<CsvCell> further_names;

  std::string name() const { return file.stem(); }
};

std::string Render(const Clip& clip, const std::string& abc) {
  const Score score = Score::Compile(abc, clip.file);
  auto [recording, written_length] = Synthesize(score.midi);
  if (IsSilent(recording)) throw Error("the tune makes no sound");

  if (!clip.loops) return EncodeOneShot(MasterOneShot(std::move(recording), score.gain_db));
  // A tune of 479 ticks, at 480 to the beat, is rounded down to no whole beat by Synthesize and
  // leaves this 0.
  if (written_length == 0) throw Error("a loop must last at least one beat");
  return EncodeLoop(MasterLoop(std::move(recording), written_length, score.gain_db));
}

void AddClip(Bake& bake, const Clip& clip) {
  const std::string abc = ReadSource(clip.file);
  CacheKey key{"bake/audio", "engine/audio"};
  // The text includes any gain line, so a new gain makes a new key. The file's name is left out,
  // so renaming a tune redoes no work.
  key.Add(abc).Add(clip.loops ? "loop" : "once");
  const std::string mp3 = bake.cache().Get(key, [&] { return Render(clip, abc); });

  bake.Add(clip.file, {SoundPath(clip.name()), AssetKind::kAudioClip, mp3});
  for (const CsvCell& name : clip.further_names) {
    // The place is the row's cell, so a name that is already taken is refused at the table and not
    // at the tune.
    bake.Add(name.place, {SoundPath(name.text), AssetKind::kAudioClip, mp3});
  }
}

std::vector<Clip> FindClips(const std::filesystem::path& folder, bool loops) {
  std::vector<Clip> clips;
  for (const std::filesystem::path& file : FilesBelow(folder, ".abc")) {
    clips.push_back({file, loops});
  }
  return clips;
}

void ReadFurtherNames(Bake& bake, const std::filesystem::path& file, std::vector<Clip>& voices) {
  for (const CsvRow& row : ReadCsv(bake, file, {"name", "chirp"})) {
    const CsvCell& name = row[0];
    const CsvCell& chirp = row[1];
    const auto voice = std::ranges::find(voices, chirp.text, &Clip::name);
    if (name.text.empty()) {
      bake.Refuse(name.place, "the clip has no name");
    } else if (voice == voices.end()) {
      bake.Refuse(chirp.place, fmt::format("there is no voices/{}.abc", chirp.text));
    } else {
      voice->further_names.push_back(name);
    }
  }
}

void StartJobs(Bake& bake, const std::vector<Clip>& clips) {
  // Each job gets a copy of its clip, because the list may be gone before the job runs. This is
  // also why further names must be filled in beforehand.
  for (const Clip& clip : clips) bake.StartJob(clip.file, [&bake, clip] { AddClip(bake, clip); });
}

}  // namespace

void BakeSounds(Bake& bake) {
  const std::filesystem::path folder = bake.content() / "audio";
  StartJobs(bake, FindClips(folder / "music", true));
  StartJobs(bake, FindClips(folder / "effects", false));

  std::vector<Clip> voices = FindClips(folder / "voices", false);
  const std::filesystem::path names = folder / "voices.csv";
  if (std::filesystem::exists(names)) {
    // If the table cannot be read, that is refused and the voices are still baked under their own
    // names.
    bake.Try(names, [&] { ReadFurtherNames(bake, names, voices); });
  }
  StartJobs(bake, voices);
}

}  // namespace glamlet
