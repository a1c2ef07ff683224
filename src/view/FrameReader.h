#pragma once
// How the frame exports read a history's frames: through the history-type table, whose
// entries the history readers fill. A type without a reader has no frames to export. Tests
// hand the exports a stub instead.

#include "project/HistoryStreams.h"

class CProject;

class IFrameReader {
 public:
  virtual ~IFrameReader() = default;
  virtual bool HasReader(int historyType) const = 0;
  virtual int FrameCount(CProject& project, int historyType) const = 0;
  // The reader's result: 0 when the frame was not read.
  virtual int ReadFrame(CProject& project, int historyType, const HistoryFrameRequest& request) = 0;
};

class CHistoryTableReader : public IFrameReader {
 public:
  bool HasReader(int historyType) const override;
  int FrameCount(CProject& project, int historyType) const override;
  int ReadFrame(CProject& project, int historyType, const HistoryFrameRequest& request) override;
};
