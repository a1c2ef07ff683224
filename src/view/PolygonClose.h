#pragma once
// The double click that closes the polygon being defined: its point becomes the last vertex,
// then either the bed-change volumes inside are shown ("Bed Change" displayed) or the value
// asked is set inside it as one undoable edit. Either way the definition and the tool end.

class CInitialConditionEdit;
class CVariableDisplay;
class IInitialConditionDialogsHost;
struct CToolEvent;
struct CToolState;

class CPolygonClose {
 public:
  CPolygonClose(CToolState& state, CInitialConditionEdit& edit, CVariableDisplay& display,
                IInitialConditionDialogsHost& host)
      : m_state(state), m_edit(edit), m_display(display), m_host(host) {}

  void Close(const CToolEvent& event);

 private:
  void ReportVolumes();
  void SetValuesInside();
  void EndDefinition();

  CToolState& m_state;
  CInitialConditionEdit& m_edit;
  CVariableDisplay& m_display;
  IInitialConditionDialogsHost& m_host;
};
