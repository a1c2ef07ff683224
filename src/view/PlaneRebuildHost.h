#pragma once
// The 3D plane code's part in the mesh edits: in the 3D model the add and delete tools and the
// undo history hand line edits to it, with the model point (x, y, z) and whether the call comes
// from Undo or Restore Previous Undo (1) or from a tool (0, the plane code then records the
// edit itself through the undo history); vertical levels likewise. Until the 3D planes can be
// edited these do nothing and record nothing.

class CUndoRecord;

class IPlaneRebuildHost {
 public:
  virtual ~IPlaneRebuildHost() = default;
  virtual void Rebuild3DPlanesAfterAddILine(const double* /*x*/, const double* /*y*/,
                                            const double* /*z*/, const int* /*fromUndo*/) {}
  virtual void Rebuild3DPlanesAfterDeleteILine(const double* /*x*/, const double* /*y*/,
                                               const double* /*z*/, const int* /*fromUndo*/) {}
  virtual void Rebuild3DPlanesAfterAddJLine(const double* /*x*/, const double* /*y*/,
                                            const double* /*z*/, const int* /*fromUndo*/) {}
  virtual void Rebuild3DPlanesAfterDeleteJLine(const double* /*x*/, const double* /*y*/,
                                               const double* /*z*/, const int* /*fromUndo*/) {}
  virtual void Rebuild3DPlanesAfterAddSurface(const int* /*level*/, const double* /*fraction*/,
                                              const int* /*fromUndo*/) {}
  virtual void Rebuild3DPlanesAfterDeleteSurface(const int* /*level*/, const double* /*fraction*/,
                                                 const int* /*fromUndo*/) {}
  // Undo (undo true) or Restore Previous Undo of a 3D line or level edit (kinds 4 to 9), the
  // level table already set. This host replays lines at the record's point and levels by
  // index (undoing an added level takes away the one behind the record's index, undoing a
  // deleted one inserts behind the level below); the plane code replays by what it keeps.
  virtual void Replay3DEdit(const CUndoRecord& record, bool undo);
  // Every column's levels were stretched anew ("Initial Bed Elevation_IJ_" + k): the plane
  // meshes and the J-K and K-I elevations follow them.
  virtual void Rebuild3DPlanesAfterNewLevels() {}
};

// The host while the 3D planes cannot be edited: every call does nothing.
class CNoPlaneRebuild : public IPlaneRebuildHost {};
