#pragma once
// The view saved as a picture: an uncompressed 24-bit bitmap whose header gives the picture's
// size alone (image size and resolution 0), rows bottom first, B G R, each padded to four bytes.
// The file is written beside the target and takes its name once complete, so a failed save
// keeps the old file and leaves no partial one.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/BitmapFile.h"

std::vector<std::uint8_t> EncodeViewBitmap(const BitmapImage& image);
// False when the file could not be made or written; the target is then as it was.
bool WriteViewBitmap(const std::string& path, const BitmapImage& image);
