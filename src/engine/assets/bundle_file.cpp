/*
 * Packs contents into the bytes of a bundle, and opens a bundle to read its extents back. The
 * index holds sizes and checksums but no positions: ReadIndex has Place work them out again, so
 * Place and Pack must agree on the order of the bytes. Once the constructor is done the members no
 * longer change, and Read takes small extents from memory and others from the file. Failures in
 * reading end in Fail, which notes the reason in ShippedFiles before it throws.
 */
#include "engine/assets/bundle_file.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/byte_stream.h"
#include "engine/assets/shipped_files.h"
#include "engine/core/error.h"

namespace glamlet {
namespace {

// The last character is the version of the format.
constexpr std::array kSignature{'G', 'L', 'A', 'M', 'P', 'A', 'K', '3'};

// An entry's own bytes up to this size are small, such as a picture's size and slices.
constexpr uint32_t kMostSmallBytes = 256;

// Pack and Place both sort by this test, so a different limit would misplace the extents of
// bundles already written.
bool IsSmall(size_t size) { return size <= kMostSmallBytes; }

// Copied to and from the file as it lies in memory, so the order and sizes of the fields are part
// of the format: 8 + 4 + 4 = 16 bytes.
struct Header {
  std::array<char, kSignature.size()> signature;
  uint32_t index_size;
  uint32_t index_checksum;
};

std::string SystemReason() { return std::generic_category().message(errno); }

using Entries = std::vector<std::pair<std::string, BundleFile::Entry>>;

// Places the extents from `start` on, in the order that Pack writes them, and gives the ends of the
// small bytes and of all.
std::pair<uint64_t, uint64_t> Place(Entries& entries, uint64_t start) {
  uint64_t position = start;
  const auto place = [&position](BundleFile::Extent& extent) {
    extent.position = position;
    position += extent.size;
  };
  // With a start of 100 and entries of 20, 1000 and 30 bytes, this pass puts the small ones at 100
  // and 120 and ends at 150; the next puts the large one at 150 and ends at 1150.
  for (auto& [name, entry] : entries) {
    if (IsSmall(entry.bytes.size)) place(entry.bytes);
  }
  const uint64_t small_end = position;
  for (auto& [name, entry] : entries) {
    if (!IsSmall(entry.bytes.size)) place(entry.bytes);
    // An annex goes here however small it is, since Pack adds annexes to `rest`.
    for (BundleFile::Extent& annex : entry.annexes) place(annex);
  }
  return {small_end, position};
}

}  // namespace

std::string BundleFile::Pack(std::span<const Content> contents) {
  ByteWriter index;
  std::vector<std::string_view> small, rest;
  const auto add = [&](std::string_view bytes, std::vector<std::string_view>& part) {
    index.Write<uint32_t>(bytes.size());
    index.Write(Crc32(bytes));
    part.push_back(bytes);
  };
  for (const Content& content : contents) {
    index.WriteString(content.name);
    index.Write(content.kind);
    add(content.bytes, IsSmall(content.bytes.size()) ? small : rest);
    index.Write<uint8_t>(content.annexes.size());
    for (const std::string& annex : content.annexes) add(annex, rest);
  }
  ByteWriter bundle;
  bundle.Write(
      Header{kSignature, static_cast<uint32_t>(index.bytes().size()), Crc32(index.bytes())});
  bundle.Append(index.bytes());
  for (const std::string_view bytes : small) bundle.Append(bytes);
  for (const std::string_view bytes : rest) bundle.Append(bytes);
  return bundle.bytes();
}

BundleFile::BundleFile(std::filesystem::path path, uint64_t offset)
    : path_(std::move(path)), file_(std::fopen(path_.c_str(), "rbe")) {
  struct stat status;
  if (!file_ || fstat(fileno(file_.get()), &status) != 0) Fail(SystemReason());
  // Must be set before ReadIndex, because ReadAt checks each request against it.
  file_size_ = status.st_size;
  ReadIndex(offset);
}

std::string BundleFile::Read(const Extent& extent) const {
  const std::optional<std::string_view> ahead = ReadAhead(extent);
  std::string bytes = ahead ? std::string(*ahead) : ReadAt(extent.position, extent.size);
  // Small bytes were read in one piece without a check, so they are checked here as well.
  if (Crc32(bytes) != extent.checksum) Fail("it is damaged");
  return bytes;
}

void BundleFile::ReadIndex(uint64_t offset) {
  const auto header = ByteReader(ReadAt(offset, sizeof(Header))).Read<Header>();
  if (header.signature != kSignature) Fail("it is not a bundle of this version");

  const uint64_t index_position = offset + sizeof header;
  // No small bytes are held yet, so this reads from the file, and the checksum is tested before
  // the index is parsed.
  const std::string index = Read({index_position, header.index_size, header.index_checksum});
  ByteReader reader(index);
  const auto next_extent = [&] {
    // Braces evaluate from left to right, so the size is read before the checksum, as Pack wrote
    // them. Place replaces the 0.
    return Extent{0, reader.Read<uint32_t>(), reader.Read<uint32_t>()};
  };
  Entries entries;
  while (!reader.rest().empty()) {
    auto& [name, entry] = entries.emplace_back(reader.ReadString(), Entry{});
    entry = {reader.Read<AssetKind>(), next_extent()};
    entry.annexes.resize(reader.Read<uint8_t>());
    for (Extent& annex : entry.annexes) annex = next_extent();
  }

  small_position_ = index_position + index.size();
  const auto [small_end, end] = Place(entries, small_position_);
  // The end covers the large entries and annexes too, so a shortened file fails on opening and not
  // at a later read.
  if (end > file_size_) Fail("it is cut short");

  small_bytes_ = ReadAt(small_position_, small_end - small_position_);
  // Place needed the stored order, which the map does not keep. If a name occurs twice, the later
  // entry wins.
  for (auto& [name, entry] : entries) index_[std::move(name)] = std::move(entry);
}

std::optional<std::string_view> BundleFile::ReadAhead(const Extent& extent) const {
  if (extent.position < small_position_) return std::nullopt;
  const uint64_t start = extent.position - small_position_;
  // Subtracting from the size avoids a sum that could overflow. With 150 small bytes and a start
  // of 120, a size of 30 is served from memory and 31 is not.
  if (start > small_bytes_.size() || extent.size > small_bytes_.size() - start) return std::nullopt;
  return std::string_view(small_bytes_).substr(start, extent.size);
}

std::string BundleFile::ReadAt(uint64_t position, size_t count) const {
  if (position > file_size_ || count > file_size_ - position) Fail("it is cut short");
  std::string bytes(count, '\0');
  for (size_t done = 0; done < count;) {
    // pread takes its position as an argument and leaves the file's shared offset alone, so
    // threads can read at once. It may give fewer bytes than asked or be interrupted, hence the
    // loop.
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
