#pragma once
// Add Text (tool 6): a release places a new note in the scene's "Text" list, numbered after
// the last one, where the button went down, and opens the text dialog on it. A note left empty
// or cancelled is removed again, so the next one takes the same number; a kept one stores its
// box in world coordinates too.

#include "view/tools/IMouseTool.h"

class CDisplayToggles;
class CTextLabel;
class IAnnotationHost;
struct CToolState;
struct CViewContext;

class CAddTextTool : public IMouseTool {
 public:
  // The display toggles place the note again after each change the dialog makes to it.
  CAddTextTool(CViewContext& context, CToolState& state, CDisplayToggles& toggles,
               IAnnotationHost& host)
      : m_context(context), m_state(state), m_toggles(toggles), m_host(host) {}

  bool OnRelease(const CToolEvent& event) override;

 private:
  CViewContext& m_context;
  CToolState& m_state;
  CDisplayToggles& m_toggles;
  IAnnotationHost& m_host;
};

// The label's four window corners, unprojected, as its world corners.
void StoreWorldCorners(CTextLabel& label, const CViewContext& context);
