#pragma once
// The background image behind the mesh and its fitting to the map: File > Import > Bitmap
// Image, the Image Editing toolbar (zoom, turn and move the image, pan it with the mouse, pick
// two reference points, Transform Coordinates, Set Editing Properties, Delete Image), Show/Hide
// Image, and the loading of an image with its ".grm" that the project file's reader also calls.
//
// The image lies in its own plane (pixels of a fresh image). The image window is the piece
// of that plane the window shows; the home window is the one Zoom to Full Size goes back to. Every
// step works out again the transform from the image plane to the map that the placement over
// the mesh implies; two reference points with typed map coordinates solve it outright and
// re-express the case data in it.

#include <array>
#include <memory>
#include <string>

#include "view/BackgroundImageLoading.h"
#include "view/ImagePlacement.h"
#include "view/tools/ImageToolTarget.h"

class CCmdUI;
class CCommandRouter;
class CImagePanTool;
class CPanTool;
class CReferencePointTool;
class CShapeCommands;
class CToolTable;
class CVariableDisplay;
class IImageDialogsHost;
struct CToolEvent;
struct CToolState;
struct CViewContext;
struct CViewState;

class CImageCommands : public IImageToolTarget, public IBackgroundImageLoading {
 public:
  CImageCommands(CViewContext& context, CViewState& state, CToolState& toolState,
                 CShapeCommands& shapes, CVariableDisplay& display, IImageDialogsHost& host);
  ~CImageCommands() override;

  void Register(CCommandRouter& router);
  // Where the image lies and how it is fitted to the map: the project's files, the navigation
  // tools and the picture read it from here.
  CImagePlacement& Placement() { return m_placement; }
  const CImagePlacement& Placement() const { return m_placement; }
  // Pan Image (21: the drag, and the fit at its release) and Select Reference Point (22).
  void RegisterTools(CToolTable& table);

  void OnFileImportBitmapImage() override;
  // The image at `path` and its ".grm", when there is one.
  void LoadBackgroundImage(const std::string& path) override;

  void OnZoomInImage() { ScaleImage(-1.0); }
  void OnZoomOutImage() { ScaleImage(1.0); }
  void OnRotateAnticlockwise();
  void OnRotateClockwise();
  void OnMoveLeft() { MoveImage(1.0, 0.0); }
  void OnMoveRight() { MoveImage(-1.0, 0.0); }
  void OnMoveUpward() { MoveImage(0.0, -1.0); }
  void OnMoveDownward() { MoveImage(0.0, 1.0); }
  void OnPanImage();
  void OnSelectReferencePoint();
  void OnTransformCoordinates();
  void OnSetEditingProperties();
  void OnDeleteImage();
  void OnShowHideImage();

  // Enabled with data loaded and the image shown.
  void OnUpdateImageStep(CCmdUI& ui) const;
  void OnUpdatePanImage(CCmdUI& ui) const;
  // Shared by Delete Image: checked in mode 22 too.
  void OnUpdateSelectReferencePoint(CCmdUI& ui) const;
  void OnUpdateShowHideImage(CCmdUI& ui) const;

  // The transform the current placement implies, from the two reference points; the view's
  // image transform and both flags when it gives one.
  void UpdateImageTransform() override;
  // The transform solved from the picked and target points, applied to the case data.
  void ComputeImageGeoreference();
  // Mode 22's release at window point (x, y): the dialog for the next point of the pair.
  void OnReferencePointReleased(int x, int y) override;

  // How many points of the current pair have been given (the tool's click counter).
  int PickedPointCount() const;
  const std::array<double, 4>& ReferencePoints() const { return m_reference; }

 private:
  bool ImageShown() const;
  void ScaleImage(double direction);
  void MoveImage(double dx, double dy);
  void AfterStep();
  void ReadGeoreference(const std::string& path);
  // The stored or solved fit applied to the case's data: bounding box, extent, origin, axes,
  // mesh, scatter points and shapes in the frame of the image.
  void ApplyFitToCaseData(bool meshExtent);
  bool ImageToModel(double imageX, double imageY, double& modelX, double& modelY);

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CShapeCommands& m_shapes;
  CVariableDisplay& m_display;
  IImageDialogsHost& m_host;
  CImagePlacement m_placement;
  // The two image points the interactive fit follows: x1, y1, x2, y2.
  std::array<double, 4> m_reference{0.0, 0.0, 100.0, 100.0};
  // The points picked on the image (image plane) and their map points: x1, y1, x2, y2.
  std::array<double, 4> m_picked{};
  std::array<double, 4> m_target{};
  std::unique_ptr<CPanTool> m_panDrag;
  std::unique_ptr<CImagePanTool> m_panTool;
  std::unique_ptr<CReferencePointTool> m_referenceTool;
};
