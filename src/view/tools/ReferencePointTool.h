#pragma once
// Mode 22, select reference point: each release asks for the map coordinates of the image
// point under it; the second of a pair fits the image.

#include "view/tools/IMouseTool.h"

class IImageToolTarget;

class CReferencePointTool : public IMouseTool {
 public:
  explicit CReferencePointTool(IImageToolTarget& images) : m_images(images) {}

  bool OnRelease(const CToolEvent& event) override;

 private:
  IImageToolTarget& m_images;
};
