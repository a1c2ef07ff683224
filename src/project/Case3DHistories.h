#pragma once
// The case's 3D histories as the playback sees them: the 3D flow (.flw3d_his), the 3D
// concentration (.con3d_his) and the 3D suspended load (.sdm3d_his). Opening checks the file,
// keeps the layout it is read with, scans it once for the frame count and the ranges over
// every frame, and shows frame 1; a frame is then one read of one record at its own offset
// into the stream's buffer, cut into the planes in place, or written as a results file.
//
// Made on the stack by the project's forwards, over what the project holds.

#include <string>

#include "project/HistoryStreams.h"

class CCaseMesh;
class CGlobalSettings;

class CCase3DHistories {
 public:
  static constexpr const char* kFlowRefusal = "Failed to load 3D flow history file !";
  static constexpr const char* kConcentrationRefusal =
      "Failed to load 3D concentration history file !";
  static constexpr const char* kSuspendedLoadRefusal =
      "Failed to load 3D suspended load history file !";
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";

  CCase3DHistories(CCaseMesh& caseMesh, CHistoryStreams& histories, CGlobalSettings& settings);

  // 1 when opened; 0 for a file that cannot be opened (nothing said) or after the refusal of
  // one shorter than a record, with everything as it was.
  int Open3DFlowHistory(const std::string& path);
  // 1 when the frame was shown or written; 0 for a frame outside the history, a short last
  // record (nothing changes) or a frame file that could not be written (after its message).
  int Read3DFlowHistoryFrame(const HistoryFrameRequest& request);
  // The same for the concentration (whose frames can be written as .con3d files) and the
  // suspended load (which has no write mode: a frame asked to be written is not read).
  int Open3DConcentrationHistory(const std::string& path);
  int Read3DConcentrationHistoryFrame(const HistoryFrameRequest& request);
  int Open3DSSConcentrationHistory(const std::string& path);
  int Read3DSSConcentrationHistoryFrame(const HistoryFrameRequest& request);

 private:
  // The first record and the span of every frame of the concentration (classes 0) or the
  // suspended-load history, opened with the mesh's levels.
  int OpenScalarHistory(HistoryKind kind, const std::string& path, const char* refusal);
  int ReadScalarFrame(HistoryKind kind, const HistoryFrameRequest& request);

  CCaseMesh& m_caseMesh;
  CHistoryStreams& m_histories;
  CGlobalSettings& m_settings;
};
