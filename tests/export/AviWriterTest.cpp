/*
 * Writes movies with CAviWriter into a temporary folder and checks the bytes on disk, the result
 * codes and the files left behind. A movie is opened, given frames and closed, in that order, and
 * Close takes the movie over. Movie() runs that whole path and returns the finished file, which
 * WalkRiff() splits into chunks. The tests of refusals, growth and failure hold the open movie
 * themselves, because they read its fields between calls. Chunk offsets point at the chunk's id,
 * so the data of a chunk starts 8 bytes further on.
 */
#include "export/AviWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "RiffWalk.h"
#include "TempFolder.h"

namespace {

// A frame of `width` x `height` whose bytes say which frame it is.
BitmapImage Frame(int width, int height, int number) {
  BitmapImage frame;
  frame.width = width;
  frame.height = height;
  frame.rowStride = BitmapRowStride(width);
  // The padding bytes get the number too, so the first byte of a stored chunk is enough to tell
  // which frame it holds.
  frame.pixels.assign(frame.rowStride * height, static_cast<std::uint8_t>(number));
  return frame;
}

std::string RunTool(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  char buffer[1024];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
  return output;
}

class AviWriterTest : public testing::Test {
 protected:
  std::string Movie(int frames, int delay, int width = 101, int height = 50) {
    auto movie = writer.Open(path, 100);
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, so it can't stand in
    // a function that returns a string.
    EXPECT_TRUE(movie);
    for (int k = 1; k <= frames; ++k) {
      const BitmapImage frame = Frame(width, height, k);
      EXPECT_EQ(writer.AddFrame(movie.get(), &frame, delay), CAviWriter::kOk);
    }
    EXPECT_EQ(writer.Close(std::move(movie)), CAviWriter::kOk);
    return CTempFolder::Read(path);
  }

  CTempFolder folder;
  // Built from folder, so it has to be declared after it.
  std::string path = folder.File("movie.avi");
  CAviWriter writer;
};

TEST_F(AviWriterTest, ThreeFramesMakeOneUncompressedStreamOfKeyFramesWithItsIndex) {
  const std::string bytes = Movie(3, 1);
  const RiffChunk riff = WalkRiff(bytes);
  ASSERT_EQ(riff.id, "RIFF");
  EXPECT_EQ(riff.listType, "AVI ");
  EXPECT_TRUE(riff.sizesAgree);
  // 101 pixels of 3 bytes make 303, rounded up to 304; 50 rows give 15200 bytes.
  const std::uint32_t frameBytes = 304 * 50;

  const RiffChunk* header = riff.Find("hdrl");
  ASSERT_TRUE(header);
  const RiffChunk* main = header->Find("avih");
  ASSERT_TRUE(main);
  const std::uint64_t m = main->offset + 8;
  EXPECT_EQ(main->size, 56u);
  // The stream's rate 1000 over its scale 100 gives 10 frames a second, hence 100000 microseconds
  // for each and the bytes of ten frames a second below.
  EXPECT_EQ(RiffWord32(bytes, m), 100000u);              // microseconds a frame
  EXPECT_EQ(RiffWord32(bytes, m + 4), frameBytes * 10);  // bytes a second
  EXPECT_EQ(RiffWord32(bytes, m + 12), 0x10u);           // has an index
  EXPECT_EQ(RiffWord32(bytes, m + 16), 3u);              // frames
  EXPECT_EQ(RiffWord32(bytes, m + 24), 1u);              // streams
  EXPECT_EQ(RiffWord32(bytes, m + 28), frameBytes);      // buffer
  EXPECT_EQ(RiffWord32(bytes, m + 32), 101u);
  EXPECT_EQ(RiffWord32(bytes, m + 36), 50u);

  const RiffChunk* stream = header->Find("strl");
  ASSERT_TRUE(stream);
  const RiffChunk* info = stream->Find("strh");
  ASSERT_TRUE(info);
  const std::uint64_t s = info->offset + 8;
  EXPECT_EQ(info->size, 56u);
  EXPECT_EQ(bytes.substr(s, 4), "vids");
  // Offsets within the stream header: the zero handler at 4 goes with uncompressed frames, 20 and
  // 24 hold the scale and the rate, 32 the number of frames.
  const std::vector<std::pair<int, std::uint32_t>> words = {
      {4, 0},  {8, 0},  {16, 0},          {20, 100}, {24, 1000},
      {28, 0}, {32, 3}, {36, frameBytes}, {40, 0},   {44, 0}};
  for (const auto& [at, value] : words) EXPECT_EQ(RiffWord32(bytes, s + at), value) << at;
  EXPECT_EQ(RiffWord16(bytes, s + 52), 101);
  EXPECT_EQ(RiffWord16(bytes, s + 54), 50);
  const RiffChunk* format = stream->Find("strf");
  ASSERT_TRUE(format);
  EXPECT_EQ(format->size, 40u);
  EXPECT_EQ(RiffWord32(bytes, format->offset + 8 + 4), 101u);
  EXPECT_EQ(RiffWord16(bytes, format->offset + 8 + 14), 24);

  const RiffChunk* movie = riff.Find("movi");
  ASSERT_TRUE(movie);
  ASSERT_EQ(movie->Count("00db"), 3);
  const RiffChunk* index = riff.Find("idx1");
  ASSERT_TRUE(index);
  ASSERT_EQ(index->size, 3u * 16u);
  for (int k = 0; k < 3; ++k) {
    const RiffChunk& chunk = movie->children[k];
    EXPECT_EQ(chunk.size, frameBytes);
    EXPECT_EQ(static_cast<unsigned char>(bytes[chunk.offset + 8]), k + 1);
    // An index entry takes 16 bytes: id, flags, offset and size. The offset counts from the list
    // type, 8 bytes into the "movi" list, so the entry of the first frame says 4.
    const std::uint64_t entry = index->offset + 8 + 16 * k;
    EXPECT_EQ(bytes.substr(entry, 4), "00db");
    EXPECT_EQ(RiffWord32(bytes, entry + 4), 0x10u);  // a key frame
    EXPECT_EQ(movie->offset + 8 + RiffWord32(bytes, entry + 8), chunk.offset);
    EXPECT_EQ(RiffWord32(bytes, entry + 12), frameBytes);
  }
}

TEST_F(AviWriterTest, FileReadsTheSizeTheRateAndNoCompression) {
  ASSERT_EQ(std::system("command -v file >/dev/null 2>&1"), 0) << "file: scripts/install-deps";
  Movie(3, 1);
  const std::string said = RunTool("file " + path);
  EXPECT_NE(said.find("AVI, 101 x 50, 10.00 fps"), std::string::npos) << said;
  EXPECT_NE(said.find("uncompressed"), std::string::npos) << said;
}

TEST_F(AviWriterTest, TheDelayOfTheFirstFrameGivesTheRate) {
  // The rate is 1000 divided by the delay in whole numbers, over a scale that stays 100: delay 3
  // gives 333, or 3.33 frames a second. Delays of zero or less count as 1.
  const std::vector<std::pair<int, std::uint32_t>> cases = {{1, 1000}, {2, 500},  {3, 333},
                                                            {10, 100}, {0, 1000}, {-4, 1000}};
  for (const auto& [delay, rate] : cases) {
    SCOPED_TRACE(delay);
    const std::string bytes = Movie(1, delay, 4, 2);
    const RiffChunk riff = WalkRiff(bytes);
    const RiffChunk* info = riff.Find("hdrl")->Find("strl")->Find("strh");
    EXPECT_EQ(RiffWord32(bytes, info->offset + 8 + 24), rate);
    EXPECT_EQ(RiffWord32(bytes, info->offset + 8 + 20), 100u);
  }
}

// Frame size and rate come from the first frame, so without one there is nothing to put in a
// stream header. The list of frames and the index are still written, empty.
TEST_F(AviWriterTest, AMovieWithoutFramesHasNoStreamAndEmptyLists) {
  const std::string bytes = Movie(0, 1);
  const RiffChunk riff = WalkRiff(bytes);
  EXPECT_TRUE(riff.sizesAgree);
  const RiffChunk* header = riff.Find("hdrl");
  ASSERT_TRUE(header);
  EXPECT_FALSE(header->Find("strl"));
  EXPECT_EQ(RiffWord32(bytes, header->Find("avih")->offset + 8 + 24), 0u);  // streams
  EXPECT_TRUE(riff.Find("movi")->children.empty());
  EXPECT_EQ(riff.Find("idx1")->size, 0u);
}

TEST_F(AviWriterTest, MissingOrDifferentFramesAreRefusedAndTheMovieGoesOn) {
  // With both arguments null, the missing movie is reported before the missing frame.
  EXPECT_EQ(writer.AddFrame(nullptr, nullptr, 1), CAviWriter::kBadHandle);
  EXPECT_EQ(writer.Close(nullptr), CAviWriter::kBadHandle);
  auto movie = writer.Open(path, 100);
  ASSERT_TRUE(movie);
  const BitmapImage first = Frame(8, 4, 1), other = Frame(9, 4, 2), empty;
  EXPECT_EQ(writer.AddFrame(movie.get(), nullptr, 1), CAviWriter::kBadParam);
  EXPECT_EQ(writer.AddFrame(movie.get(), &empty, 1), CAviWriter::kBadParam);
  EXPECT_EQ(writer.AddFrame(movie.get(), &first, 1), CAviWriter::kOk);
  EXPECT_EQ(writer.AddFrame(movie.get(), &other, 1), CAviWriter::kBadFormat);
  // A refusal leaves error unset. Once it is set, further frames are turned away, as the test of
  // the 2 GiB limit shows.
  EXPECT_FALSE(movie->error);
  EXPECT_EQ(writer.AddFrame(movie.get(), &first, 1), CAviWriter::kOk);
  EXPECT_EQ(writer.Close(std::move(movie)), CAviWriter::kOk);
  EXPECT_EQ(WalkRiff(CTempFolder::Read(path)).Find("movi")->Count("00db"), 2);
}

TEST_F(AviWriterTest, TheFileGrowsOneChunkPerFrameAndOnlyTheIndexStaysInMemory) {
  auto movie = writer.Open(path, 100);
  ASSERT_TRUE(movie);
  EXPECT_FALSE(std::filesystem::exists(path));  // written beside until it is complete
  const BitmapImage frame = Frame(20, 10, 1);
  ASSERT_EQ(writer.AddFrame(movie.get(), &frame, 1), CAviWriter::kOk);
  // Measured while the movie is open, so a frame has to have reached the file by the time AddFrame
  // returns.
  const std::uintmax_t first = std::filesystem::file_size(movie->partial);
  for (int k = 2; k <= 4; ++k) {
    ASSERT_EQ(writer.AddFrame(movie.get(), &frame, 1), CAviWriter::kOk);
    // Each frame adds an 8-byte chunk header and 10 rows of 60 bytes, 608 in all; k counts the
    // first frame too, hence k - 1.
    EXPECT_EQ(std::filesystem::file_size(movie->partial), first + (k - 1) * (8u + 60u * 10u));
  }
  EXPECT_EQ(movie->frameOffsets.size(), 4u);
}

TEST_F(AviWriterTest, AMovieThatWouldPass2GiBFailsAndKeepsTheOlderFile) {
  folder.Write("movie.avi", "older movie");
  auto movie = writer.Open(path, 100);
  ASSERT_TRUE(movie);
  const BitmapImage frame = Frame(20, 10, 1);
  ASSERT_EQ(writer.AddFrame(movie.get(), &frame, 1), CAviWriter::kOk);
  // The next frame needs 608 bytes and only 100 are left below the limit.
  movie->size = CAviWriter::kLargestMovie - 100;  // as if many frames had been written
  EXPECT_EQ(writer.AddFrame(movie.get(), &frame, 1), CAviWriter::kFileWrite);
  EXPECT_TRUE(movie->error);
  // The frame that hits the limit gets kFileWrite, later ones kError, and Close reports kFileWrite
  // again.
  EXPECT_EQ(writer.AddFrame(movie.get(), &frame, 1), CAviWriter::kError);
  EXPECT_EQ(writer.Close(std::move(movie)), CAviWriter::kFileWrite);
  EXPECT_EQ(CTempFolder::Read(path), "older movie");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);

  EXPECT_FALSE(writer.Open(folder.File("missing/movie.avi"), 100));
  {
    // Leaving the block destroys the movie without Close; the count below stays at 1 only if that
    // also removes its partial file.
    auto dropped = writer.Open(folder.File("dropped.avi"), 100);
    ASSERT_TRUE(dropped);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
