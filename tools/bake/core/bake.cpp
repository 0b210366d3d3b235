/*
 * Gathers what the parallel jobs of a bake produce, with one mutex guarding all the shared tables.
 * Jobs run through Try, which turns what they throw into refusals, so one bad source does not stop
 * the rest. Results that are kept between bakes pass through a byte form, which Serialise writes
 * and ReadAsset reads. Refusals lie in an ordered set, so they are listed by place and not by when
 * a job found them.
 */
#include "bake/core/bake.h"

#include "bake/core/asset_paths.h"
#include "engine/assets/byte_stream.h"

namespace glamlet {
namespace {

void WriteStrings(ByteWriter& writer, const std::vector<std::string>& strings) {
  writer.Write<uint32_t>(strings.size());
  for (const std::string& text : strings) writer.WriteString(text);
}

std::vector<std::string> ReadStrings(ByteReader& reader) {
  std::vector<std::string> strings(reader.Read<uint32_t>());
  for (std::string& text : strings) text = reader.ReadString();
  return strings;
}

// The number of assets is not stored: AddCached reads until no bytes are left. A field added to
// BakedAsset must be added here and in ReadAsset, at the same position.
std::string Serialise(const std::vector<BakedAsset>& assets) {
  ByteWriter writer;
  for (const BakedAsset& asset : assets) {
    writer.WriteString(asset.name);
    writer.Write(asset.kind);
    writer.WriteString(asset.bytes);
    WriteStrings(writer, asset.links);
    writer.Write(asset.built_in);
    WriteStrings(writer, asset.annexes);
  }
  return writer.bytes();
}

BakedAsset ReadAsset(ByteReader& reader) {
  // Braces make the reads run from left to right, which parentheses would not promise. Their order
  // has to match both Serialise and the fields of BakedAsset.
  return {reader.ReadString(), reader.Read<AssetKind>(), reader.ReadString(),
          ReadStrings(reader), reader.Read<bool>(),      ReadStrings(reader)};
}

}  // namespace

bool Bake::Try(const Place& source, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const ContentError& error) {
    // This error knows its own place, such as a single cell, which tells the author more than
    // `source` does.
    Refuse(error.place(), error.what());
  } catch (const std::exception& error) {
    Refuse(source, error.what());
  }
  return false;
}

void Bake::StartJob(Place source, std::function<void()> work) {
  jobs_.Start([this, source = std::move(source), work = std::move(work)] { Try(source, work); });
}

void Bake::Add(const Place& source, BakedAsset asset) {
  const std::lock_guard lock(mutex_);
  // If the name is taken, emplace changes nothing and `first` leads to the source that was there
  // before.
  const auto [first, is_new] = sources_.emplace(asset.name, source);
  if (is_new) {
    assets_.emplace(first->first, std::move(asset));
    return;
  }
  // Whichever job came first, the message is the same.
  const auto [earlier, later] = std::minmax(first->second, source);
  // Written to the set directly, because Refuse would lock the mutex that this thread already
  // holds.
  refusals_.emplace(later, fmt::format("'{}' is also made by {}", asset.name, earlier.ToString()));
}

void Bake::AddCached(Place source, CacheKey key, std::function<std::vector<BakedAsset>()> make) {
  StartJob(source, [this, source, key = std::move(key), make = std::move(make)]() mutable {
    // The stored form is defined here, so this code is an input too.
    key.Add(CodeHash("bake/core"));
    // When `make` throws, nothing is stored, and the next bake tries again.
    const std::string stored = cache_.Get(key, [&] { return Serialise(make()); });
    for (ByteReader reader(stored); !reader.rest().empty();) Add(source, ReadAsset(reader));
  });
}

const BakedAsset* Bake::Find(const std::string& name) const {
  const std::lock_guard lock(mutex_);
  const auto found = assets_.find(name);
  // The pointer stays good after the lock is released, since a std::map does not move its elements
  // when others are added.
  return found == assets_.end() ? nullptr : &found->second;
}

void Bake::NamePicture(std::string name, std::string path) {
  const std::lock_guard lock(mutex_);
  // The first path given for a name stays; a later one is ignored.
  picture_paths_.emplace(std::move(name), std::move(path));
}

std::string Bake::PathOfPicture(const std::string& name) const {
  const std::lock_guard lock(mutex_);
  const auto found = picture_paths_.find(name);
  // A picture that was not named is taken to be a PNG at its usual path, so NamePicture must come
  // before anyone asks.
  return found == picture_paths_.end() ? PicturePath(name) : found->second;
}

void Bake::Declare(NameKind kind, std::string name) {
  const std::lock_guard lock(mutex_);
  names_.emplace(kind, std::move(name));
}

bool Bake::IsDeclared(NameKind kind, const std::string& name) const {
  const std::lock_guard lock(mutex_);
  return names_.contains({kind, name});
}

void Bake::Refuse(const Place& place, std::string reason) {
  const std::lock_guard lock(mutex_);
  refusals_.emplace(place, std::move(reason));
}

std::vector<std::string> Bake::Refusals() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const auto& [place, reason] : refusals_) lines.push_back(place.ToString() + ": " + reason);
  return lines;
}

}  // namespace glamlet
