#pragma once
// Mode 21, pan image: the drag is the pan tool's image-only move; a release away from the press
// works out the fit of the image where it now lies.

#include "view/tools/IMouseTool.h"

class IImageToolTarget;
class CPanTool;
struct CToolState;

class CImagePanTool : public IMouseTool {
 public:
  CImagePanTool(CPanTool& drag, IImageToolTarget& images, const CToolState& tools)
      : m_drag(drag), m_images(images), m_tools(tools) {}

  void OnDrag(const CToolEvent& event) override;
  bool OnRelease(const CToolEvent& event) override;

 private:
  CPanTool& m_drag;
  IImageToolTarget& m_images;
  const CToolState& m_tools;
};
