#pragma once
// The main view's working state, shared by its command families: the view extent, the files
// shown, the XY plot's series colours and the animation switches. Members keep the names the rest
// of the program knows them by; arrays are value types, pointers that are not owned refer into the
// data store. The mouse tools' state (CToolState) is kept beside it, the edit counters by the undo
// history (CEditCounters), the background image's placement by the image family
// (CImagePlacement), the 3D planes by the plane layers (CPlaneState).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "view/SeriesPalette.h"
#include "view/ToolState.h"

class CCrossSectionLine;
class CDataSet;
class CIdList;
class CMeshBlock;
class CNodeStringGroup;
class CPlotLayer;
class CSandBagList;
class CVariable;

// The owned lists are complete only in the view's own code: window code includes this header
// without the model classes behind them. The mouse tools' state (CToolState) is kept beside it.
struct CViewState {
  CViewState();
  ~CViewState();
  CViewState(const CViewState&) = delete;
  CViewState& operator=(const CViewState&) = delete;

  // Project and files shown
  std::string m_strOpenProject;
  std::string m_strPointDataFile;
  std::string m_strWaterQualityFile;
  std::string m_strChemicalFile;
  std::string m_strWaterQualityCase, m_strChemicalCase;
  std::string m_strFlowResultsFile, m_strSedimentResultsFile, m_strGeometryFile;
  std::string m_strNodeStringFile;
  std::string m_strProjectName;
  std::string m_strCaseFolder;
  std::string m_strFlowParameterCase, m_strSedimentParameterCase, m_strBoundaryCase;
  int m_nCaseCount = 0;
  // The shapefile paths the project file lists (their number is the size).
  std::vector<std::string> m_shapePaths;

  // The model window the projection shows, in model coordinates less the coordinate origin.
  double m_dXMin = 0.0, m_dXMax = 100.0;
  double m_dYMin = 0.0, m_dYMax = 100.0;
  double m_dZMin = 0.0, m_dZMax = 100.0;

  // Data shown
  double m_dShownTime = 0.0;
  double m_dValueMin = 0.0, m_dValueMax = 0.0;
  const double* m_pValues = nullptr;
  CVariable* m_pVariable = nullptr;
  CMeshBlock* m_pMeshBlock = nullptr;
  CDataSet* m_pMeshDataSet = nullptr;
  CNodeStringGroup* m_pBoundaryGroup = nullptr;
  int m_nHydrographCount = 0, m_nRatingCurveCount = 0;

  // History playback
  int m_nHistoryType = 0;
  int m_nHistoryRange = 1;
  double m_dHistoryMin = 0.0, m_dHistoryMax = 0.0;  // the customised range handed to a player
  std::string m_strHistoryFolder;                   // the folder of the history opened last

  // XY plot and cross sections
  int m_bXAxisDistance = 0;
  int m_nXYDataType = 0;
  int m_nSection = 0, m_nSectionDirection = 0;
  int m_nSectionMarker = 0;
  int m_nColorCount = kSeriesColorCount;
  std::array<ColorRef, kSeriesColorCount> m_crPalette = DefaultSeriesPalette();
  int m_nISectionSeries = 0, m_nJSectionSeries = 0;

  // Sand bags, levees and measured cross sections
  int m_nInventoryState = 0;
  std::array<int, 2> m_nSelectedSandBag{-1, -1};
  std::array<std::unique_ptr<CSandBagList>, 3> m_pSandBags;
  std::vector<int> m_pNodeSandBag;  // sand bag per mesh node, -1 for none
  int m_nSandBagSteps = 200;
  std::vector<CCrossSectionLine> m_pCrossSectionLines;
  int m_bInterpolateBed = 1;

  // Animation (timer 2)
  int m_bAnimateVectors = 0, m_nVectorPhase = 0;
  int m_bAnimateStreamlines = 0, m_nStreamlinePhase = 0;

  // Data-set activation: above 0 while an activation or its reader runs; the view then neither
  // draws the scene nor steps timer 2, since the data under the scene is changing.
  int m_bActivating = 0;
};
