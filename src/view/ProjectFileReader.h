#pragma once
// Opening a project file: the screen of the project comes back as it was left. One read of the
// file gives its content; the reader then restores the view extent and turns, the run names and
// the case, loads the mesh, the shown results (with the history player for a history file), the
// scatter points, the image and the shapefiles, asking the user to search for what is missing,
// and last spreads the display settings over the scene, its current plot layer and the legend.
// The case, the results, the map layers and the history player are shown by their own
// families; the window gives its dialogs' closing.

#include <string>

#include "model/ModelMode.h"
#include "view/ProjectFileReading.h"

class CProject;
class IBackgroundImageLoading;
class IDataSetActivator;
class IHistoryPlayerOpening;
class IPointDataLoading;
class IProjectHost;
class IRunLoading;
class IShapeFileLoading;
struct CImagePlacement;
struct CProjectFileContent;
struct CViewContext;
struct CViewState;

// How a results file is shown, told by its file name and the model mode.
struct ResultsFileKind {
  int kind = 0;          // the data-set kind ActivateDataSet takes
  int stage = 0;         // the stage ActivateDataSet takes
  int historyType = -1;  // the history player's type; -1 when the file is no history
};

// Flow results: 2D ".mdw" intermediate, ".his" history, otherwise final; 3D "mdw3d"
// intermediate, "_his" history, otherwise final. Only the file name is looked at, so a folder
// named like a kind does not change the kind.
ResultsFileKind FlowResultsFileKind(const std::string& path, ModelMode modelMode);
// Sediment results: 2D ".mds", ".his" or final; 3D as for flow.
ResultsFileKind SedimentResultsFileKind(const std::string& path, ModelMode modelMode);

class CProjectFileReader : public IProjectFileReading {
 public:
  CProjectFileReader(CViewContext& context, CViewState& state, CImagePlacement& placement,
                     IRunLoading& caseLoading, IDataSetActivator& activation,
                     IHistoryPlayerOpening& history, IPointDataLoading& pointData,
                     IBackgroundImageLoading& image, IShapeFileLoading& shapes, IProjectHost& host)
      : m_context(context),
        m_state(state),
        m_placement(placement),
        m_caseLoading(caseLoading),
        m_activation(activation),
        m_history(history),
        m_pointData(pointData),
        m_image(image),
        m_shapes(shapes),
        m_host(host) {}

  // path: the project base path + ".qova". 1 when the whole screen was restored (also when the
  // mesh check failed: the scene's switches are still applied); 0 when the file is missing or
  // broken, the project name holds a blank, or the recorded geometry file is gone.
  int ReadProjectFile(const std::string& path) override;

 private:
  void RestoreView(const CProjectFileContent& content);
  void RestoreRuns(const CProjectFileContent& content);
  void RestoreFiles(const CProjectFileContent& content);
  void FallBackToLastCase();
  // 0 when the recorded geometry file is missing; otherwise 1, with `meshShown` telling whether
  // the mesh passed its check.
  int LoadMesh(bool& meshShown);
  void LoadResults(std::string& path, const std::string& runName, bool sediment);
  void ShowHistoryPlayer(int historyType);
  void LoadScatterPoints();
  void LoadImage();
  void LoadShapeFiles(const CProjectFileContent& content);
  void RestoreDisplay(const CProjectFileContent& content, bool meshShown);
  void RestoreVariable(const CProjectFileContent& content, bool meshShown);

  CViewContext& m_context;
  CViewState& m_state;
  CImagePlacement& m_placement;
  IRunLoading& m_caseLoading;
  IDataSetActivator& m_activation;
  IHistoryPlayerOpening& m_history;
  IPointDataLoading& m_pointData;
  IBackgroundImageLoading& m_image;
  IShapeFileLoading& m_shapes;
  IProjectHost& m_host;
  CProject* m_project = nullptr;  // the project made current by the read
};
