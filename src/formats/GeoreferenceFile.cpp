/*
 * Stores the placement of a background image as three text lines and reads it back. Writer and
 * reader share one fixed order of values, held in arrays of five and four whose sizes also set how
 * many fields a line must have. Reading fills a result only from complete lines and returns it
 * after the numeric checks at the end.
 */
#include "formats/GeoreferenceFile.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "io/LineReader.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"

namespace {

// Far longer than any line of the file; a longer one is no georeference file.
constexpr std::size_t kLineLimit = 4096;

// The TAB goes before each value but the first, so no line ends in one.
template <std::size_t N>
void WriteLine(CTextWriter& writer, const std::array<double, N>& values) {
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) writer.Tab();
    writer.Fixed8(values[i]);
  }
  writer.EndLine();
}

// The next line, holding exactly N numbers.
template <std::size_t N>
bool ReadLine(CLineReader& reader, std::array<double, N>& values) {
  // On false, some values may already be overwritten; the caller then drops the arrays.
  std::string_view line;
  if (!reader.ReadLine(line, kLineLimit)) return false;
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (!TryParseDouble(fields[i], values[i])) return false;
  return true;
}

}  // namespace

std::string GeoreferenceFilePath(const std::string& imagePath) {
  // The size test keeps the unsigned subtraction from wrapping on short paths. "map.jpg" becomes
  // "map.grm", and a path of four characters or fewer becomes ".grm".
  const std::size_t kept = imagePath.size() > 4 ? imagePath.size() - 4 : 0;
  return imagePath.substr(0, kept) + ".grm";
}

bool WriteGeoreferenceFile(const std::string& path, const CGeoreference& georeference) {
  CReplacementFile file(path);
  if (!file.IsOpen()) return false;
  CTextWriter& writer = file.Writer();
  const CGeoreference& g = georeference;
  // The positions here are the indices ReadGeoreferenceFile assigns from, right before left and
  // top before bottom.
  WriteLine(writer, std::array{g.right, g.left, g.top, g.bottom, g.imageAngle});
  WriteLine(writer, std::array{g.geoX0, g.geoY0, g.geoCos, g.geoSin});
  writer.Int(g.mappingType).EndLine();
  return file.Commit();
}

std::optional<CGeoreference> ReadGeoreferenceFile(const std::string& path) {
  CLineReader reader(path);
  if (!reader.IsOpen()) return std::nullopt;
  std::array<double, 5> extent{};
  std::array<double, 4> transform{};
  if (!ReadLine(reader, extent) || !ReadLine(reader, transform)) return std::nullopt;
  std::string_view line;
  if (!reader.ReadLine(line, kLineLimit)) return std::nullopt;
  const std::vector<std::string_view> fields = SplitFields(line);
  CGeoreference g;
  // The count is tested first, so fields[0] is not touched on an empty line.
  if (fields.size() != 1 || !TryParseInt(fields[0], g.mappingType)) return std::nullopt;
  g.right = extent[0];
  g.left = extent[1];
  g.top = extent[2];
  g.bottom = extent[3];
  g.imageAngle = extent[4];
  g.geoX0 = transform[0];
  g.geoY0 = transform[1];
  g.geoCos = transform[2];
  g.geoSin = transform[3];
  // A transform that cannot be turned back (or is no number) would put the model nowhere.
  for (const double value : extent)
    if (!std::isfinite(value)) return std::nullopt;
  for (const double value : transform)
    if (!std::isfinite(value)) return std::nullopt;
  // The sum need not be 1: 0.6 and 0.8 pass, and so do 3 and 4. NaN does not compare equal to 0,
  // so this test relies on the finite checks before it.
  if (g.geoCos * g.geoCos + g.geoSin * g.geoSin == 0.0) return std::nullopt;
  return g;
}
