#pragma once
// The vertical layer file (.fuz) of a 3D case. No header: for every wet node of the mesh, in
// node order, a line of five integers apart by TABs (the node number j x NI + i + 1, the node's
// bed level counted from 1, then 0, 1 and 0), followed by its level elevations from the bottom
// up, one per line, in fixed notation with 8 decimals. Read as numbers apart by any white
// space, so line breaks inside an entry do not matter.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"
#include "model/LargeArrays.h"

struct VerticalLayerEntry {
  int nodeNumber = 0;  // the node index + 1 as written; not looked at when read
  int bedLevel = 1;    // the lowest level of the node's water column, from 1; 0 for none
};

struct VerticalLayerFileContent {
  int levelCount = 0;
  std::vector<VerticalLayerEntry> entries;
  LargeVector<double> elevations;  // levelCount per entry, the bottom level first

  std::span<const double> Column(std::size_t entry) const {
    return {elevations.data() + entry * static_cast<std::size_t>(levelCount),
            static_cast<std::size_t>(levelCount)};
  }
};

struct VerticalLayerLimits {
  int wetNodes = 0;    // the entries the file must hold
  int levelCount = 0;  // the elevations of every entry
  // Every node of the mesh, dead ones too, keeps a value per level once the file is taken:
  // what the file may make the loader allocate.
  long long meshNodes = 0;
};

// Missing, without a message, when the file cannot be opened. Refused with "The vertical layer
// file does not hold an entry for every wet node of the mesh." when the levels of the mesh
// (nodes x levels) are more than the file can hold, when it ends before the last entry, or
// when an entry names a bed level outside 0 .. levelCount.
FileRead<VerticalLayerFileContent> ReadVerticalLayerFile(const std::string& path,
                                                         VerticalLayerLimits limits);

// Replaces the file with the entries. Missing when it cannot be created, refused when a write
// fails; neither has a message, as the program does not report them.
FileOutcome WriteVerticalLayerFile(const std::string& path,
                                   const VerticalLayerFileContent& content);
