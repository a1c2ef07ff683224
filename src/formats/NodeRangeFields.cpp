#include "formats/NodeRangeFields.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "io/LineReader.h"
#include "io/TextWriter.h"

namespace {

// A 1-based index of a mesh of `size` nodes along its direction, made 0-based. The check comes
// before the subtraction: a file may hold any int, INT_MIN included.
bool ToZeroBased(int oneBased, int size, int& index) {
  if (oneBased < 1 || oneBased > size) return false;
  index = oneBased - 1;
  return true;
}

}  // namespace

bool ReadNodeRange(CLineReader& reader, MeshNodeLimits limits, IndexOrder order, NodeRange& range) {
  int i1 = 0, second = 0, third = 0, j2 = 0;
  if (!reader.ReadInt(i1) || !reader.ReadInt(second) || !reader.ReadInt(third) ||
      !reader.ReadInt(j2))
    return false;
  if (order == IndexOrder::IIJJ) std::swap(second, third);
  const int j1 = second, i2 = third;
  NodeRange read;
  if (!ToZeroBased(i1, limits.ni, read.I1) || !ToZeroBased(j1, limits.nj, read.J1) ||
      !ToZeroBased(i2, limits.ni, read.I2) || !ToZeroBased(j2, limits.nj, read.J2))
    return false;
  range = read;
  return true;
}

void WriteNodeRange(CTextWriter& out, const NodeRange& range, IndexOrder order) {
  // In 64 bits, so that no index kept in memory overflows on its way out.
  const auto oneBased = [](int index) { return static_cast<long long>(index) + 1; };
  const bool iFirst = order == IndexOrder::IIJJ;
  out.Int(oneBased(range.I1)).Tab().Int(oneBased(iFirst ? range.I2 : range.J1)).Tab();
  out.Int(oneBased(iFirst ? range.J1 : range.I2)).Tab().Int(oneBased(range.J2));
}

bool ReadRecordCount(CLineReader& reader, int& count) {
  count = 0;
  if (reader.AtEnd()) return true;
  return reader.ReadInt(count) && count >= 0;
}

std::uintmax_t StructureFileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}
