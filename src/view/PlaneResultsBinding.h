#pragma once
// What the activation of 3D results (kinds 7 3D flow, 8 3D concentration, 9 3D suspended
// load) does once the reader has run: the kind's variable becomes the displayed one, the three
// working planes show it on their current planes, every plane layer takes one vector scaling
// (that of the top I-J plane, so that arrows keep one scale on every plane), the 3D mesh layer
// follows the water depth, the layer current before stays current and the titles name the
// variable and the time of the plane shown.
//
// A plane variable or a working plane that is missing skips that binding only.

#include <string>

class CDataSet;
class CPlaneLayers;
class CPlotLayer;
class CVariable;
struct CViewContext;
struct CViewState;

class CPlaneResultsBinding {
 public:
  // The planes are the view's: the binding changes their factors and reads their tables.
  CPlaneResultsBinding(CViewContext& context, CViewState& state, CPlaneLayers& planes)
      : m_context(context), m_state(state), m_planes(planes) {}

  // kind 7, 8 or 9 with the main data set; another kind changes nothing.
  void Bind(int kind, CDataSet& data);
  // Every working plane and added plane layer showing `quantity` takes its plane's variable
  // again by name: a reader that replaced a plane of another size freed what they held.
  void Rebind(const std::string& quantity, CDataSet& data);

 private:
  // Plane values of the orientation's plane index k into the layer: the velocities first for
  // the flow, then the values and the bed. False when the plane has no values.
  bool BindPlane(CPlotLayer& layer, int kind, int orientation, int k, CDataSet& data);
  CVariable* PlaneValues(int kind, const std::string& suffix, CDataSet& data) const;
  void ScaleAddedPlanes(int orientation, int count);
  void WriteTitles(int kind, CDataSet& data);

  CViewContext& m_context;
  CViewState& m_state;
  CPlaneLayers& m_planes;
};

// The case's 3D concentration results file on the current project, after which every plane
// layer showing the concentration shows it anew; 1 when loaded, 0 for a missing file (nothing
// said) or one refused with its message.
int Load3DConcentrationResults(CViewContext& context, CViewState& state, CPlaneLayers& planes,
                               const std::string& path);
