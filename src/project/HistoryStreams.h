#pragma once
// The binary history files of a project that can be played back frame by frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/BinaryReader.h"
#include "model/LargeArrays.h"

struct HistoryStream {
  CBinaryReader stream;
  int recordSize = 0;  // bytes of one frame
  int frameCount = 0;  // frames found when the file was opened
  std::string path;
  int currentFrame = 0;  // the frame read last
  // The last record read; every frame is read into it, so that playing allocates nothing.
  std::vector<std::uint8_t> record;
  // The mesh the history was opened on: its active nodes in mesh order (linear indices) and
  // its node count. A frame goes only into variables of that many nodes.
  std::vector<std::uint32_t> activeNodes;
  std::size_t nodeCount = 0;
  // The revisions of the mesh and of its flow bed once the mesh last followed the bed: while
  // neither has changed and a frame brings the same bed, the mesh follows it still and its
  // nodes need not be looked at.
  std::uint64_t followedMesh = 0;
  std::uint64_t followedBed = 0;
  // The layout a 3D history was opened with, which later frames keep whatever is loaded
  // meanwhile: its level count, pressure flag and size classes.
  int levels = 0;
  int pressureFlag = 0;
  int classes = 0;
  // The arrays a 3D frame is staged in, kept from frame to frame like the record.
  std::vector<LargeVector<double>> staged;
  // The counts the first record gave that every later record must repeat to be read (the
  // water-quality numbers, the chemical layers per node, the cohesive classes).
  std::vector<std::int32_t> shape;
};

// What a history's frame reader is asked: the frame (from 1) either written as the module's
// results file (writeFlag not 0) or shown with the range mode 0 local, 1 global or 2 the given
// minimum and maximum.
struct HistoryFrameRequest {
  int writeFlag = 0;
  int frame = 1;
  std::string outFile;
  int rangeMode = 0;
  double min = 0.0;
  double max = 0.0;
};

enum class HistoryKind {
  Flow2D,
  Sediment,
  Flow3D,
  Concentration3D,
  SuspendedLoad3D,
  BankErosion,
  WaterQuality,
  Chemical,
  Cohesive,
};

class CHistoryStreams {
 public:
  HistoryStream& Get(HistoryKind kind) { return m_streams[static_cast<int>(kind)]; }
  const HistoryStream& Get(HistoryKind kind) const { return m_streams[static_cast<int>(kind)]; }
  void CloseAll() {
    for (HistoryStream& history : m_streams) history.stream.Close();
  }

 private:
  std::array<HistoryStream, 9> m_streams;
};
