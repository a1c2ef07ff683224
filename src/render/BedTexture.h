#pragma once
// The bed texture the textured surfaces and boundary walls are drawn with (bitmap resource 333):
// an 800 x 800 picture of a sandy, gravelly river bed that the program paints itself, kept as
// the bytes of a 24-bit bitmap file. The pattern repeats without seams.

#include <cstdint>
#include <vector>

constexpr int kBedTextureResource = 333;
constexpr int kBedTextureSize = 800;

// Painted on the first call; the same bytes afterwards.
const std::vector<std::uint8_t>& BedTextureBitmap();
