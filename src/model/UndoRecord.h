#pragma once
// One numbered edit of the loaded case ("Edit_" and the edit number), holding what Undo needs
// to go back to the state before the edit and Restore Previous Undo to go forward again.
// Records live in the case data's list and are never written to a file.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/MeshBlock.h"
#include "model/NamedList.h"

class CDataSet;

struct CPoint3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The values one grid line held in one variable of a data set (or one component of a field),
// layer by layer along the line: what a line deletion takes away and its undo puts back.
struct CLineValues {
  std::string variable;  // the variable, or the field of the component
  int component = -1;    // -1 for a variable
  std::vector<double> values;
};

// A monitor point's 1-based I and J, as an edit found it.
struct CMonitorIndex {
  int i = 0, j = 0;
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

  // Whether the edit is in force: Undo reverses only an applied edit, Restore re-applies only
  // one that is not, so that neither acts twice in a row on the same edit.
  bool applied = true;
  // An edit undone before a newer edit was made: the newer one was made without it, so it is
  // never re-applied over it.
  bool superseded = false;
  // Line edits by index. A deletion (and a line move) keeps the removed line: its nodes in
  // nodesBefore, its values here, and the monitor points as they stood. A move also keeps
  // the cell and fraction at which its line went in again.
  std::vector<CLineValues> removedValues;
  std::vector<CMonitorIndex> monitorsBefore;
  int targetCell = -1;
  double targetFraction = 0.5;
  // 3D line and level deletions: the line each cut mesh lost, by mesh name, and the dropped
  // plane's mesh (its variables and field are kept in dataSetBefore); removedValues then holds
  // the values every cut variable lost, by name.
  std::vector<std::pair<std::string, std::vector<CMeshNode>>> removedMeshLines;
  std::unique_ptr<CMeshBlock> droppedPlaneMesh;
};
