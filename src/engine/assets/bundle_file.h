// The bundle format: a header, an index of the entries, then the entries' bytes. The index,
// every entry and each of its annexes carry a checksum. Only the index is read on opening, and any
// thread may read the rest.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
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
  [[noreturn]] void Fail(std::string_view reason) const;

  std::filesystem::path path_;
  Owned<std::FILE, std::fclose> file_;
  uint64_t file_size_ = 0;
  Index index_;
};

}  // namespace glamlet
