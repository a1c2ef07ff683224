#pragma once
// The terrain imports: File > Import > Scatter Points, Measured Cross Sections and Digital
// Elevation Model (ASCII), the loading of a point file by name (the project file, Run > Load,
// the project tree), and the mesh's bed sampled along every measured cross section, which the
// cross-section plot sets against the survey. A grid opened with nothing loaded in the
// mesh-generation mode starts a project of its own over the grid's bounding mesh.

#include <string>

#include "view/PointDataLoading.h"

class CCmdUI;
class CCommandRouter;
class CCrossSectionCommands;
class CProject;
class CVariableDisplay;
class ITerrainHost;
struct CViewContext;
struct CViewState;

class CTerrainCommands : public IPointDataLoading {
 public:
  // The import of measured sections readies the cross-section bar of `sections` and draws its
  // plot.
  CTerrainCommands(CViewContext& context, CViewState& state, ITerrainHost& host,
                   CCrossSectionCommands& sections, CVariableDisplay& display)
      : m_context(context),
        m_state(state),
        m_host(host),
        m_sections(sections),
        m_display(display) {}

  void Register(CCommandRouter& router);

  void OnFileImportScatterPoints() override;
  void OnFileImportMeasuredCrossSections();
  void OnFileImportDem() override;
  // Enabled with data loaded, or with nothing loaded in the mesh-generation mode.
  void OnUpdateFileImportDem(CCmdUI& ui) const;

  // A point file: measured cross sections when its path holds "_mcs", else scatter points.
  void LoadPointDataFile(const std::string& path) override;
  // The sampled profiles of the measured cross sections, from the shown case's bed.
  void InterpolateBedFromCrossSections();

 private:
  CProject* CurrentProject() const;
  // The case's scatter-point set given to the scene; false without one.
  bool ShowScatterPoints();
  // One empty profile per measured section, then the sampling.
  void ResampleSections();
  void PrepareCrossSectionPlot();
  void StartProjectFromGrid(const std::string& path);

  CViewContext& m_context;
  CViewState& m_state;
  ITerrainHost& m_host;
  CCrossSectionCommands& m_sections;
  CVariableDisplay& m_display;
};
