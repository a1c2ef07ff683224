#pragma once
// One numbered edit of the loaded case ("Edit_" and the edit number), holding what Undo needs
// to go back to the state before the edit and Restore Previous Undo to go forward again.
// Records live in the case data's list and are never written to a file.

#include <memory>
#include <string>
#include <vector>

#include "model/MeshBlock.h"
#include "model/NamedList.h"

class CDataSet;

struct CPoint3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

class CUndoRecord : public CNamedItem {
 public:
  // Kinds of edit.
  enum Kind {
    kMoveNode = 0,
    kMoveILine = 1,
    kMoveJLine = 2,
    kInsertILine = 4,
    kDeleteILine = 5,
    kInsertJLine = 6,
    kDeleteJLine = 7,
    kAddLevel = 8,
    kRemoveLevel = 9,
    kValuesInBlock = 10,
    kValuesInPolygon = 11,
    kNodeTypes = 12,
    kExtendMesh = 13,
  };

  CUndoRecord();
  CUndoRecord(const std::string& name, int id, int kind);
  ~CUndoRecord() override;

  // Each setter ignores a null array or a count below 1 and then leaves the record as it was.
  void SetValuesBefore(const double* values, const int& count);
  void SetValuesAfter(const double* values, const int& count, const std::string& variable,
                      const std::string& field);
  void SetNodesBefore(const CMeshNode* nodes, const int& count);
  void SetNodesAfter(const CMeshNode* nodes, const int& count);
  void SetDataSetBefore(const CDataSet& dataSet);
  void SetDataSetAfter(const CDataSet& dataSet);

  // The vertical level that undoing an added level (kind 8) takes away.
  int LevelRemovedByUndo() const { return fraction > 0.5 ? lineI + 1 : lineI; }

  int kind = -1;
  int lineI = -1;
  int lineJ = -1;
  int nodeIndex = -1;
  double fraction = 0.5;
  double fraction2 = 0.5;
  int niBefore = 0, njBefore = 0;
  int niAfter = 0, njAfter = 0;
  std::vector<double> valuesAfter;
  std::vector<double> valuesBefore;
  int countAfter = 0;  // entries of valuesAfter or of nodesAfter, whichever the edit filled
  int countNodesBefore = 0;
  std::string variableName;
  std::string fieldName;
  CPoint3 pointBefore;
  CPoint3 pointAfter;
  std::vector<CMeshNode> nodesAfter;
  std::vector<CMeshNode> nodesBefore;
  std::unique_ptr<CDataSet> dataSetAfter;
  std::unique_ptr<CDataSet> dataSetBefore;
};
