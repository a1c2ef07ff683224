/*
 * Paints a square picture of sand and pebbles from a fixed sequence of pseudo-random numbers and
 * encodes it as a bitmap file in memory. One generator feeds the sand and then each pebble in
 * turn, so the order of the draws is part of the picture: adding, dropping or moving one changes
 * everything painted after it. The canvas wraps its coordinates, which is what makes the edges
 * join. The result is painted once and then shared.
 */
#include "render/BedTexture.h"

#include <algorithm>
#include <cmath>

#include "formats/BitmapFile.h"

namespace {

// A small fixed-seed generator, so the picture is the same in every run.
class CPatternRandom {
 public:
  // The state wraps modulo 2^32, as unsigned arithmetic does. The lowest bits of such a generator
  // repeat after short periods, so they are shifted out and 24 bits remain.
  std::uint32_t Next() {
    m_state = m_state * 1664525u + 1013904223u;
    return m_state >> 8;
  }
  // Dividing a 24-bit number by 2^24 gives 0 up to just below 1, so the upper end is not reached.
  double Uniform() { return Next() / 16777216.0; }
  double Between(double from, double to) { return from + (to - from) * Uniform(); }

 private:
  std::uint32_t m_state = 0x5EDB0Du;
};

struct Colour {
  double red, green, blue;
};

class CCanvas {
 public:
  explicit CCanvas(int size) : m_size(size), m_pixels(static_cast<std::size_t>(size) * size) {}

  // Wraps round the edges, so whatever is painted near one edge continues at the other.
  Colour& At(int x, int y) {
    // The remainder of a negative number is negative in C++, hence the second step: with size 800,
    // -3 becomes 797 and 803 becomes 3.
    x = ((x % m_size) + m_size) % m_size;
    y = ((y % m_size) + m_size) % m_size;
    return m_pixels[static_cast<std::size_t>(y) * m_size + x];
  }
  int Size() const { return m_size; }

 private:
  int m_size;
  std::vector<Colour> m_pixels;
};

void PaintSand(CCanvas& canvas, CPatternRandom& random) {
  const Colour sand{186, 164, 126};
  for (int y = 0; y < canvas.Size(); ++y)
    for (int x = 0; x < canvas.Size(); ++x) {
      // One grain for all three channels varies the brightness more than the hue; red stays within
      // 172 to 200.
      const double grain = random.Between(-14, 14);
      canvas.At(x, y) = {sand.red + grain, sand.green + grain, sand.blue + grain * 0.8};
    }
}

// A pebble: a tilted ellipse, shaded from a lit upper left to a dark rim.
void PaintPebble(CCanvas& canvas, CPatternRandom& random) {
  static const Colour kStones[] = {{128, 120, 108}, {150, 132, 104}, {104, 98, 92},
                                   {170, 154, 130}, {118, 104, 86},  {140, 140, 136}};
  const Colour stone = kStones[random.Next() % std::size(kStones)];
  const double cx = random.Between(0, canvas.Size()), cy = random.Between(0, canvas.Size());
  const double a = random.Between(3.5, 13.0), b = a * random.Between(0.55, 1.0);
  const double tilt = random.Between(0, 3.14159265), c = std::cos(tilt), s = std::sin(tilt);
  // b is at most a, so a square of this reach holds the ellipse at any tilt; a = 3.5 gives 5
  // pixels each way.
  const int reach = static_cast<int>(a) + 2;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      // The offset is turned into the ellipse's own axes and scaled by them, so r is 0 at the
      // centre and 1 on the rim.
      const double u = (dx * c + dy * s) / a, v = (-dx * s + dy * c) / b;
      const double r = u * u + v * v;
      if (r > 1.0) continue;
      // One term lights the side towards smaller x and y, the other darkens the rim. With a = b =
      // 10, the offset (-7, -7) has r = 0.98 and light of about 0.84, the opposite one about 0.49.
      const double light = 1.0 + 0.25 * (-dx - dy) / (a + b) - 0.35 * r * r;
      Colour& pixel = canvas.At(static_cast<int>(cx) + dx, static_cast<int>(cy) + dy);
      pixel = {stone.red * light, stone.green * light, stone.blue * light};
    }
}

std::uint8_t Byte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

std::vector<std::uint8_t> PaintBedTexture() {
  CPatternRandom random;
  CCanvas canvas(kBedTextureSize);
  PaintSand(canvas, random);
  // The sand has to come first, since pebbles overwrite what lies under them; where two overlap,
  // the later one is on top.
  for (int k = 0; k < 2200; ++k) PaintPebble(canvas, random);

  BitmapImage image;
  image.width = image.height = kBedTextureSize;
  image.rowStride = BitmapRowStride(kBedTextureSize);
  image.pixels.assign(image.rowStride * kBedTextureSize, 0);
  for (int row = 0; row < kBedTextureSize; ++row)
    for (int x = 0; x < kBedTextureSize; ++x) {
      const Colour& pixel = canvas.At(x, row);
      // Rows begin at multiples of the stride, which may exceed three bytes a pixel because bitmap
      // rows are padded; the bytes of a pixel run blue, green, red.
      std::uint8_t* bgr = image.pixels.data() + row * image.rowStride + 3 * x;
      bgr[0] = Byte(pixel.blue);
      bgr[1] = Byte(pixel.green);
      bgr[2] = Byte(pixel.red);
    }
  return EncodeBitmap(image);
}

}  // namespace

const std::vector<std::uint8_t>& BedTextureBitmap() {
  // A function-local static is initialised once, even with several threads calling, and the
  // returned reference stays valid until the program ends.
  static const std::vector<std::uint8_t> bytes = PaintBedTexture();
  return bytes;
}
