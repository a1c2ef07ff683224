#pragma once
// The command families a click in the "File View" carries out its openings with, given to the
// tree actions by the view that owns them.

class CBoundaryCommands;
class CBoundaryReload;
class CCaseLoading;
class CDataActivation;
class CHistoryCommands;
class CParameterCommands;
class CQualityResultsCommands;
class CTerrainCommands;
class CVariableDisplay;
class CVisualizationCommands;
struct CEditCounters;

struct CTreeActionFamilies {
  CDataActivation& activation;  // a case's mesh, runs and histories
  CCaseLoading& caseLoading;    // the newest run results beside a mesh
  CVariableDisplay& display;    // the display refreshed at the end of a click
  CBoundaryReload& boundaryReload;
  CBoundaryCommands& boundary;            // the "Boundary Conditions" dialog
  CParameterCommands& parameters;         // the four parameter sheets
  CVisualizationCommands& visualization;  // flow and sediment intermediate results
  CQualityResultsCommands& quality;       // water-quality and chemical intermediate results
  CTerrainCommands& terrain;              // the point data reloaded or searched for
  CHistoryCommands& history;              // a history's player
  const CEditCounters& edits;             // no history opens over edits not saved
};
