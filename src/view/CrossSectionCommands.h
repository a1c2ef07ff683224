#pragma once
// The cross-section bar's commands and the plots they draw in the XY Plot panel: the shown
// variable along one I or J grid line (the live section, series 0) with the sections the user
// keeps for comparison, the measured cross sections alone or against the mesh bed, the inlet
// and outlet hydrographs and the outlets' rating curves. The bar is reached through
// ICrossSectionBarHost, the graph as its model; either may be missing (no frame yet), and the
// commands then leave it out.

#include <cstdint>
#include <string>

#include "view/XYPlotReset.h"

class CCmdUI;
class CCommandRouter;
class CGraphModel;
class CMeshBlock;
class CNodeStringSegment;
class CPlotLayer;
class ICrossSectionBarHost;
struct CViewContext;
struct CViewState;

class CCrossSectionCommands : public IXYPlotReset {
 public:
  // The data-type list's entries.
  enum { kCrossSection = 0, kFlowHydrograph = 1, kFlowRatingCurve = 2 };
  // The section directions.
  enum { kISections = 0, kJSections = 1, kMeasuredSections = 2 };

  CCrossSectionCommands(CViewContext& context, CViewState& state)
      : m_context(context), m_state(state) {}

  void SetBar(ICrossSectionBarHost* bar) { m_bar = bar; }
  // The bar these commands drive, for the import of measured sections that readies it; null
  // without a frame.
  ICrossSectionBarHost* Bar() const { return m_bar; }
  void SetGraph(CGraphModel* graph) { m_graph = graph; }
  void Register(CCommandRouter& router);

  // I or J sections: titles and axes for the direction, the slider over its lines, the other
  // direction's kept sections removed and this one's rebuilt from the shown values, then the
  // first line drawn.
  void OnSelectICrossSection() { SelectMeshSections(kISections); }
  void OnSelectJCrossSection() { SelectMeshSections(kJSections); }
  // The measured cross sections of the case, when it has any; the first one drawn.
  void OnSelectKCrossSection();
  // Keeps the slider's I or J section as a series of its own, or removes it.
  void OnAddACrossSection();
  void OnDeleteACrossSection();
  // Draws the plot of the current data type.
  void OnChangeSectionNumber();
  // One series from a time-series file (mode non-zero) or a constant from time 0 to `endTime`
  // (mode 0).
  void PlotHydrographFile(const std::string& path, const std::string& name, int series, int mode,
                          double value, double endTime);
  void OnSelchangeDataTypeCombo();
  // Counts the case's hydrograph and rating-curve strings and fills the data-type list anew,
  // "Cross Section" chosen; not in the 3D model and not without data.
  void ResetXYPlotDataTypes();

  void OnUpdateCrossSectionCommands(CCmdUI& ui) const;
  void OnUpdateSelectKCrossSection(CCmdUI& ui) const;

  // After a document or project was opened: the plot counter from 0, an empty graph with the
  // base series, the data types reset and I sections chosen.
  void ResetXYPlot() override;
  // After a run was started: the hydrograph chosen and drawn without a time marker, or, when
  // the case has none, the I sections.
  void ResetXYPlotAfterRun();
  // Another variable is shown or the x axis switched between node numbers and distances: the
  // live section (and, for a switched axis, the kept ones) drawn again in the graph with the
  // direction's axis, without highlight and without counting a plot.
  void RedrawLiveSection();
  void OnDistanceAxisSwitched();
  // The graph marks the time of the results shown.
  void ShowTimeInXYPlot(double time);

 private:
  void SelectMeshSections(int direction);
  void WriteMeshSectionAxis(const CMeshBlock& mesh, int direction);
  // Rebuilds the kept sections of `direction` and removes those of the other.
  void RebuildKeptSections(const CMeshBlock& mesh, int direction);
  // Fills series `series` (defined with its point count) with the points of `line`.
  void FillSeries(const CMeshBlock& mesh, int series, int direction, int line);
  void DrawMeshSection(bool highlight);
  // Series 0 renamed after the slider's line and given its points; the line drawn (1-based),
  // 0 when nothing could be drawn.
  int SetLiveSectionPoints();
  void DrawMeasuredSection();
  void DrawHydrographs();
  void DrawRatingCurves();
  void WidenBy(int series, double& xMin, double& xMax, double& yMin, double& yMax) const;
  double SimulationTime() const;
  std::string KeptSectionName(int direction, int line) const;
  std::uint32_t PaletteColour(int count) const;
  bool DataLoaded() const;
  bool Is3DModel() const;
  CPlotLayer* CurrentLayer() const;
  CMeshBlock* Mesh() const;
  void RedrawView();

  CViewContext& m_context;
  CViewState& m_state;
  ICrossSectionBarHost* m_bar = nullptr;
  CGraphModel* m_graph = nullptr;
};
