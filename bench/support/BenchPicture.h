#pragma once
// A view-sized picture for the export benchmarks, its bytes varied so that PackBits finds runs
// as in a drawn picture (flat areas broken by lines), and the peak memory of the process.

#include <cstdint>
#include <fstream>
#include <string>

#include "formats/BitmapFile.h"

// Bands of flat colour, a line every 37 pixels, the band colours shifted by `shade`.
inline BitmapImage BenchPicture(int width, int height, int shade = 0) {
  BitmapImage image;
  image.width = width;
  image.height = height;
  image.rowStride = BitmapRowStride(width);
  image.pixels.assign(image.rowStride * static_cast<std::size_t>(height), 0);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      std::uint8_t* pixel = image.pixels.data() + row * image.rowStride + column * 3;
      const bool line = column % 37 == 0 || row % 37 == 0;
      pixel[0] = line ? 0 : static_cast<std::uint8_t>(40 * (column / 100) + shade);
      pixel[1] = line ? 0 : static_cast<std::uint8_t>(30 * (row / 100) + shade);
      pixel[2] = line ? 0 : 200;
    }
  return image;
}

// The process's peak resident size in kB since the last ResetPeakMemory.
inline long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

inline long ResidentMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// The peak falls back to what is resident now.
inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
