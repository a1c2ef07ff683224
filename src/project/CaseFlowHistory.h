#pragma once
// The case's 2D flow history (.his) and bank-erosion history (.geo_his) as the playback sees
// them. Opening checks the file, scans it once for its frame count and the ranges over every
// frame, and puts the first record into the flow variables; a frame is then one read of one
// record at its own offset into the stream's buffer, decoded into the variables in place, or
// written as a flow results file. Opening a bank-erosion history also makes one mesh block per
// record ("BankMesh_" k, id -k) of the node positions of that time.
//
// Made on the stack by the project's forwards, over what the project holds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/FlowHistoryRecord.h"
#include "project/FlowFrameStore.h"
#include "project/FlowVariables.h"
#include "project/HistoryStreams.h"

class CCaseDataList;
class CCaseMesh;
class CDataSet;
class CMeshBlock;
class CModelParameterSet;
struct HistoryStream;

// The georeference transform whose inverse takes a bank position back to the model.
struct HistoryGeoreference {
  double x0 = 0.0, y0 = 0.0;
  double cos = 1.0, sin = 0.0;
};

class CCaseFlowHistory {
 public:
  static constexpr const char* kFlowRefusal = "Failed to load flow history file !";
  static constexpr const char* kBankRefusal = "Failed to load the Bank Erosion history file !";
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";

  CCaseFlowHistory(CCaseMesh& caseMesh, CCaseDataList* store, CHistoryStreams& histories,
                   CModelParameterSet* parameters);

  // 1 when the first record holds every active node of an ni x nj mesh (the current one) at its
  // own linear index; its second time becomes the current time. 0 for a file without a whole
  // first record.
  int CheckFlowHistoryMesh(int ni, int nj, const std::string& path);
  int CheckBankHistoryMesh(int ni, int nj, const std::string& path);

  // 1 when opened; 0 after the history's refusal (a file that cannot be opened or is shorter
  // than one record, bank meshes beyond memory) with everything as it was.
  int OpenFlowHistory(const std::string& path);
  int OpenBankErosionHistory(const std::string& path, const HistoryGeoreference& georeference);

  // 1 when the frame was shown or written; 0 for a frame outside the history, a short last
  // record (nothing changes) or a frame file that could not be written (after its message).
  int ReadFlowHistoryFrame(const HistoryFrameRequest& request);
  int ReadBankErosionHistoryFrame(const HistoryFrameRequest& request);

  // Every whole frame after the count of them, written beside outFile and renamed over it; 0
  // after "QOVA_GUI-File Save Error" when it could not be written.
  int ExportFlowHistoryAsText(const std::string& outFile);
  int ExportBankErosionHistoryAsText(const std::string& outFile);

  // The flow variables of a history (the bank erosion adds Bank_X and Bank_Y), made as the
  // open makes them: one of that name and id with a value per node stays, its ranges emptied.
  // Their table entries follow. Needs the mesh and its data set.
  FlowTargets MakeVariables(bool bank);

 private:
  int CheckMesh(FlowHistoryLayout layout, int ni, int nj, const std::string& path);
  int ReadFrame(HistoryStream& history, FlowHistoryLayout layout,
                const HistoryFrameRequest& request);
  int Export(HistoryStream& history, FlowHistoryLayout layout, const std::string& outFile);

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
  CHistoryStreams& m_histories;
  CModelParameterSet* m_parameters;
};

// Reads frame `frame` (from 1) of the history into its buffer: one read of its record at its
// own offset. False for a frame outside the history or a record the file does not hold whole;
// the current frame is then left as it was.
bool ReadHistoryRecord(HistoryStream& history, int frame);

// Records begun in a file of that size: a record counts as soon as its time can be read.
int HistoryFramesBegun(std::uint64_t fileSize, std::uint64_t recordSize);

// The whole records of a history (its frames but a short last one).
int WholeHistoryFrames(const HistoryStream& history);

// "The file <path> may be write protected or used by other application." under
// "QOVA_GUI-File Save Error".
void ReportHistoryWriteFailure(const std::string& path);
