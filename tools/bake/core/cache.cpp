/*
 * Stores each result in a file named after its key, behind a checksum. A file that is missing, cut
 * short or damaged counts as a miss, and Get then makes the result again and replaces the file.
 */
#include "bake/core/cache.h"

#include <array>
#include <optional>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "bake/core/files.h"
#include "engine/assets/byte_stream.h"
#include "engine/core/error.h"

namespace glamlet {
namespace {

std::optional<std::string> ReadIntact(const std::filesystem::path& file) try {
  const std::string stored = ReadSource(file);
  ByteReader reader(stored);
  const auto checksum = reader.Read<uint32_t>();
  if (checksum != Crc32(reader.rest())) return std::nullopt;
  return std::string(reader.rest());
} catch (const Error&) {
  return std::nullopt;
}

}  // namespace

CacheKey::CacheKey(std::initializer_list<std::string_view> code) {
  for (const std::string_view folder : code) {
    if (CodeHash(folder).empty()) throw Error("there is no code folder '{}'", folder);
    Add(CodeHash(folder));
  }
}

CacheKey& CacheKey::Add(std::string_view input) {
  // The digest so far is hashed together with the new input, so both the order of inputs and the
  // borders between them count: "ab" then "c" differs from "a" then "bc".
  hex_ += input;
  std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const uint8_t*>(hex_.data()), hex_.size(), digest.data());
  hex_ = fmt::format("{:02x}", fmt::join(digest, ""));
  return *this;
}

std::string Cache::Get(const CacheKey& key, const std::function<std::string()>& make) {
  const std::filesystem::path file = folder_ / key.hex();
  if (auto kept = ReadIntact(file)) return std::move(*kept);

  ++misses_;
  // Runs without a lock, so two threads that miss the same key both do the work.
  std::string result = make();
  ByteWriter stored;
  stored.Write(Crc32(result));
  stored.Append(result);
  WriteWhole(file, stored.bytes());
  return result;
}

}  // namespace glamlet
