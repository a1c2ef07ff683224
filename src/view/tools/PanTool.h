#pragma once
// Mode 2, pan: the picture follows the pointer, mesh and background image together; the axes
// frame's labels follow the drag and keep it at the release. Mode 21, pan image: the image
// alone moves over the mesh, its home window with it (what it does at the release belongs to
// the image tools). Both move from what the press saved, by the world (and image) distance
// between the press point and the pointer, in interactive mode.

#include "view/tools/IMouseTool.h"

struct CImagePlacement;
struct CToolState;
struct CViewContext;
struct CViewState;

class CPanTool : public IMouseTool {
 public:
  enum Target { kViewAndImage, kImageOnly };

  CPanTool(CViewContext& context, CViewState& view, CImagePlacement& image, CToolState& tools,
           Target target)
      : m_context(context), m_view(view), m_image(image), m_tools(tools), m_target(target) {}

  void OnDrag(const CToolEvent& event) override;
  bool OnRelease(const CToolEvent& event) override;

 private:
  void MoveView();
  void MoveImage();

  CViewContext& m_context;
  CViewState& m_view;
  CImagePlacement& m_image;
  CToolState& m_tools;
  Target m_target;
};
