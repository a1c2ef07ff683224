#pragma once
// Timer 2's step: while data is shown, the current plot layer's vectors and streamlines, each
// when its animation is switched on, take the next of their two drawing phases (1, 2, 1, 2...),
// and the picture is drawn again for each.

struct CViewContext;
struct CViewState;

class CAnimationStep {
 public:
  CAnimationStep(CViewContext& context, CViewState& state) : m_context(context), m_state(state) {}

  void OnAnimationTimer();

 private:
  CViewContext& m_context;
  CViewState& m_state;
};
