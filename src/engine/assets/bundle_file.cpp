#include "engine/assets/bundle_file.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/byte_stream.h"
#include "engine/assets/shipped_files.h"
#include "engine/core/error.h"

namespace glamlet {
namespace {

// The last character is the version of the format.
constexpr std::array kSignature{'G', 'L', 'A', 'M', 'P', 'A', 'K', '2'};

struct Header {
  std::array<char, kSignature.size()> signature;
  uint32_t index_size;
  uint32_t index_checksum;
};

std::string SystemReason() { return std::generic_category().message(errno); }

}  // namespace

std::string BundleFile::Pack(std::span<const Content> contents) {
  ByteWriter index;
  std::vector<std::string_view> extents;
  const auto add = [&](std::string_view bytes) {
    index.Write<uint32_t>(bytes.size());
    index.Write(Crc32(bytes));
    extents.push_back(bytes);
  };
  for (const Content& content : contents) {
    index.WriteString(content.name);
    index.Write(content.kind);
    add(content.bytes);
    index.Write<uint8_t>(content.annexes.size());
    for (const std::string& annex : content.annexes) add(annex);
  }
  ByteWriter bundle;
  bundle.Write(
      Header{kSignature, static_cast<uint32_t>(index.bytes().size()), Crc32(index.bytes())});
  bundle.Append(index.bytes());
  for (const std::string_view bytes : extents) bundle.Append(bytes);
  return bundle.bytes();
}

BundleFile::BundleFile(std::filesystem::path path, uint64_t offset)
    : path_(std::move(path)), file_(std::fopen(path_.c_str(), "rbe")) {
  struct stat status;
  if (!file_ || fstat(fileno(file_.get()), &status) != 0) Fail(SystemReason());
  file_size_ = status.st_size;
  ReadIndex(offset);
}

std::string BundleFile::Read(const Extent& extent) const {
  std::string bytes = ReadAt(extent.position, extent.size);
  if (Crc32(bytes) != extent.checksum) Fail("it is damaged");
  return bytes;
}

void BundleFile::ReadIndex(uint64_t offset) {
  const auto header = ByteReader(ReadAt(offset, sizeof(Header))).Read<Header>();
  if (header.signature != kSignature) Fail("it is not a bundle of this version");

  uint64_t position = offset + sizeof header;
  const std::string index = Read({position, header.index_size, header.index_checksum});
  position += index.size();
  ByteReader reader(index);
  const auto next_extent = [&] {
    const Extent extent{position, reader.Read<uint32_t>(), reader.Read<uint32_t>()};
    position += extent.size;
    return extent;
  };
  while (!reader.rest().empty()) {
    Entry& entry = index_[reader.ReadString()];
    entry = {reader.Read<AssetKind>(), next_extent()};
    entry.annexes.resize(reader.Read<uint8_t>());
    for (Extent& annex : entry.annexes) annex = next_extent();
  }
  if (position > file_size_) Fail("it is cut short");
}

std::string BundleFile::ReadAt(uint64_t position, size_t count) const {
  if (position > file_size_ || count > file_size_ - position) Fail("it is cut short");
  std::string bytes(count, '\0');
  for (size_t done = 0; done < count;) {
    const ssize_t got = pread(fileno(file_.get()), &bytes[done], count - done, position + done);
    if (got == 0) Fail("it is cut short");
    if (got < 0 && errno != EINTR) Fail(SystemReason());
    if (got > 0) done += got;
  }
  return bytes;
}

void BundleFile::Fail(std::string_view reason) const {
  const Error error("Cannot read the bundle {}: {}", path_.string(), reason);
  ShippedFiles::NoteDamage(error.what());
  throw error;
}

}  // namespace glamlet
