/*
 * Builds bitmaps byte by byte, runs CBmpToTiff over them and reads the result back with libtiff.
 * The fixture writes a bitmap into a temporary folder and its Convert() sends it to out.tif, which
 * ReadTiff() loads into a TiffPicture for comparison. The outcome shows in three places: the
 * return value, Written() and Messages(). A BMP normally starts with its bottom row and stores
 * blue, green, red, while the TIFF starts with the top row and stores red, green, blue, so the
 * expected rows look reversed both ways.
 */
#include "export/BmpToTiff.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BmpBytes.h"
#include "TempFolder.h"
#include "export/ViewBitmap.h"

namespace {

// What libtiff reads back of a TIFF: its fields and its rows as stored.
struct TiffPicture {
  // Stays false if libtiff can't open the file; ReadTiff() then returns the struct with these
  // defaults.
  bool opened = false;
  std::uint32_t width = 0, height = 0, rowsPerStrip = 0;
  std::uint16_t samples = 0, bits = 0, photometric = 0, compression = 0, orientation = 0,
                planar = 0;
  // TIFF colour tables hold 16-bit values. The vectors stay empty for a picture without a table.
  std::vector<std::uint16_t> red, green, blue;
  std::vector<std::vector<std::uint8_t>> rows;
};

TiffPicture ReadTiff(const std::string& path) {
  TiffPicture picture;
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (!tiff) return picture;
  picture.opened = true;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &picture.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &picture.height);
  TIFFGetField(tiff, TIFFTAG_ROWSPERSTRIP, &picture.rowsPerStrip);
  TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &picture.samples);
  TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &picture.bits);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &picture.photometric);
  TIFFGetField(tiff, TIFFTAG_COMPRESSION, &picture.compression);
  TIFFGetField(tiff, TIFFTAG_ORIENTATION, &picture.orientation);
  TIFFGetField(tiff, TIFFTAG_PLANARCONFIG, &picture.planar);
  std::uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
  // libtiff lends pointers into memory that goes with the handle, so the tables are copied before
  // TIFFClose. A table has 2 to the power of bits entries, 16 for 4 bits, which is why bits is
  // read first.
  if (TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) {
    const std::size_t entries = std::size_t{1} << picture.bits;
    picture.red.assign(red, red + entries);
    picture.green.assign(green, green + entries);
    picture.blue.assign(blue, blue + entries);
  }
  std::vector<std::uint8_t> row(TIFFScanlineSize(tiff));
  for (std::uint32_t r = 0; r < picture.height; ++r) {
    // A scanline that can't be read ends the loop, so a damaged file shows up as fewer rows than
    // its height.
    if (TIFFReadScanline(tiff, row.data(), r, 0) != 1) break;
    picture.rows.push_back(row);
  }
  TIFFClose(tiff);
  return picture;
}

// Collects stdout and stderr together, so a tool's complaint appears in the text of a failed
// check. The loop ends when fread returns 0, and pclose runs as the pipe goes out of scope.
std::string RunTool(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return output;
  char buffer[4096];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get()))
    output.append(buffer, read);
  return output;
}

bool HasTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The view's picture of 101 x 50: blue the column, green the row from the bottom, red 200.
BitmapImage ViewPicture() {
  BitmapImage image;
  image.width = 101;
  image.height = 50;
  image.rowStride = BitmapRowStride(101);
  image.pixels.assign(image.rowStride * 50, 0);
  for (int row = 0; row < 50; ++row)
    for (int column = 0; column < 101; ++column) {
      // Rows are found by stride and not by width * 3: a row has 303 bytes of pixels and one of
      // padding, and without counting that byte each row would slip one further.
      std::uint8_t* pixel = image.pixels.data() + row * image.rowStride + column * 3;
      pixel[0] = static_cast<std::uint8_t>(column);
      pixel[1] = static_cast<std::uint8_t>(row);
      pixel[2] = 200;
    }
  return image;
}

class BmpToTiff : public ::testing::Test {
 protected:
  std::string Bmp(const std::vector<std::uint8_t>& bytes, const char* name = "in.bmp") {
    return folder.Write(name, BmpText(bytes));
  }
  std::string Tif() const { return folder.File("out.tif"); }
  int Convert(const std::string& bmp) { return conversion.Convert(bmp, Tif()); }

  CTempFolder folder;
  // Serves all conversions a test makes through Convert(). Where exact messages are compared case
  // by case, a fresh converter is made instead.
  CBmpToTiff conversion;
};

TEST_F(BmpToTiff, TheViewsPictureBecomesAPackBitsRgbTiffWithTheTopRowFirst) {
  ASSERT_TRUE(WriteViewBitmap(folder.File("view.bmp"), ViewPicture()));
  EXPECT_EQ(Convert(folder.File("view.bmp")), 0);
  EXPECT_TRUE(conversion.Written());
  EXPECT_TRUE(conversion.Messages().empty());
  const TiffPicture tiff = ReadTiff(Tif());
  ASSERT_TRUE(tiff.opened);
  EXPECT_EQ(tiff.width, 101u);
  EXPECT_EQ(tiff.height, 50u);
  EXPECT_EQ(tiff.samples, 3);
  EXPECT_EQ(tiff.bits, 8);
  EXPECT_EQ(tiff.photometric, PHOTOMETRIC_RGB);
  EXPECT_EQ(tiff.compression, COMPRESSION_PACKBITS);
  EXPECT_EQ(tiff.orientation, 1);
  EXPECT_EQ(tiff.planar, 1);
  // 8192 / 303 is a little over 27, and a strip holds whole rows.
  EXPECT_EQ(tiff.rowsPerStrip, 27u);  // 8 kB strips of 303-byte rows
  ASSERT_EQ(tiff.rows.size(), 50u);
  // The corners are enough to catch a picture that is upside down, mirrored or has red and blue
  // swapped.
  for (int row : {0, 49})
    for (int column : {0, 100}) {
      const std::uint8_t* pixel = tiff.rows[row].data() + column * 3;
      EXPECT_EQ(pixel[0], 200);
      EXPECT_EQ(pixel[1], 49 - row);  // row 0 is the view's top row
      EXPECT_EQ(pixel[2], column);
    }
}

TEST_F(BmpToTiff, TiffdumpAndTiffinfoReadTheFieldsAndTheTopRow) {
  const std::string packBits =
      "Compression (259) SHORT (3) 1<" + std::to_string(COMPRESSION_PACKBITS) + ">";
  // Points into packBits, which therefore has to live until the loop over the fields is done.
  const char* kPackBitsLine = packBits.c_str();
  ASSERT_TRUE(HasTool("tiffdump") && HasTool("tiffinfo"))
      << "tiffdump and tiffinfo come with libtiff-tools (scripts/install-deps)";
  ASSERT_TRUE(WriteViewBitmap(folder.File("view.bmp"), ViewPicture()));
  Convert(folder.File("view.bmp"));
  const std::string dump = RunTool("tiffdump " + Tif());
  for (const char* field :
       {"ImageWidth (256) SHORT (3) 1<101>", "ImageLength (257) SHORT (3) 1<50>",
        "BitsPerSample (258) SHORT (3) 3<8 8 8>", kPackBitsLine, "Photometric (262) SHORT (3) 1<2>",
        "Orientation (274) SHORT (3) 1<1>", "SamplesPerPixel (277) SHORT (3) 1<3>",
        "RowsPerStrip (278) SHORT (3) 1<27>", "PlanarConfig (284) SHORT (3) 1<1>"})
    EXPECT_NE(dump.find(field), std::string::npos) << field << "\n" << dump;
  // Row 0 of the data, red green blue by pixel: the top row's first pixels.
  const std::string info = RunTool("tiffinfo -d " + Tif());
  // c8 is the red of 200, 31 the green of row 49, and 00, 01, 02 the blue of the first three
  // columns.
  EXPECT_NE(info.find(" c8 31 00 c8 31 01 c8 31 02"), std::string::npos) << info.substr(0, 2000);
}

TEST_F(BmpToTiff, ShortAndLongerHeadersAreReadForTheirSizes) {
  // OS/2 header of 12 bytes: 16-bit sizes and a full table of 3-byte colours.
  BmpFileParts core;
  core.headerSize = 12;
  core.width = 3;
  core.height = 2;
  core.bitCount = 8;
  core.paletteEntrySize = 3;
  core.palette.assign(256, {0, 0, 0});
  core.palette[5] = {10, 20, 30};
  // Two rows of three indexes, each padded to 4 bytes: 5 0 5 is the bottom row, 0 5 0 the top one.
  core.pixels = {5, 0, 5, 0, 0, 5, 0, 0};
  Convert(Bmp(BuildBmp(core)));
  TiffPicture tiff = ReadTiff(Tif());
  ASSERT_TRUE(conversion.Written()) << ::testing::PrintToString(conversion.Messages());
  EXPECT_EQ(tiff.width, 3u);
  EXPECT_EQ(tiff.photometric, PHOTOMETRIC_PALETTE);
  // The palette stores blue, green, red, so 30 is the red of entry 5. A factor of 257 stretches 8
  // bits over the full 16: 255 becomes 65535 and 30 becomes 7710.
  EXPECT_EQ(tiff.red[5], 30 * 257);
  EXPECT_EQ(tiff.blue[5], 10 * 257);
  EXPECT_EQ(tiff.rows[0], (std::vector<std::uint8_t>{0, 5, 0}));  // the file's last row
  EXPECT_EQ(tiff.rows[1], (std::vector<std::uint8_t>{5, 0, 5}));

  // A 108-byte header is read as a 40-byte one.
  BmpFileParts later;
  later.headerSize = 108;
  later.width = 2;
  later.height = -1;  // top-down
  // One row of two 3-byte pixels and two bytes of padding, which the TIFF row doesn't have. The
  // height of -1 comes out as one row.
  later.pixels = {1, 2, 3, 4, 5, 6, 0, 0};
  Convert(Bmp(BuildBmp(later)));
  tiff = ReadTiff(Tif());
  ASSERT_EQ(tiff.rows.size(), 1u);
  EXPECT_EQ(tiff.rows[0], (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4}));
}

TEST_F(BmpToTiff, PaletteColoursAreWidenedAndEntriesPastTheCountAreBlack) {
  struct Case {
    int bits;
    std::uint32_t colorsUsed;
    std::vector<std::uint8_t> row;  // one padded row of four pixels
    std::vector<std::uint8_t> expected;
  };
  // With 1 bit, 0xA0 is the pixels 1 0 1 0, and a count of 0 means the full table. With 4 bits,
  // the file gives 3 of 16 colours and the pixels are 1 2 2 0.
  const std::vector<Case> cases = {
      {1, 0, {0xA0, 0, 0, 0}, {0xA0}},
      {4, 3, {0x12, 0x20, 0, 0}, {0x12, 0x20}},
      {8, 300, {1, 2, 0, 255}, {1, 2, 0, 255}},  // a count past 256 means all 256
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    BmpFileParts parts;
    parts.width = 4;
    parts.height = 1;
    parts.bitCount = c.bits;
    parts.colorsUsed = c.colorsUsed;
    // The number of entries the file really carries: 2, 3 and 256 for the three cases.
    const std::size_t count =
        c.colorsUsed == 0 || c.colorsUsed > (1u << c.bits) ? (1u << c.bits) : c.colorsUsed;
    for (std::size_t i = 0; i < count; ++i)
      parts.palette.push_back(
          {static_cast<std::uint8_t>(i), 7, static_cast<std::uint8_t>(255 - i)});
    parts.pixels = c.row;
    Convert(Bmp(BuildBmp(parts)));
    const TiffPicture tiff = ReadTiff(Tif());
    ASSERT_TRUE(conversion.Written());
    EXPECT_EQ(tiff.bits, c.bits);
    ASSERT_EQ(tiff.red.size(), 1u << c.bits);
    EXPECT_EQ(tiff.red[1], 254 * 257);
    EXPECT_EQ(tiff.green[1], 7 * 257);
    EXPECT_EQ(tiff.blue[1], 1 * 257);
    // Only the 4-bit case gets in here, checking entry 3 of 16. The other two fill the table, so
    // red[count] would lie past its end.
    if (count < tiff.red.size()) {
      EXPECT_EQ(tiff.red[count], 0);
    }
    EXPECT_EQ(tiff.rows[0], c.expected);
  }
}

TEST_F(BmpToTiff, DeepPicturesBecomeRedGreenBlueSamples) {
  BmpFileParts deep;
  deep.width = 2;
  deep.height = 1;
  deep.bitCount = 32;
  // The fourth byte of each pixel is 99, a value that would stand out if it came through to the
  // TIFF.
  deep.pixels = {1, 2, 3, 99, 4, 5, 6, 99};
  Convert(Bmp(BuildBmp(deep)));
  TiffPicture tiff = ReadTiff(Tif());
  EXPECT_EQ(tiff.bits, 8);
  EXPECT_EQ(tiff.samples, 3);
  EXPECT_EQ(tiff.rows.at(0), (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4}));

  // 16 bits, x R5 G5 B5: pixel 0 red 31, green 1, blue 0; pixel 1 red 0, green 0, blue 21.
  BmpFileParts high;
  high.width = 2;
  high.height = 1;
  high.bitCount = 16;
  // The two pixels are 0x7C20 and 0x0015, stored low byte first as 20 7C 15 00.
  const unsigned first = 31u << 10 | 1u << 5, second = 21u;
  high.pixels = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(first >> 8),
                 static_cast<std::uint8_t>(second), 0};
  Convert(Bmp(BuildBmp(high)));
  tiff = ReadTiff(Tif());
  // The samples keep their 5 bits instead of being widened to 8, so a pixel takes 15 bits and the
  // row 30 of the 32 in its four bytes.
  EXPECT_EQ(tiff.bits, 5);
  EXPECT_EQ(tiff.samples, 3);
  // 11111 00001 00000 | 00000 00000 10101, high bit first, the row padded to a byte.
  EXPECT_EQ(tiff.rows.at(0), (std::vector<std::uint8_t>{0xF8, 0x40, 0x00, 0x54}));
}

TEST_F(BmpToTiff, RunLengthPicturesAreExpandedWithTheLastRowOnTop) {
  BmpFileParts rle8;
  rle8.width = 4;
  rle8.height = 2;
  rle8.bitCount = 8;
  rle8.compression = 1;
  rle8.palette.assign(256, {0, 0, 0});
  // Bottom row: 3 x 7 then 9; end of line; top row: literal 1 2 3 (padded), then a move of one.
  rle8.pixels = {3, 7, 1, 9, 0, 0, 0, 3, 1, 2, 3, 0, 0, 2, 1, 0, 0, 1};
  Convert(Bmp(BuildBmp(rle8)));
  TiffPicture tiff = ReadTiff(Tif());
  ASSERT_TRUE(conversion.Written()) << ::testing::PrintToString(conversion.Messages());
  // The move skips the fourth pixel, and a pixel the data never sets is 0.
  EXPECT_EQ(tiff.rows.at(0), (std::vector<std::uint8_t>{1, 2, 3, 0}));
  EXPECT_EQ(tiff.rows.at(1), (std::vector<std::uint8_t>{7, 7, 7, 9}));

  BmpFileParts rle4 = rle8;
  rle4.bitCount = 4;
  rle4.compression = 2;
  rle4.palette.assign(16, {0, 0, 0});
  rle4.width = 5;
  rle4.height = 1;
  // Five pixels alternating 1 and 2, end of picture.
  rle4.pixels = {5, 0x12, 0, 1};
  Convert(Bmp(BuildBmp(rle4)));
  tiff = ReadTiff(Tif());
  ASSERT_TRUE(conversion.Written()) << ::testing::PrintToString(conversion.Messages());
  EXPECT_EQ(tiff.bits, 4);
  // The fifth pixel fills the high half of the third byte; the low half is padding.
  EXPECT_EQ(tiff.rows.at(0), (std::vector<std::uint8_t>{0x12, 0x12, 0x10}));
}

TEST_F(BmpToTiff, BadBitmapsAreToldAndLeaveTheOlderTiffAsItWas) {
  BmpFileParts good;
  good.width = 2;
  good.height = 2;
  // Two rows of two 3-byte pixels, each padded to 8 bytes.
  good.pixels.assign(16, 1);
  std::vector<std::uint8_t> twoBit = BuildBmp(good);
  // Offset 28 holds the bit count. The cases below also patch 10, where the pixels start, and 22,
  // the height.
  PutBmp16(twoBit, 28, 2);
  std::vector<std::uint8_t> notBmp = BuildBmp(good);
  notBmp[1] = 'X';
  std::vector<std::uint8_t> cutHeader = BuildBmp(good);
  // 30 bytes end inside the 54 bytes of the two headers.
  cutHeader.resize(30);
  std::vector<std::uint8_t> cutRows = BuildBmp(good);
  // Three bytes off the end take the padding and one byte of the last pixel. The file's last row
  // is the TIFF's first, so the message names scanline 0; the same cut in the top-down copy below
  // hits scanline 1.
  cutRows.resize(cutRows.size() - 3);
  std::vector<std::uint8_t> farRows = BuildBmp(good);
  PutBmp32(farRows, 10, 100000);
  std::vector<std::uint8_t> topDownCut = BuildBmp(good);
  PutBmp32(topDownCut, 22, -2);
  topDownCut.resize(topDownCut.size() - 3);
  BmpFileParts longRun;
  longRun.width = 2;
  longRun.height = 1;
  longRun.bitCount = 8;
  longRun.compression = 1;
  longRun.palette.assign(256, {0, 0, 0});
  // A run of 3 pixels in a picture of 2 x 1 has to be refused, not shortened to fit.
  longRun.pixels = {3, 7, 0, 1};
  BmpFileParts huge = longRun;
  // The header claims 900 million pixels against four bytes of run-length data.
  huge.width = 30000;
  huge.height = 30000;
  BmpFileParts zeroWidth = good;
  zeroWidth.width = 0;
  BmpFileParts masks = good;
  masks.compression = 3;

  const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
      {twoBit, "Cannot process BMP file with bit count 2"},
      {notBmp, "File is not BMP"},
      {cutHeader, "Cannot read BMP file header"},
      {cutRows, "scanline 0: Read error"},
      {farRows, "scanline 0: Seek error"},
      {topDownCut, "scanline 1: Read error"},
      {BuildBmp(longRun), "Run-length data goes past the end of the image"},
      {BuildBmp(huge), "Can't allocate space for uncompressed scanline buffer"},
      {BuildBmp(zeroWidth), "Wrong image parameters; can't allocate space for scanline buffer"},
      {BuildBmp(masks), "Cannot process BMP file with compression 3"},
  };
  folder.Write("out.tif", "older tiff");
  for (const auto& [bytes, message] : cases) {
    SCOPED_TRACE(message);
    // A new converter for each case, so Messages() can be compared as a whole: exactly one
    // message, with none left from the case before.
    CBmpToTiff fresh;
    // A bitmap that opens but can't be converted still returns 0, so a caller has to ask Written()
    // whether there is a new TIFF.
    EXPECT_EQ(fresh.Convert(Bmp(bytes), Tif()), 0);
    EXPECT_FALSE(fresh.Written());
    EXPECT_EQ(fresh.Messages(), std::vector<std::string>{message});
    EXPECT_EQ(CTempFolder::Read(Tif()), "older tiff");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            2);  // the bitmap and the older TIFF: no partial file
}

TEST_F(BmpToTiff, AMissingBitmapOrAnUnwritableTiffIsTold) {
  // A bitmap that can't be opened gives -1, whereas the output that can't be opened below gives 0
  // and a message.
  EXPECT_EQ(Convert(folder.File("missing.bmp")), -1);
  EXPECT_EQ(conversion.Messages(), std::vector<std::string>{"Cannot open input file"});

  BmpFileParts good;
  good.width = 1;
  good.height = 1;
  good.pixels.assign(4, 0);
  CBmpToTiff other;
  const std::string tif = folder.File("missing/out.tif");
  EXPECT_EQ(other.Convert(Bmp(BuildBmp(good)), tif), 0);
  EXPECT_FALSE(other.Written());
  EXPECT_EQ(other.Messages(), std::vector<std::string>{"Cannot open file " + tif + " for output"});
}

TEST(BmpToTiffRows, SwappingTurnsBlueGreenRedIntoRedGreenBlue) {
  // The seventh byte lies past two pixels of 24 bits and has to stay as it is.
  unsigned char row24[] = {1, 2, 3, 4, 5, 6, 7};
  CBmpToTiff::SwapBgrToRgb(row24, 2, 24);
  EXPECT_EQ(std::vector<unsigned char>(row24, row24 + 7),
            (std::vector<unsigned char>{3, 2, 1, 6, 5, 4, 7}));
  // 32-bit pixels are packed to 3 bytes in place, so the second pixel moves from byte 4 to byte 3.
  // The two bytes left over at the end aren't compared.
  unsigned char row32[] = {1, 2, 3, 0, 4, 5, 6, 0};
  CBmpToTiff::SwapBgrToRgb(row32, 2, 32);
  EXPECT_EQ(std::vector<unsigned char>(row32, row32 + 6),
            (std::vector<unsigned char>{3, 2, 1, 6, 5, 4}));
  // At 8 bits a pixel is a single byte with no colours to swap, so the row stays the same.
  unsigned char row8[] = {1, 2, 3};
  CBmpToTiff::SwapBgrToRgb(row8, 3, 8);
  EXPECT_EQ(std::vector<unsigned char>(row8, row8 + 3), (std::vector<unsigned char>{1, 2, 3}));
}

}  // namespace
