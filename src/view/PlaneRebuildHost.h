#pragma once
// The 3D plane code's part in the mesh edits: in the 3D model the add and delete tools and the
// undo history hand line edits to it, with the model point (x, y, z) and whether the call comes
// from Undo or Restore Previous Undo (1) or from a tool (0, the plane code then records the
// edit itself through the undo history); vertical levels likewise. Until the 3D planes can be
// edited these do nothing and record nothing.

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
};

// The host while the 3D planes cannot be edited: every call does nothing.
class CNoPlaneRebuild : public IPlaneRebuildHost {};
