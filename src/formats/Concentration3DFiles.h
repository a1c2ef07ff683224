#pragma once
// The solver's 3D concentration and suspended-load results, for the active columns only, in
// mesh order (j outer, i inner); the text files are numbers between white space.
//   .con3d       T, NI NJ NK (unused), NK, 1 (unused); per active column its NK values
//   .sdm3d, .sdm_mdw3d   T; per size class c, per active column three integers (unused) and NK
//                values
//   .con3d_his   records of T (double) and per active column one integer and NK floats
//   .sdm3d_his   records of T (double) and per class, per active column three integers and NK
//                floats
// Everything staged column by column as the 3D readers cut their planes: the value of column
// n at level k at n NK + k, dead columns 0.
//
// A .con3d_his record can be written as a .con3d file: T, NI NJ NK, NK and 1 TAB separated on
// the first line, then every value on a line of its own, scientific with eight decimals, LF.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"
#include "model/LargeArrays.h"

// The columns a 3D file is read for: NI x NJ, the columns it holds flagged (j NI + i).
struct Columns3D {
  int ni = 0, nj = 0;
  std::span<const std::uint8_t> active;
};

struct Concentration3DContent {
  double time = 0.0;
  int levels = 0;  // the header's NK
  LargeVector<double> staged;
  double min = 1e20, max = -1e20;  // over the active columns
};

struct SuspendedLoad3DContent {
  double time = 0.0;
  std::vector<LargeVector<double>> classes;  // one staged array per size class
  double min = 1e20, max = -1e20;            // over every class of the active columns
};

// "Fail to load 3D concentration results file !" and "Fail to load 3D suspended load results
// file !" under "QOVA_GUI-File Error".
FileOutcome Concentration3DNotLoaded();
FileOutcome SuspendedLoad3DNotLoaded();

// Whole, before anything changes. Missing (no message) when the file cannot be opened; refused
// with the message for a level count below 1 or fewer numbers than the columns need.
FileRead<Concentration3DContent> ReadConcentration3DFile(const std::string& path,
                                                         const Columns3D& columns);
FileRead<SuspendedLoad3DContent> ReadSuspendedLoad3DFile(const std::string& path,
                                                         const Columns3D& columns, int levels,
                                                         int classes);

// Record sizes: 8 + A (4 + 4 NK) and 8 + NC A (12 + 4 NK).
std::uint64_t Concentration3DRecordBytes(std::size_t activeColumns, int levels);
std::uint64_t SuspendedLoad3DRecordBytes(std::size_t activeColumns, int levels, int classes);

double Decode3DRecordTime(const std::uint8_t* record);

// The record's values into the staged arrays (one per class for the suspended load) at the
// active columns `active` (linear indices); the least and greatest value read come back.
struct RecordSpan {
  double min = 1e20, max = -1e20;
};
RecordSpan DecodeConcentration3DRecord(const std::uint8_t* record, int levels,
                                       std::span<const std::uint32_t> active, double* staged);
RecordSpan DecodeSuspendedLoad3DRecord(const std::uint8_t* record, int levels,
                                       std::span<const std::uint32_t> active,
                                       std::span<double* const> classes);
// The same span without storing anything.
RecordSpan ScanConcentration3DRecord(const std::uint8_t* record, int levels,
                                     std::size_t activeColumns);
RecordSpan ScanSuspendedLoad3DRecord(const std::uint8_t* record, int levels,
                                     std::size_t activeColumns, int classes);

// The record as a .con3d file of its own, written beside path and renamed over it. Missing
// when it cannot be made, refused when a write fails; the old file stays either way.
FileOutcome WriteConcentration3DFrameFile(const std::string& path, const std::uint8_t* record,
                                          int levels, std::size_t activeColumns, int ni, int nj);
