#pragma once
// What the structure files (.ldk, .levee, .pdis) share: a node range held as four 1-based
// indices in the file and kept 0-based in the records, checked against the mesh it must fit,
// and the counts that open each list of records.

#include <cstdint>
#include <string>

class CLineReader;
class CTextWriter;

// The mesh a structure file is read against: node (I, J) must have 0 <= I < ni, 0 <= J < nj.
struct MeshNodeLimits {
  int ni = 0;
  int nj = 0;
};

// A line or block of mesh nodes, 0-based. The files do not put the ends in order, and
// neither does the record.
struct NodeRange {
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;

  bool operator==(const NodeRange&) const = default;
};

// .ldk and .levee hold I1 I2 J1 J2, .pdis holds I1 J1 I2 J2.
enum class IndexOrder { IIJJ, IJIJ };

// Four indices in the file's order, each checked to name a node of the mesh before it is made
// 0-based. False when one is missing or outside the mesh.
bool ReadNodeRange(CLineReader& reader, MeshNodeLimits limits, IndexOrder order, NodeRange& range);
// The four indices 1-based, TAB-separated, without a line end.
void WriteNodeRange(CTextWriter& out, const NodeRange& range, IndexOrder order);

// A count where the file may simply end: nothing left reads as 0. False when it is negative
// or no number.
bool ReadRecordCount(CLineReader& reader, int& count);

// Bytes in the file, 0 when it cannot be read.
std::uintmax_t StructureFileSize(const std::string& path);
