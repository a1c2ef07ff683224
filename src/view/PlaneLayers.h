#pragma once
// The 3D planes as plot layers: the names of the three plane families, the binding of one plane
// of the mesh to a working-plane or added plane layer, and the view's plane state (current
// plane numbers, added-plane lists, plane layer tables, working planes), which they keep.
//
// Orientations: 0 I-J (one plane per level, NK), 1 J-K (one per I index, NI), 2 K-I (one per
// J index, NJ). Plane numbers count from 1, plane indexes from 0.

#include <memory>
#include <string>
#include <vector>

#include "view/PlaneState.h"

class CIdList;
class CPlotLayer;
struct CViewContext;
struct CViewState;

inline constexpr int kPlaneOrientationCount = 3;
inline constexpr int kWorkingPlaneMode = 0;
inline constexpr int kAddedPlaneMode = 1;

// The names and numbers of one plane family.
struct PlaneFamily {
  const char* group;        // the scene's layer group, numbered with the orientation
  const char* workingName;  // the working-plane layer
  int workingNumber;
  const char* layerPrefix;  // + plane index: an added plane layer
  const char* meshPrefix;   // + plane index: the plane's mesh block
  const char* infix;        // variable name + infix + plane index: a plane variable
  int tickFrequency;        // of the plane slider
};

// Null for an orientation other than 0, 1 or 2.
const PlaneFamily* FindPlaneFamily(int orientation);

// The size class a suspended-load class name stands for, from 0: "Class 3" is 2; a name
// without "Class" stands for class 1, and a name without a number after its first blank, or
// one below 1, for class 1 as well.
int SuspendedClassIndex(const std::string& variableName);

inline const char* const kSuspendedLoadParent = "Suspended Load Concentration";
inline const char* const kPlaneBedVariable = "Initial Bed Elevation";

class CPlaneLayers {
 public:
  CPlaneLayers(CViewContext& context, CViewState& state) : m_context(context), m_state(state) {}

  // The planes the view shows; the plane bar, the display and the activation read them here.
  CPlaneState& State() { return *m_planes; }
  const CPlaneState& State() const { return *m_planes; }

  // Binds plane k of the orientation to its working-plane layer (mode 0, found by number) or
  // to its added plane layer (mode 1, found by name): the plane's grid and cells, the values
  // of the named variable on the plane with their range, the plane's bed as elevations and,
  // once 3D flow results are loaded, its velocities with the view's plane vector factors. The
  // lookups leave the orientation's group and that layer current. Without the group, the
  // layer or the plane's mesh block nothing is bound; a missing variable keeps the layer's
  // values and range, a missing bed its elevations.
  void BuildPlaneLayer(const int& k, const std::string& variableName, const int& orientation,
                       const int& mode);

  // At each activation of a 3D mesh: empty added-plane lists, plane layer tables with room for
  // 4 NK, 2 NI and 2 NJ layers (planes inserted later have entries too), the working planes
  // taken from the scene, the working plane following the slider, and every current plane
  // number brought into 1 .. the count of its orientation.
  void RenewPlaneState();

  // NK, NI or NJ; 0 for another orientation.
  int PlaneCount(int orientation) const;
  // The current plane number of the orientation; null for another orientation.
  int* CurrentPlane(int orientation) const;
  CIdList* AddedPlanes(int orientation) const;
  CPlotLayer* WorkingPlane(int orientation) const;
  // The added plane layer of plane number n, null for none or a number beyond the table.
  CPlotLayer* TableEntry(int orientation, int n) const;
  // Ignored for a number beyond the table.
  void SetTableEntry(int orientation, int n, CPlotLayer* layer);

  // The case's vertical-layer file: the case folder's file of the project name with ".fuz".
  std::string VerticalLayerFile() const;

 private:
  std::vector<CPlotLayer*>* Table(int orientation) const;

  CViewContext& m_context;
  CViewState& m_state;
  // Held apart, as the lookups hand out the current plane numbers and tables to change.
  std::unique_ptr<CPlaneState> m_planes = std::make_unique<CPlaneState>();
};
