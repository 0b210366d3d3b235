#include "engine/render/bitmap.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <stb_image.h>
#include <zlib.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A chunk's length, its type and its checksum.
constexpr size_t kFieldBytes = 4;
constexpr char kPngBitDepth = 8;
// The colour types.
constexpr char kPngGrey = 0;
constexpr char kPngRgb = 2;
constexpr char kPngRgba = 6;
constexpr size_t kDeflateStep = 64 << 10;

void PutBigEndian(char* at, uint32_t value) {
  for (size_t byte = 0; byte < kFieldBytes; ++byte) {
    at[byte] = static_cast<char>(value >> (CHAR_BIT * (kFieldBytes - 1 - byte)));
  }
}

// Begins a chunk with room for its length, which FinishChunk fills in, and its type.
size_t StartChunk(std::string& file, const char* type) {
  const size_t start = file.size();
  file.append(kFieldBytes, '\0');
  file.append(type, kFieldBytes);
  return start;
}

// Fills in the length of the chunk's data, and ends it with the checksum of its type and data.
void FinishChunk(std::string& file, size_t start) {
  const auto data_bytes = static_cast<uint32_t>(file.size() - start - 2 * kFieldBytes);
  PutBigEndian(file.data() + start, data_bytes);
  const auto* checked = reinterpret_cast<const Bytef*>(file.data() + start + kFieldBytes);
  char checksum[kFieldBytes];
  PutBigEndian(checksum, crc32(0, checked, data_bytes + kFieldBytes));
  file.append(checksum, kFieldBytes);
}

void AppendChunk(std::string& file, const char* type, std::string_view data) {
  const size_t start = StartChunk(file, type);
  file.append(data);
  FinishChunk(file, start);
}

// The five ways of predicting a byte from its neighbours to the left and above.
enum PngFilter { kNone, kSub, kUp, kAverage, kPaeth };

int Paeth(int left, int up, int up_left) {
  const int estimate = left + up - up_left;
  const int to_left = std::abs(estimate - left);
  const int to_up = std::abs(estimate - up);
  const int to_up_left = std::abs(estimate - up_left);
  if (to_left <= to_up && to_left <= to_up_left) return left;
  return to_up <= to_up_left ? up : up_left;
}

// A row and the one above it, which for the first row is zeros.
struct Rows {
  const uint8_t* row;
  const uint8_t* previous;
  size_t bytes;
  size_t pixel_bytes;
};

// Fills `filtered` with the filter's type and the row as it leaves it, and answers what that costs:
// the sum of the bytes read as signed, the usual guess at what deflates best.
int Filter(PngFilter filter, const Rows& rows, std::vector<uint8_t>& filtered) {
  const auto apply = [&](auto predict) {
    filtered[0] = static_cast<uint8_t>(filter);
    int cost = 0;
    for (size_t i = 0; i < rows.bytes; ++i) {
      const bool first = i < rows.pixel_bytes;
      const int left = first ? 0 : rows.row[i - rows.pixel_bytes];
      const int up_left = first ? 0 : rows.previous[i - rows.pixel_bytes];
      const auto byte =
          static_cast<uint8_t>(rows.row[i] - predict(left, rows.previous[i], up_left));
      filtered[i + 1] = byte;
      cost += std::abs(static_cast<int8_t>(byte));
    }
    return cost;
  };
  switch (filter) {
    case kSub:
      return apply([](int left, int, int) { return left; });
    case kUp:
      return apply([](int, int up, int) { return up; });
    case kAverage:
      return apply([](int left, int up, int) { return (left + up) / 2; });
    case kPaeth:
      return apply(Paeth);
    default:
      return apply([](int, int, int) { return 0; });
  }
}

// Each row is filtered and deflated as it comes, so the picture is never held twice.
class ImageData {
 public:
  explicit ImageData(std::string& file) : file_(file) {
    if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK) {
      throw Error("Cannot start compressing a picture");
    }
  }
  ~ImageData() { deflateEnd(&stream_); }

  // With Z_FINISH for the last.
  void Add(const std::vector<uint8_t>& bytes, int flush) {
    stream_.next_in = const_cast<Bytef*>(bytes.data());
    stream_.avail_in = static_cast<uInt>(bytes.size());
    do {
      const size_t end = file_.size();
      file_.resize(end + kDeflateStep);
      stream_.next_out = reinterpret_cast<Bytef*>(file_.data() + end);
      stream_.avail_out = kDeflateStep;
      if (deflate(&stream_, flush) == Z_STREAM_ERROR) throw Error("Cannot compress a picture");
      file_.resize(file_.size() - stream_.avail_out);
    } while (stream_.avail_out == 0);
  }

 private:
  std::string& file_;
  z_stream stream_{};
};

void AppendImageData(std::string& file, const Bitmap& bitmap) {
  const size_t start = StartChunk(file, "IDAT");
  ImageData data(file);
  const size_t row_bytes = bitmap.row_bytes();
  const std::vector<uint8_t> zeros(row_bytes);
  std::vector<uint8_t> best(row_bytes + 1), trial(row_bytes + 1);
  for (int y = 0; y < bitmap.size.y; ++y) {
    const Rows rows{bitmap.pixel(0, y), y > 0 ? bitmap.pixel(0, y - 1) : zeros.data(), row_bytes,
                    static_cast<size_t>(bitmap.format)};
    int least = Filter(kNone, rows, best);
    for (const PngFilter filter : {kSub, kUp, kAverage, kPaeth}) {
      const int cost = Filter(filter, rows, trial);
      if (cost >= least) continue;
      least = cost;
      std::swap(best, trial);
    }
    data.Add(best, y + 1 < bitmap.size.y ? Z_NO_FLUSH : Z_FINISH);
  }
  FinishChunk(file, start);
}

}  // namespace

std::optional<Bitmap> Bitmap::DecodePhoto(std::string_view file) {
  // The library reads many more formats, and those readers are not fit for files from outside.
  if (!file.starts_with("\x89PNG") && !file.starts_with("\xff\xd8\xff")) return std::nullopt;

  PixelSize size;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                            static_cast<int>(file.size()), &size.x, &size.y, nullptr, kRgb),
      &stbi_image_free);
  if (!pixels) return std::nullopt;

  Bitmap bitmap(size, kRgb);
  std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.bytes.begin());
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  if (size.x <= 0 || size.y <= 0) {
    throw Error("Cannot encode a picture of {}x{} pixels", size.x, size.y);
  }
  std::string file(std::begin(kPngSignature), std::end(kPngSignature));
  std::string header(2 * kFieldBytes, '\0');
  PutBigEndian(header.data(), size.x);
  PutBigEndian(header.data() + kFieldBytes, size.y);
  header += kPngBitDepth;
  header += format == kRgba ? kPngRgba : format == kRgb ? kPngRgb : kPngGrey;
  header.append(3, '\0');  // The compression, filtering and interlacing: number 0 of each.
  AppendChunk(file, "IHDR", header);
  AppendImageData(file, *this);
  AppendChunk(file, "IEND", "");
  return file;
}

}  // namespace glamlet
