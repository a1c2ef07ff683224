#pragma once
// An AVI (RIFF) movie of one uncompressed video stream of 24-bit frames, every frame a key
// frame. Frames go to disk as they come, into a new file beside the target; only their 16-byte
// index entries stay in memory. Close writes the index, puts the sizes and counts into the
// headers and gives the file the target's name, so a movie that fails keeps an older file of
// that name and leaves no partial one. Movies stay below 2 GiB (AVI 1.0).

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "formats/BitmapFile.h"

// One movie being written: made by Open, handed to AddFrame, ended by Close.
struct CAviMovie {
  CAviMovie() = default;
  ~CAviMovie();  // a movie never closed leaves no file
  CAviMovie(const CAviMovie&) = delete;
  CAviMovie& operator=(const CAviMovie&) = delete;

  std::FILE* file = nullptr;
  std::string target, partial;
  int period = 0;                           // the stream's time scale
  int rate = 0;                             // fixed by the first frame
  bool streamCreated = false;               // with the first frame
  int frameCount = 0;                       // frames written
  bool error = false;                       // a frame failed: every later one fails at once
  int width = 0, height = 0;                // of the first frame
  std::uint32_t frameBytes = 0;             // of the first frame's pixels
  std::uint64_t size = 0;                   // bytes written so far
  std::vector<std::uint32_t> frameOffsets;  // each frame chunk, from the "movi" tag
};

class CAviWriter {
 public:
  // The result codes of the movie calls, as the platform's AVI library gives them.
  static constexpr std::uint32_t kOk = 0;
  static constexpr std::uint32_t kBadFormat = 0x80044066;
  static constexpr std::uint32_t kBadParam = 0x8004406A;
  static constexpr std::uint32_t kBadHandle = 0x8004406C;
  static constexpr std::uint32_t kFileWrite = 0x8004406E;
  static constexpr std::uint32_t kError = 0x800440C7;
  // The largest movie AVI 1.0 readers take.
  static constexpr std::uint64_t kLargestMovie = 0x7FFFFFFF;

  virtual ~CAviWriter() = default;

  // Null when no file can be made beside the target.
  std::unique_ptr<CAviMovie> Open(const std::string& path, int period);
  // Adds the picture as the next key frame. The first frame fixes the stream's rate (1000 per
  // `delay` seconds; a delay of 0 or less counts as 1), its size and format; a frame of
  // another size is refused without stopping the movie, as is a missing picture.
  std::uint32_t AddFrame(CAviMovie* movie, const BitmapImage* frame, int delay);
  // Writes the index and the final headers and moves the movie over the target. kFileWrite
  // when a frame or the file failed: the target is then as it was.
  std::uint32_t Close(std::unique_ptr<CAviMovie> movie);

  // The frame's bytes in the movie: its padded rows times its height.
  static std::uint32_t FrameBytes(const BitmapImage& frame);
};
