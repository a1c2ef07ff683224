#pragma once
// The binary history files of a project that can be played back frame by frame.

#include <array>
#include <string>

#include "io/BinaryReader.h"

struct HistoryStream {
  CBinaryReader stream;
  int recordSize = 0;  // bytes of one frame
  int frameCount = 0;  // frames found when the file was opened
  std::string path;
  int currentFrame = 0;  // the frame read last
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
