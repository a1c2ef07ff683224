#pragma once
// The 3D model's line and level edits: an I or J mesh line inserted into or deleted from the 2D
// mesh, or a level surface inserted or deleted, and every plane family kept consistent with it
// (plane meshes, plane variables and fields, plane layers, their names and ids, the layer
// tables, added-plane lists, counts and the 3D Plot Control bar).
//
// A line cuts the I-J planes and, along the same axis, the K-I planes (I line) or the J-K
// planes (J line); the J-K (I line) or K-I (J line) family gains or loses the plane of that
// line. A level cuts the J-K and K-I planes along their level axis, and the I-J family gains
// or loses the level's plane. New planes are interpolated between their neighbours.
//
// Tools call with replay 0: the edit is located, checked, then recorded through the undo
// history (a refused edit records nothing). Undo and Restore Previous Undo replay by the
// indices the record keeps (replay 1), which records nothing and leaves node strings to them.

#include <utility>
#include <vector>

#include "view/GridLineChange.h"
#include "view/PlaneRebuildHost.h"

class CCaseData;
class CDataSet;
class CField;
class CMeshBlock;
class CVariable;
class CMonitorPointIndexing;
class CBoundaryReload;
class CPlaneCommands;
class CPlaneLayers;
class CUndoHistory;
class CUndoRecord;
struct CViewContext;
struct CViewState;

class CPlaneUpkeep : public IPlaneRebuildHost {
 public:
  CPlaneUpkeep(CViewContext& context, CViewState& state, CPlaneLayers& planes, CPlaneCommands& bar,
               CBoundaryReload& boundaries)
      : m_context(context),
        m_state(state),
        m_planes(planes),
        m_bar(bar),
        m_boundaries(boundaries) {}

  // The history that records new edits and the monitor points a line edit renumbers; without
  // a history new edits are made unrecorded.
  void SetEditing(CUndoHistory* history, CMonitorPointIndexing* monitors) {
    m_history = history;
    m_monitors = monitors;
  }

  void Rebuild3DPlanesAfterAddILine(const double* x, const double* y, const double* z,
                                    const int* replay) override;
  void Rebuild3DPlanesAfterDeleteILine(const double* x, const double* y, const double* z,
                                       const int* replay) override;
  void Rebuild3DPlanesAfterAddJLine(const double* x, const double* y, const double* z,
                                    const int* replay) override;
  void Rebuild3DPlanesAfterDeleteJLine(const double* x, const double* y, const double* z,
                                       const int* replay) override;
  // The level table already holds the inserted level (or lacks the deleted one); the level
  // count follows here.
  void Rebuild3DPlanesAfterAddSurface(const int* level, const double* fraction,
                                      const int* replay) override;
  void Rebuild3DPlanesAfterDeleteSurface(const int* level, const double* fraction,
                                         const int* replay) override;
  void Replay3DEdit(const CUndoRecord& record, bool undo) override;
  void Rebuild3DPlanesAfterNewLevels() override;

  // The edits by index, without locating or recording. False when refused: an insertion
  // needs 0 <= cell <= count - 2, a deletion a line of a mesh with more than two and, for a
  // level, one strictly between bed and surface.
  bool InsertLine(MeshDirection line, int cell, double t);
  bool DeleteLine(MeshDirection line, int removed);
  bool InsertLevel(int cell, double t);
  bool DeleteLevel(int removed);

 private:
  // What one edit cuts: a line edit cuts the 2D mesh, the I-J planes and the family across it
  // (along that family's J axis); a level edit the J-K and K-I planes along their level axis.
  // The edited family gains or loses one plane.
  struct Edit {
    bool level = false;
    MeshDirection line = MeshDirection::I;
    int edited = 0;   // orientation of the family that gains or loses a plane
    int across = -1;  // orientation of the family a line edit also cuts
  };
  struct Cut {
    std::vector<std::pair<CMeshBlock*, MeshDirection>> meshes;
    std::vector<std::pair<CVariable*, MeshDirection>> variables;
    std::vector<std::pair<CField*, MeshDirection>> fields;
  };
  static Edit LineEdit(MeshDirection line);
  static Edit LevelEdit();

  void AddLineAt(MeshDirection line, const double* x, const double* y, const double* z, int replay);
  void DeleteLineAt(MeshDirection line, const double* x, const double* y, const double* z,
                    int replay);
  int Count(int orientation) const;
  int EditCount(const Edit& edit) const;
  Cut CutOf(const Edit& edit) const;
  bool Apply(const Edit& edit, bool insert, int index, double t);
  void Keep(const Edit& edit, int removed, CUndoRecord& record) const;
  void PutBack(const Edit& edit, int index, bool last, const CUndoRecord& record);
  bool UndoDeletion(const Edit& edit, const CUndoRecord& record);
  void InsertPlane(int orientation, int cell, double t);
  void DropPlane(int orientation, int removed);
  void RenumberLevels(int from, int step);
  void RebindFamily(int orientation);
  void RebindBaseLayer();
  void SetCount(int orientation, int count);
  void ShiftNodeStrings(MeshDirection line, bool insert, int index);
  void Renew(const Edit& edit);
  CCaseData* Case() const;
  CDataSet* Data() const;

  CViewContext& m_context;
  CViewState& m_state;
  CPlaneLayers& m_planes;
  CPlaneCommands& m_bar;
  CBoundaryReload& m_boundaries;
  CUndoHistory* m_history = nullptr;
  CMonitorPointIndexing* m_monitors = nullptr;
};
