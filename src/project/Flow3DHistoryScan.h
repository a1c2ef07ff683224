#pragma once
// The ranges of a 3D flow history over its whole frames, for the opener: the records are read
// in pieces of whole columns, never whole, and large histories in parts side by side, each with
// a reader of its own; nothing is stored.

#include <array>
#include <cstdint>
#include <string>

#include "formats/Flow3DHistoryRecord.h"
#include "project/Case3DResults.h"

class CBinaryReader;

struct Flow3DHistorySpans {
  std::array<PlaneRange, kFlow3DQuantities> quantities;
  std::array<PlaneRange, kFlow3DColumnVariables> columns;
};

// Frames 1 to `frames` of the history opened in `file` from `path`, records of `recordBytes`
// in `layout`, widened frame by frame as ScanFlow3DHistoryRecord spans them; the frames from
// the first one that cannot be read whole on are left out.
Flow3DHistorySpans ScanFlow3DHistory(CBinaryReader& file, const std::string& path,
                                     const Flow3DRecordLayout& layout, std::uint64_t recordBytes,
                                     int frames);
