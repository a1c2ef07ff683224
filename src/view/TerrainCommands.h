#pragma once
// The terrain imports: File > Import > Scatter Points, Measured Cross Sections and Digital
// Elevation Model (ASCII), the loading of a point file by name (the project file, Run > Load,
// the project tree), and the mesh's bed sampled along every measured cross section, which the
// cross-section plot sets against the survey. A grid opened with nothing loaded in the
// mesh-generation mode starts a project of its own over the grid's bounding mesh.

#include <string>

#include "view/PointDataLoading.h"
#include "view/SectionBedSampling.h"

class CCmdUI;
class CCommandRouter;
class CCrossSectionCommands;
class CProject;
class CVariableDisplay;
class IProjectStart;
class ITerrainHost;
struct CViewContext;
struct CViewState;

class CTerrainCommands : public IPointDataLoading, public ISectionBedSampling {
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
  // The project commands, which a grid opened with nothing loaded starts its project through.
  // They are made after these commands (their project road loads point files here), so they
  // are given once both exist; without them such a grid only writes its bounding mesh.
  void SetProjectStart(IProjectStart* project) { m_project = project; }

  void OnFileImportScatterPoints() override;
  void OnFileImportMeasuredCrossSections();
  void OnFileImportDem() override;
  // Enabled with data loaded, or with nothing loaded in the mesh-generation mode.
  void OnUpdateFileImportDem(CCmdUI& ui) const;

  // A point file: measured cross sections when its path holds "_mcs", else scatter points.
  void LoadPointDataFile(const std::string& path) override;
  // The sampled profiles of the measured cross sections, from the shown case's bed.
  void InterpolateBedFromCrossSections() override;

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
  IProjectStart* m_project = nullptr;
};
