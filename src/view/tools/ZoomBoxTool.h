#pragma once
// Mode 1: a box dragged from the press point becomes the view extent. While the button is held
// the box is a rubber band over the kept picture; at the release a box wider and higher than
// 1e-10 world units is shown, the background image's window taking the same box in its own
// plane. Either way the axes frame loses its drag and the picture is drawn again. A click
// without movement changes nothing.

#include "view/tools/IMouseTool.h"

struct CImagePlacement;
struct CToolState;
struct CViewContext;
struct CViewState;

class CZoomBoxTool : public IMouseTool {
 public:
  CZoomBoxTool(CViewContext& context, CViewState& view, CImagePlacement& image, CToolState& tools)
      : m_context(context), m_view(view), m_image(image), m_tools(tools) {}

  void OnDrag(const CToolEvent& event) override;
  bool OnRelease(const CToolEvent& event) override;
  // The band from the press point to the last point while the button is down.
  void DrawOverlay(IOverlayPainter& painter) const override;

 private:
  void ZoomToBox(const CPixelPoint& from, const CPixelPoint& to);

  CViewContext& m_context;
  CViewState& m_view;
  CImagePlacement& m_image;
  CToolState& m_tools;
};
