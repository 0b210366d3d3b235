// The bundle format: a header, an index of the entries, the entries' own bytes that are small (a
// picture's size and slices, say), then the other entries' bytes and all annexes (a picture's
// pixels). The index, every entry and each of its annexes carry a checksum. The index and the small
// bytes are read on opening, in one piece, so that loading a picture reads nothing until it is
// drawn; any thread may read the rest.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"
#include "engine/core/owned.h"

namespace glamlet {

class BundleFile {
 public:
  struct Content {
    std::string_view name;
    AssetKind kind;
    std::string_view bytes;
    std::span<const std::string> annexes = {};
  };
  struct Extent {
    uint64_t position;
    uint32_t size;
    uint32_t checksum;
  };
  struct Entry {
    AssetKind kind;
    Extent bytes;
    std::vector<Extent> annexes;
  };
  using Index = std::map<std::string, Entry, std::less<>>;

  // The bytes of a bundle that holds `contents`.
  static std::string Pack(std::span<const Content> contents);

  // The bundle starts `offset` bytes into the file. This and Read throw an error that names the
  // file when it is missing, cut short or damaged.
  BundleFile(std::filesystem::path path, uint64_t offset);
  std::string Read(const Extent& extent) const;

  const std::filesystem::path& path() const { return path_; }
  const Index& index() const { return index_; }

 private:
  void ReadIndex(uint64_t offset);
  std::string ReadAt(uint64_t position, size_t count) const;
  // Null when `extent` is not among the small bytes.
  std::optional<std::string_view> ReadAhead(const Extent& extent) const;
  [[noreturn]] void Fail(std::string_view reason) const;

  std::filesystem::path path_;
  Owned<std::FILE, std::fclose> file_;
  uint64_t file_size_ = 0;
  Index index_;
  uint64_t small_position_ = 0;
  std::string small_bytes_;
};

}  // namespace glamlet
