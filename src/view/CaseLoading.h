#pragma once
// Loading a case into the view: Run > Load makes the case of the File View's right click the
// current one, checks and activates its mesh, shows its newest run results and brings the
// point data and background image back; the newest-run step also serves every other road that
// activates a case's mesh (the project file, File View clicks).

#include <string>

#include "view/RunLoading.h"

class CCommandRouter;
class CProject;
class IBackgroundImageLoading;
class IDataSetActivator;
class IPointDataLoading;
class IProjectHost;
class IVariableRefresh;
struct CImagePlacement;
struct CViewContext;
struct CViewState;

class CCaseLoading : public IRunLoading {
 public:
  // What it shows goes through the activation, the variable display and the terrain and image
  // commands; the window gives only the case pane.
  CCaseLoading(CViewContext& context, CViewState& state, CImagePlacement& placement,
               IDataSetActivator& activation, IVariableRefresh& display,
               IPointDataLoading& pointData, IBackgroundImageLoading& image, IProjectHost& host)
      : m_context(context),
        m_state(state),
        m_placement(placement),
        m_activation(activation),
        m_display(display),
        m_pointData(pointData),
        m_image(image),
        m_host(host) {}

  void Register(CCommandRouter& router);

  // The newest flow and sediment results among the run files beside the case's mesh file,
  // checked (2D) and activated, the case's runs marked as succeeded, then (2D) the case's
  // parameter files read and its chemical and water-quality results shown. flowRunName and
  // sedimentRunName name the runs found even when nothing could be shown.
  void LoadLatestRunResults(const std::string& geometryFile) override;

  // Run > Load on the case of the right click (treeCaseName / treeCaseNumber); nothing while
  // no data is loaded. A case whose geometry fails its check stays current with no files shown.
  void OnRunLoad() override;

 private:
  CProject* CurrentProject() const;
  void ActivateNewestResults(const std::string& folder);
  void ReadCaseParametersAndWaterModels(const std::string& folder);
  void ReloadPointData();
  void ReloadBackgroundImage();
  // The question for a point-data or image file that has gone; true for Yes.
  static bool AskToSearch(const std::string& path);

  CViewContext& m_context;
  CViewState& m_state;
  CImagePlacement& m_placement;
  IDataSetActivator& m_activation;
  IVariableRefresh& m_display;
  IPointDataLoading& m_pointData;
  IBackgroundImageLoading& m_image;
  IProjectHost& m_host;
};
