/*
 * Writes an AVI file in one forward pass and then goes back to correct its headers. Open reserves
 * a partial file, the first AddFrame fixes the format and writes provisional headers, and each
 * frame is appended as a chunk. Close adds the index, rewrites the headers and moves the file over
 * the target. The rewrite works only because the header block has the same length both times,
 * which depends on nothing but streamCreated. CAviMovie carries the running size and frame offsets
 * between the calls, and its destructor removes a partial file that was not handed over.
 */
#include "export/AviWriter.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "io/ReplacementFile.h"

namespace {

constexpr std::uint32_t kHasIndex = 0x10;  // the main header's flag, and a key frame's
// Payload sizes without the 8 bytes of tag and length. MainHeader and StreamList must write
// exactly this many bytes, or the frame offsets and list sizes no longer match.
constexpr std::size_t kMainHeader = 56, kStreamHeader = 56, kFormat = 40;
constexpr std::size_t kIndexEntry = 16;

class CChunkBytes {
 public:
  void Tag(const char* fourCc) { m_bytes.insert(m_bytes.end(), fourCc, fourCc + 4); }
  void Word32(std::uint32_t value) {
    // Lowest byte first, as RIFF requires: 0x10 is stored as 10 00 00 00.
    for (int k = 0; k < 4; ++k) m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
  }
  void Word16(std::uint16_t value) {
    m_bytes.push_back(static_cast<std::uint8_t>(value));
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void Zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

 private:
  std::vector<std::uint8_t> m_bytes;
};

// Bytes from the start of the file to the first frame chunk: RIFF, the header list and the
// movie list's own header.
std::size_t HeaderSize(bool withStream) {
  // A list header takes 12 bytes and a chunk header 8. The stream part is thus 124 bytes, and the
  // whole block is 224 bytes with a stream or 100 without.
  const std::size_t streamList = withStream ? 12 + 8 + kStreamHeader + 8 + kFormat : 0;
  return 12 + 12 + 8 + kMainHeader + streamList + 12;
}

// The unsigned 64-bit constant keeps the product from overflowing an int. Period 1 and rate 10
// give 100000; a rate of 0, as before the first frame, gives 0 instead of a division by zero.
std::uint32_t MicrosecondsPerFrame(const CAviMovie& movie) {
  return movie.rate > 0 ? static_cast<std::uint32_t>(1000000ull * movie.period / movie.rate) : 0;
}

void MainHeader(CChunkBytes& out, const CAviMovie& movie) {
  out.Tag("avih");
  out.Word32(kMainHeader);
  out.Word32(MicrosecondsPerFrame(movie));
  const std::uint64_t perSecond =
      movie.period > 0 ? std::uint64_t{movie.frameBytes} * movie.rate / movie.period : 0;
  // Capped at the field's largest value, since a plain cast would wrap to a small number.
  out.Word32(static_cast<std::uint32_t>(std::min<std::uint64_t>(perSecond, 0xFFFFFFFF)));
  out.Word32(0);  // padding granularity
  out.Word32(kHasIndex);
  out.Word32(static_cast<std::uint32_t>(movie.frameCount));
  out.Word32(0);  // initial frames
  out.Word32(movie.streamCreated ? 1 : 0);
  out.Word32(movie.frameBytes);
  out.Word32(static_cast<std::uint32_t>(movie.width));
  out.Word32(static_cast<std::uint32_t>(movie.height));
  out.Zeros(16);
}

void StreamList(CChunkBytes& out, const CAviMovie& movie) {
  out.Tag("LIST");
  // Counts what follows the length field: 4 + 64 + 48 = 116, the 124 bytes of the list less its
  // own tag and length.
  out.Word32(static_cast<std::uint32_t>(4 + 8 + kStreamHeader + 8 + kFormat));
  out.Tag("strl");
  out.Tag("strh");
  out.Word32(kStreamHeader);
  out.Tag("vids");
  out.Word32(0);  // handler
  out.Word32(0);  // flags
  out.Word16(0);  // priority
  out.Word16(0);  // language
  out.Word32(0);  // initial frames
  out.Word32(static_cast<std::uint32_t>(movie.period));
  // Rate divided by the period written before it gives the frames per second.
  out.Word32(static_cast<std::uint32_t>(movie.rate));
  out.Word32(0);  // start
  out.Word32(static_cast<std::uint32_t>(movie.frameCount));
  out.Word32(movie.frameBytes);
  out.Word32(0);  // quality
  out.Word32(0);  // sample size
  out.Word16(0);
  out.Word16(0);
  out.Word16(static_cast<std::uint16_t>(movie.width));
  out.Word16(static_cast<std::uint16_t>(movie.height));
  // The frames' own bitmap header: 24 bits, uncompressed, no colour table.
  out.Tag("strf");
  out.Word32(kFormat);
  // The same 40 twice: first the chunk's length, then the bitmap header's own size field.
  out.Word32(kFormat);
  out.Word32(static_cast<std::uint32_t>(movie.width));
  out.Word32(static_cast<std::uint32_t>(movie.height));
  out.Word16(1);
  out.Word16(24);
  out.Zeros(24);
}

// Everything before the first frame chunk, with the sizes and counts as they stand.
std::vector<std::uint8_t> Headers(const CAviMovie& movie) {
  const std::size_t headers = HeaderSize(movie.streamCreated);
  CChunkBytes out;
  out.Tag("RIFF");
  // RIFF leaves its first 8 bytes out of the length. On the first pass nothing has been written
  // yet, so the test stops the subtraction from wrapping.
  out.Word32(static_cast<std::uint32_t>(movie.size >= 8 ? movie.size - 8 : 0));
  out.Tag("AVI ");
  out.Tag("LIST");
  out.Word32(static_cast<std::uint32_t>(headers - 12 - 12 - 8));
  out.Tag("hdrl");
  MainHeader(out, movie);
  if (movie.streamCreated) StreamList(out, movie);
  out.Tag("LIST");
  const std::uint64_t frames = movie.frameOffsets.size() * (8 + std::uint64_t{movie.frameBytes});
  // The 4 is the "movi" tag; each frame adds its 8-byte chunk header and its pixels. The index
  // lies after this list and is not counted.
  out.Word32(static_cast<std::uint32_t>(4 + frames));
  out.Tag("movi");
  return out.Bytes();
}

bool Put(CAviMovie& movie, const void* bytes, std::size_t count) {
  if (std::fwrite(bytes, 1, count, movie.file) != count) return false;
  // The size grows only after a complete write, because frame offsets and the size limit are
  // worked out from it.
  movie.size += count;
  return true;
}

bool PutHeaders(CAviMovie& movie) {
  const std::vector<std::uint8_t> headers = Headers(movie);
  return Put(movie, headers.data(), headers.size());
}

bool PutFrame(CAviMovie& movie, const BitmapImage& frame) {
  const std::size_t stride = BitmapRowStride(frame.width);
  CChunkBytes chunk;
  chunk.Tag("00db");
  chunk.Word32(movie.frameBytes);
  // Taken before Put moves the size on. The "movi" tag starts at 224 - 4 = 220, so the first
  // frame, at 224, gets offset 4; with 1000-byte frames the second gets 1012.
  const std::uint64_t offset = movie.size - (HeaderSize(true) - 4);
  if (!Put(movie, chunk.Bytes().data(), chunk.Bytes().size())) return false;
  if (frame.rowStride == stride) {
    // One write of the whole frame goes past the stream's buffer, straight to the file.
    if (!Put(movie, frame.pixels.data(), movie.frameBytes)) return false;
  } else {
    // Rows with a wider stride are written one by one, cut to the stride the file uses.
    for (int row = 0; row < frame.height; ++row)
      if (!Put(movie, frame.pixels.data() + static_cast<std::size_t>(row) * frame.rowStride,
               stride))
        return false;
  }
  movie.frameOffsets.push_back(static_cast<std::uint32_t>(offset));
  // Flushing here makes a failed disk write count against this frame and not surface only at
  // Close.
  return std::fflush(movie.file) == 0;
}

bool PutIndex(CAviMovie& movie) {
  CChunkBytes index;
  index.Tag("idx1");
  index.Word32(static_cast<std::uint32_t>(movie.frameOffsets.size() * kIndexEntry));
  for (const std::uint32_t offset : movie.frameOffsets) {
    index.Tag("00db");
    index.Word32(kHasIndex);
    index.Word32(offset);
    index.Word32(movie.frameBytes);
  }
  return Put(movie, index.Bytes().data(), index.Bytes().size());
}

bool IsFrame(const BitmapImage* frame) {
  // The sign tests come first, so the height is known to be positive when it is cast to an
  // unsigned type.
  return frame && frame->width > 0 && frame->height > 0 &&
         frame->rowStride >= BitmapRowStride(frame->width) &&
         frame->pixels.size() >= frame->rowStride * static_cast<std::size_t>(frame->height);
}

// Latches the failure: this call reports kFileWrite, later valid frames get kError, and Close
// writes nothing more.
std::uint32_t Fail(CAviMovie& movie) {
  movie.error = true;
  return CAviWriter::kFileWrite;
}

}  // namespace

CAviMovie::~CAviMovie() {
  // The file is closed before its removal, as Windows does not delete a file that is open this
  // way. After Close both members are empty and nothing happens here.
  if (file) std::fclose(file);
  if (partial.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
}

std::uint32_t CAviWriter::FrameBytes(const BitmapImage& frame) {
  return static_cast<std::uint32_t>(BitmapRowStride(frame.width) *
                                    static_cast<std::size_t>(std::max(frame.height, 0)));
}

std::unique_ptr<CAviMovie> CAviWriter::Open(const std::string& path, int period) {
  auto movie = std::make_unique<CAviMovie>();
  movie->target = path;
  movie->partial = ReserveReplacementName(path);
  // From here on the destructor knows the partial name, so a failing fopen also cleans up the
  // reserved file.
  if (movie->partial.empty()) return nullptr;
  movie->file = std::fopen(movie->partial.c_str(), "wb");
  if (!movie->file) return nullptr;
  movie->period = period;
  return movie;
}

std::uint32_t CAviWriter::AddFrame(CAviMovie* movie, const BitmapImage* frame, int delay) {
  if (!movie) return kBadHandle;
  if (!IsFrame(frame)) return kBadParam;
  if (movie->error) return kError;
  if (!movie->streamCreated) {
    // Integer division: a delay of 30 gives rate 33, and a delay of 0 counts as 1 and gives 1000.
    movie->rate = 1000 / std::max(delay, 1);
    movie->width = frame->width;
    movie->height = frame->height;
    movie->frameBytes = FrameBytes(*frame);
    // Must be set before PutHeaders, which reads it to decide whether the stream list is written.
    movie->streamCreated = true;
    if (!PutHeaders(*movie)) return Fail(*movie);
  } else if (frame->width != movie->width || frame->height != movie->height) {
    return kBadFormat;
  }
  // The frame, the index grown by its entry and the index's own header must stay below 2 GiB.
  const std::uint64_t after =
      movie->size + 8 + movie->frameBytes + (movie->frameOffsets.size() + 1) * kIndexEntry + 8;
  // Tested before any byte of the frame goes out. Exceeding the limit ends the movie as a write
  // failure does.
  if (after > kLargestMovie || !PutFrame(*movie, *frame)) return Fail(*movie);
  ++movie->frameCount;
  return kOk;
}

std::uint32_t CAviWriter::Close(std::unique_ptr<CAviMovie> movie) {
  if (!movie) return kBadHandle;
  bool written = !movie->error;
  // A movie without frames has no headers yet; it gets the short block without a stream, followed
  // by an empty index.
  if (written && !movie->streamCreated) written = PutHeaders(*movie);
  written = written && PutIndex(*movie);
  // The headers again, now with the movie's sizes and counts.
  written = written && std::fseek(movie->file, 0, SEEK_SET) == 0;
  if (written) {
    const std::vector<std::uint8_t> headers = Headers(*movie);
    // Bypasses Put, because overwriting existing bytes does not lengthen the movie.
    written = std::fwrite(headers.data(), 1, headers.size(), movie->file) == headers.size();
  }
  // fclose stands first so that it runs even after a failure; its own result counts too, since it
  // may write the last buffered bytes.
  written = std::fclose(movie->file) == 0 && written;
  movie->file = nullptr;
  // The partial name is still set here, so the movie's destructor deletes the file on return.
  if (!written) return kFileWrite;
  const bool moved = MoveOverTarget(movie->partial, movie->target);
  movie->partial.clear();
  return moved ? kOk : kFileWrite;
}
