/*
 * Holds the checksum and the string form that ByteReader and ByteWriter share. Reads go through
 * Take, which checks what is left before it moves on. ReadString undoes WriteString, so the two
 * must change together.
 */
#include "engine/assets/byte_stream.h"

#include <zlib.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

constexpr int kGroupBits = 7;
constexpr uint8_t kMoreFollows = 1 << kGroupBits;
constexpr int kMostLengthBits = 35;

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string ByteReader::ReadString() {
  size_t length = 0;
  for (int shift = 0; shift < kMostLengthBits; shift += kGroupBits) {
    const auto group = Read<uint8_t>();
    length |= static_cast<size_t>(group & ~kMoreFollows) << shift;
    if (!(group & kMoreFollows)) return std::string(Take(length));
  }
  throw Error("a string's length never ends");
}

// The result points into the reader's source bytes and is valid only as long as they are.
std::string_view ByteReader::Take(size_t count) {
  if (count > rest_.size()) throw Error("the data ends too early");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

void ByteWriter::WriteString(std::string_view text) {
  size_t length = text.size();
  // A length of 300 becomes 172 (its low seven bits, 44, plus the flag 128) and then 2; ReadString
  // adds 44 and 2 << 7.
  for (; length >= kMoreFollows; length >>= kGroupBits) Write<uint8_t>(length | kMoreFollows);
  Write<uint8_t>(length);
  Append(text);
}

}  // namespace glamlet
