#pragma once
// The Data menu's probe commands: Data > Probe... and Data > Extract from Polyline... open the
// one modeless Data Probe (or bring it forward) with the probe or the polyline tool, and the
// probe's three messages move the view's probe marker, close the probe and switch to the
// polyline tool. The probe marker is the first point of the current plot layer's "Probe" list,
// at the node's position less the coordinate origin.
//
// The probe and polyline tools of the view call ProbeNodeAt and AddClickedPolylinePoint. The
// count of clicked polyline points is the view's tool stage.

#include <string>

#include "view/ToolMode.h"

class CCmdUI;
class CCommandRouter;
class CMeshBlock;
class CNodeList;
class CPlotLayer;
class IProbeHost;
struct CToolState;
struct CViewContext;
struct CViewState;
struct ProbeNode;

class CProbeCommands {
 public:
  // The probe's messages to the view, as offsets from the window-message user base; each
  // handler answers 0.
  enum Message : int {
    kProbeNodeChanged = 0x3C,
    kProbeDialogClosed = 0x3D,
    kProbePolylineTool = 0x44,
  };

  CProbeCommands(CViewContext& context, CViewState& state, CToolState& toolState, IProbeHost& host);

  void Register(CCommandRouter& router);

  void OnDataProbe();
  void OnUpdateDataProbe(CCmdUI& ui) const;
  void OnDataExtractFromPolyline();
  void OnUpdateDataExtractFromPolyline(CCmdUI& ui) const;

  // The probe changed its node: the marker goes to the probe's node G.
  int OnProbeNodeChanged();
  // The probe asked to close: it goes, the view pans again and the polyline count restarts.
  int OnProbeDialogClosed();
  // The probe's "Extract from Polyline...": the polyline tool, the marker taken away.
  int OnProbePolylineTool();

  // The probe tool's press at a model point: its nearest node gets the marker, and an open
  // probe shows it. A point no node can be named for changes nothing. Redraws.
  void ProbeNodeAt(double x, double y);
  // The polyline tool's point, handed to an open probe, after which the polyline count is
  // number + 1. False, and nothing done, while no probe is open.
  bool AddClickedPolylinePoint(const std::string& name, int number, int id, double x, double y,
                               double z);
  bool HasProbe() const;
  // The data the probe reads is being replaced: it goes without the close message's effects.
  void CloseDataProbe();

 private:
  CPlotLayer* CurrentLayer() const;
  CMeshBlock* MainMesh() const;
  // The commands' common steps: the tool, "Monitor" and `emptiedList` emptied, the lists
  // shown, the wizard and the history player closed, the probe opened or brought forward, the
  // picture redrawn.
  void OpenWithTool(int toolMode, const char* emptiedList);
  void EmptyList(const char* name);
  // The marker at node `node` (from 0) of the main mesh, with the given indices; the marker
  // point is made when the list has none. Nothing for a node outside the mesh.
  void MoveMarker(const ProbeNode& indices, int k, int node);
  void ShowNodeLists(int shown);

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  IProbeHost& m_host;
};
