/*
 * Each timer tick flips a two-state phase in the view state and redraws the scene with it, for
 * vectors and streamlines independently.
 */
#include "view/AnimationStep.h"

#include "model/GlobalSettings.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

void CAnimationStep::OnAnimationTimer() {
  CScene* scene = m_context.scene;
  if (!scene || !m_context.settings || m_context.settings->dataLoaded == 0) return;
  const CPlotLayer* layer = scene->GetCurrentPlotLayer();
  if (!layer) return;
  CViewState& s = m_state;
  if (layer->GetStyle().vectors != 0 && s.m_bAnimateVectors != 0) {
    // The scene takes both phases in one call, so the streamlines' present phase is passed back
    // unchanged. The stored phase is 0 or 1 and the scene gets 1 or 2: stored 0 draws 1 and
    // becomes 1, the next tick draws 2 and returns to 0.
    scene->SetAnimationPhases(s.m_nVectorPhase + 1, scene->GetStreamlinePhase());
    m_context.surface->Redraw();
    s.m_nVectorPhase = 1 - s.m_nVectorPhase;
  }
  if (layer->GetStyle().streamlines != 0 && s.m_bAnimateStreamlines != 0) {
    scene->SetAnimationPhases(scene->GetVectorPhase(), s.m_nStreamlinePhase + 1);
    m_context.surface->Redraw();
    s.m_nStreamlinePhase = 1 - s.m_nStreamlinePhase;
  }
}
