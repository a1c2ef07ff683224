// A 1000 x 1000 view bitmap converted into a PackBits TIFF, against a bare libtiff PackBits
// write of the same rows already in memory. OverBare should stay at or below 1.3.

#include <benchmark/benchmark.h>
#include <tiffio.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "BenchRiver.h"
#include "BenchTimes.h"
#include "export/BmpToTiff.h"
#include "export/ViewBitmap.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 1000;

// Returns seconds as a double; the counters below multiply by 1000 to show milliseconds.
double Time(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both roads write the same picture, but only the conversion reads its pixels from disk and
// reorders them within the timed span; the bare road gets its rows prepared beforehand.
void BM_BmpToTiff(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-tiff");
  const BitmapImage picture = BenchPicture(kSide, kSide);
  const std::string bitmap = (folder / "view.BMP").string();
  WriteViewBitmap(bitmap, picture);
  // The rows as the TIFF takes them: top first, red first.
  std::vector<std::vector<std::uint8_t>> rows(kSide);
  for (int r = 0; r < kSide; ++r) {
    // The bitmap's rows are stored bottom first: r = 0 takes stored row 999 and r = 999 stored row
    // 0. The step is rowStride, while only the 3000 pixel bytes are copied, so row padding would
    // stay out.
    const std::uint8_t* from = picture.pixels.data() + (kSide - 1 - r) * picture.rowStride;
    rows[r].assign(from, from + 3 * kSide);
    CBmpToTiff::SwapBgrToRgb(rows[r].data(), kSide, 24);
  }
  const std::string converted = (folder / "view.tif").string();
  const std::string bare = (folder / "bare.tif").string();
  const auto convert = [&] { CBmpToTiff().Convert(bitmap, converted); };
  const auto writeBare = [&] {
    TIFF* tiff = TIFFOpen(bare.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kSide);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kSide);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    // The -1 asks libtiff for its default strip height, which it derives from the scanline size,
    // so width, samples and bits must be set before this call.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, static_cast<uint32_t>(-1)));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
    for (int r = 0; r < kSide; ++r) TIFFWriteScanline(tiff, rows[r].data(), r, 0);
    TIFFWriteDirectory(tiff);
    TIFFClose(tiff);
  };
  // One untimed conversion keeps first-use costs out of the samples.
  convert();
  std::vector<double> own, raw;
  bool ownFirst = true;
  for (auto _ : state) {
    // Over the 20 iterations each road goes first ten times, so neither always inherits the caches
    // the other left.
    if (ownFirst) {
      own.push_back(Time(convert));
      raw.push_back(Time(writeBare));
    } else {
      raw.push_back(Time(writeBare));
      own.push_back(Time(convert));
    }
    ownFirst = !ownFirst;
  }
  state.counters["ConvertMs"] = 1000.0 * Median(own);
  state.counters["BareMs"] = 1000.0 * Median(raw);
  state.counters["OverBare"] = Median(own) / Median(raw);
}

}  // namespace

// The time the library reports per iteration covers both roads together; only the counters tell
// them apart.
BENCHMARK(BM_BmpToTiff)->Unit(benchmark::kMillisecond)->Iterations(20);
