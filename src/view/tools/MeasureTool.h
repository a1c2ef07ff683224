#pragma once
// Measure Distance (tool 37): two clicks, each marked in the current plot layer's
// "ExtractData" list as "Dis_1" and "Dis_2", then "The distance is <d>" in map units (the
// georeference transform applied to both points). The clicks are counted on the shared tool
// click counter, which choosing the tool leaves as it is: a first click left by another tool
// completes a measurement.

#include "view/tools/IMouseTool.h"

class CCmdUI;
class CCommandRouter;
class CNodeList;
struct CToolState;
struct CViewContext;

class CMeasureTool : public IMouseTool {
 public:
  CMeasureTool(CViewContext& context, CToolState& state) : m_context(context), m_state(state) {}

  // 33016.
  void Register(CCommandRouter& router);
  void OnMeasureDistance();
  // Enabled while data is loaded, checked while the tool is the one.
  void OnUpdateMeasureDistance(CCmdUI& ui) const;

  bool OnRelease(const CToolEvent& event) override;

 private:
  CNodeList* Points() const;
  void Mark(int number, const CToolEvent& event);
  void ShowPoints(int shown);
  void TellDistance();

  CViewContext& m_context;
  CToolState& m_state;
};
