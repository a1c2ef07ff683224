#pragma once
// The bed properties file (.bed) of a case, in CR LF lines with TABs between the fields:
//   C TAB L                      size classes and bed layers
//   the minimum layer thickness
//   S                            bed samples
//   S sample lines               k, porosity, then each class fraction followed by a TAB
//   per wet node, in node order  j + 1, i + 1, erodibility (an integer), maximum erosion and
//                                maximum deposition thickness; then L layer lines: l, the
//                                layer's thickness and its sample number (a real)
// Integers in decimal, reals in fixed notation with 8 decimals. Dead nodes have no lines: the
// reader follows the mesh's pattern of wet nodes, and skips the numbers kept for the eye.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"

struct BedSampleRecord {
  double porosity = 0.0;
  std::vector<double> fractions;  // one per size class
};

struct BedNodeRecord {
  int i = 0, j = 0;           // from 0; the file counts from 1
  long long erodibility = 0;  // a whole number; the file's are ints
  double maxErosion = 0.0;
  double maxDeposition = 0.0;
};

struct BedFileContent {
  int classes = 0;  // as the file states it, 0 included
  int layers = 0;
  double minThickness = 0.0;
  std::vector<BedSampleRecord> samples;
  std::vector<BedNodeRecord> nodes;  // the wet nodes, in node order
  // Per node of `nodes`, for each layer its thickness and its sample number.
  std::vector<double> layerValues;

  // The fractions of the last sample line: what every wet node's bed is made of once read.
  std::vector<double> LastFractions() const;
};

struct BedFileLimits {
  int ni = 0, nj = 0;
  std::span<const std::uint8_t> wet;  // per node j x NI + i: whether the file describes it
  int sampleTableSize = 500;
};

// "Fail to load .bed file !": what a bed file that cannot be taken gives, also when there is no
// mesh to take it for.
FileOutcome BedFileNotLoaded();

// Whether the file's first line (up to 200 characters) holds anything: a case whose bed file
// is missing or starts empty gets the default bed instead.
bool BedFileHasEntries(const std::string& path);

// Whole, before anything in memory changes. Missing when the file cannot be opened, refused
// when its counts are negative, its samples more than the table holds, its counts more than
// the file can hold (checked as products: the sample table, the node lines, and the layer and
// class values the mesh would keep per node), or when it ends early. Both carry "Fail to load
// .bed file !" with "QOVA_GUI-File Error".
FileRead<BedFileContent> ReadBedFile(const std::string& path, BedFileLimits limits);

// Replaces the file; S is the number of samples. Missing when it cannot be created, refused
// when a write fails; neither has a message, as the program does not report them.
FileOutcome WriteBedFile(const std::string& path, const BedFileContent& content);
