#pragma once
// The select tool (mode 5): a press picks the colour legend, the two title labels and the
// notes under it (each keeps whether it was hit) and, with shapes loaded, the shape under it;
// a drag moves what was picked, by whole pixels, notes placed in the world by the world
// distance as well; a double-click on the legend opens the display sheet on its Legend page,
// and one on notes opens the text dialog of each picked note in turn.
//
// A drag redraws once per move, however many items it moves.

#include <functional>

#include "view/tools/IMouseTool.h"

class CDisplayToggles;
class CTextLabel;
class IAnnotationHost;
struct CToolState;
struct CViewContext;

class CSelectTool : public IMouseTool {
 public:
  // `pickShape` is the shape pick at a world point (any kind), asked only while the project
  // has shapes.
  using ShapePick = std::function<void(double worldX, double worldY)>;

  CSelectTool(CViewContext& context, CToolState& state, CDisplayToggles& toggles,
              IAnnotationHost& host, ShapePick pickShape);

  void OnPress(const CToolEvent& event) override;
  void OnDrag(const CToolEvent& event) override;
  void OnDoubleClick(const CToolEvent& event) override;

 private:
  // The window point with y upward.
  double UpwardY(int y) const;
  void MoveNote(CTextLabel& label, double dx, double dy, const CToolEvent& event);

  CViewContext& m_context;
  CToolState& m_state;
  CDisplayToggles& m_toggles;
  IAnnotationHost& m_host;
  ShapePick m_pickShape;
  // The press's world point.
  double m_pressX = 0.0, m_pressY = 0.0, m_pressZ = 0.0;
};
