#pragma once
// The mesh kind of ActivateDataSet: a case's mesh becomes the displayed data set and the work on
// the case starts afresh. The mesh is read into a case data of its own; only once it has loaded
// does it take the place of the case shown before, after the scene has let go of the old one.
// Then the scene is built anew (the mesh layer, and in the 3D model the mesh layer 88888 and the
// three working planes), the view extent is taken once per project, the edit and tool state is
// reset, the boundary data are read again, the side files of the sand-bag and levee process are
// reset, timer 1 restarts and the case's ".model" file decides the mode.

#include <string>

class CCaseData;
class CDataSet;
class CBoundaryReload;
class CMeshBlock;
class CPlaneCommands;
class CPlaneLayers;
class CPlotLayer;
class CProject;
class IActivationHost;
struct ActivationRow;
struct CEditCounters;
struct CToolState;
struct CViewContext;
struct CViewState;

inline constexpr int kWorkingPlaneIJ = 55555;
inline constexpr int kWorkingPlaneJK = 66666;
inline constexpr int kWorkingPlaneKI = 77777;

class CMeshActivation {
 public:
  CMeshActivation(CViewContext& context, CViewState& state, CToolState& toolState,
                  CEditCounters& edits, CPlaneLayers& planeLayers, CPlaneCommands& planeCommands,
                  CBoundaryReload& boundaryReload, IActivationHost& host);

  // 1 when the mesh is shown; 0 when it could not be loaded (after the reader's message), with
  // the case, the scene and the settings as they were.
  int Activate(const ActivationRow& row, const std::string& file, int stage);

 private:
  // The new case data 0 with the mesh read into it, the old one kept aside until then; false
  // (and the old one back in its place) when the reader refused the file.
  bool LoadIntoNewCaseData(const ActivationRow& row, CProject& project, const std::string& file);
  void DropOldCaseData(CProject& project);
  void ForgetSceneObjects();
  void BuildMeshLayer(CMeshBlock& mesh, CDataSet& data, bool threeD);
  // The new scene's legend labels the levels its layer draws, not a count of its own.
  void MatchLegendLevels();
  void BindGrid(const CMeshBlock& grid);
  void ChooseVariable(CDataSet& data);
  void SetAxesSize();
  void TakeViewExtent();
  void ResetEditState();
  void BuildPlanes();
  void ResetSideFiles(const CMeshBlock& grid, const std::string& file);
  void ReadModelMode();

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CEditCounters& m_edits;
  CPlaneLayers& m_planeLayers;
  CPlaneCommands& m_planeCommands;
  CBoundaryReload& m_boundaryReload;
  IActivationHost& m_host;
  CCaseData* m_pOldCase = nullptr;
};
