/*
 * Builds the refusal the terrain readers share and accepts a count only from zero to the caller's
 * capacity.
 */
#include "formats/TerrainFileSupport.h"

#include "io/LineReader.h"

FileOutcome TerrainFileRefusal() {
  return FileOutcome::Refused("File cannot be loaded!", "QOVA_MESH-Error");
}

bool ReadTerrainCount(CLineReader& in, std::uintmax_t capacity, int& count) {
  return in.ReadInt(count) && count >= 0 && static_cast<std::uintmax_t>(count) <= capacity;
}
