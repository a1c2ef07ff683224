#pragma once
// What the three terrain files (.mesh_xyz, .mesh_mcs, .asc) share: one refusal for whatever is
// wrong with them, and counts checked against what the file can hold.

#include <cstdint>

#include "formats/FileOutcome.h"

class CLineReader;

// "File cannot be loaded!" under "QOVA_MESH-Error".
FileOutcome TerrainFileRefusal();

// A count from the file: at least 0 and at most `capacity`, the most the rest of the file can
// hold.
bool ReadTerrainCount(CLineReader& in, std::uintmax_t capacity, int& count);
