#pragma once
// The command families a click in the File View goes on to, for the tests of the tree actions:
// real families over one context, whose dialogs write into one list of calls ("Boundary
// Conditions", a parameter sheet, the history player) and whose other windows show nothing.
// The surface that writes "Drawn" into the list stands for the window the display draws in.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "RecordingHistoryHost.h"
#include "RecordingProjectHost.h"
#include "dialogs/BoundaryDialogsHost.h"
#include "dialogs/ParameterSheetHost.h"
#include "view/ActivationHost.h"
#include "view/BoundaryCommands.h"
#include "view/CaseLoading.h"
#include "view/CaseSave.h"
#include "view/CaseSaveHost.h"
#include "view/CrossSectionCommands.h"
#include "view/DataActivation.h"
#include "view/HistoryCommands.h"
#include "view/ParameterCommands.h"
#include "view/QualityResultsCommands.h"
#include "view/TerrainCommands.h"
#include "view/TerrainHost.h"
#include "view/TreeActionFamilies.h"
#include "view/VisualizationCommands.h"
#include "view/VisualizationHost.h"

using TreeCalls = std::vector<std::string>;

class CDrawingSurface : public CFakeViewSurface {
 public:
  explicit CDrawingSurface(TreeCalls& calls) : m_calls(calls) {}
  void Redraw() override { m_calls.push_back("Drawn"); }

 private:
  TreeCalls& m_calls;
};

// "Boundary Conditions" answers dialogOk; the other boundary dialogs are not reached by a click.
class CTreeBoundaryDialogs : public IBoundaryDialogsHost {
 public:
  explicit CTreeBoundaryDialogs(TreeCalls& calls) : m_calls(calls) {}
  bool dialogOk = true;
  std::function<void()> onDialog;
  std::optional<int> RunSelectBoundary() override { return std::nullopt; }
  bool RunBoundarySheet(const std::string&, const std::string&, CNodeStringSegment&, CProject*,
                        int) override {
    return false;
  }
  bool RunBoundaryList(CNodeStringGroup*, const std::string& caseName,
                       const std::string& projectName, CProject*, CCaseDataList*) override {
    m_calls.push_back("RunBoundaryConditionsDialog(" + caseName + ", " + projectName + ")");
    if (onDialog) onDialog();
    return dialogOk;
  }
  int RunPointDischarge(CNodeStringSegment&, int) override { return 0; }

 private:
  TreeCalls& m_calls;
};

// Every sheet is cancelled.
class CTreeParameterSheets : public IParameterSheetHost {
 public:
  explicit CTreeParameterSheets(TreeCalls& calls) : m_calls(calls) {}
  bool RunParameterSheet(const std::string& caption, const std::string&, int,
                         CModelParameterSet&) override {
    m_calls.push_back("RunParameterSheet(" + caption + ")");
    return false;
  }

 private:
  TreeCalls& m_calls;
};

class CTreeVisualizationHost : public IVisualizationHost {
 public:
  CTreeVisualizationHost(CDataActivation& activation, CVariableDisplay& display)
      : m_activation(activation), m_display(display) {}
  void ActivateDataSet(int kind, const std::string& file, int stage) override {
    m_activation.ActivateDataSet(kind, file, stage);
  }
  void RefreshVariableDisplay() override { m_display.RefreshVariableDisplay(); }
  void RebuildDataTree() override {}
  void Load3DConcentrationResults(const std::string&) override {}
  void ShowTimeInXYPlot(double) override {}
  void SetCasePaneText(const std::string&) override {}
  bool ChooseFlowFinalResults(int&, std::string&, int&) override { return false; }
  bool ChooseSedimentFinalResults(int&, std::string&, int&) override { return false; }

 private:
  CDataActivation& m_activation;
  CVariableDisplay& m_display;
};

// The player is the real playback logic; its showing is written down with the history type.
// The display refreshed is the real one.
class CTreeHistoryHost : public CRecordingHistoryHost {
 public:
  CTreeHistoryHost(CDataActivation& activation, CVariableDisplay& display, TreeCalls& calls)
      : CRecordingHistoryHost(activation), m_display(display), m_calls(calls) {}
  void RefreshVariableDisplay() override { m_display.RefreshVariableDisplay(); }
  void OpenHistoryPlayer(int historyType, int rangeMode, int frameCount, CProject* project,
                         double customMin, double customMax) override {
    m_calls.push_back("ShowHistoryPlayer(" + std::to_string(historyType) + ")");
    CRecordingHistoryHost::OpenHistoryPlayer(historyType, rangeMode, frameCount, project, customMin,
                                             customMax);
    // Each click opens its player anew.
    player.reset();
  }

 private:
  CVariableDisplay& m_display;
  TreeCalls& m_calls;
};

class CQuietTerrainHost : public ITerrainHost {
 public:
  void ClearXYGraph() override {}
  void SetXYGraphTitle(const std::string&) override {}
  void SetXYXAxisTitle(const std::string&) override {}
  void SetXYRanges(double, double, double, double) override {}
  void SetXYPointCount(int, int) override {}
  void SetDocumentTitle(const std::string&) override {}
  void OnInitialUpdate() override {}
  void RefreshVariableDisplay() override {}
};

// The families a click goes on to beyond the activation and the variable display, over one
// context, their dialogs written into `calls`.
struct CTreeCommandFamilies {
  CTreeCommandFamilies(CViewContext& context, CViewState& state, CDataActivation& activation,
                       CVariableDisplay& display, TreeCalls& calls)
      : caseLoading(context, state, projectHost),
        boundaryDialogs(calls),
        boundary(context, boundaryDialogs),
        sheets(calls),
        parameters(context, state, sheets),
        visualizationHost(activation, display),
        visualization(context, state, visualizationHost),
        historyHost(activation, display, calls),
        history(context, state, historyHost),
        quality(context, state, historyHost, history, visualization),
        sections(context, state),
        terrain(context, state, terrainHost, sections) {
    // The project commands' activations are the view's own.
    projectHost.onActivate = [&activation](int kind, const std::string& file, int stage) {
      activation.ActivateDataSet(kind, file, stage);
    };
  }

  CTreeActionFamilies Of(CDataActivation& activation, CVariableDisplay& display,
                         CBoundaryReload& reload) {
    return {activation, caseLoading,   display, reload,  boundary,
            parameters, visualization, quality, terrain, history};
  }

  CRecordingProjectHost projectHost;
  CCaseLoading caseLoading;
  CTreeBoundaryDialogs boundaryDialogs;
  CBoundaryCommands boundary;
  CTreeParameterSheets sheets;
  CParameterCommands parameters;
  CTreeVisualizationHost visualizationHost;
  CVisualizationCommands visualization;
  CTreeHistoryHost historyHost;
  CHistoryCommands history;
  CQualityResultsCommands quality;
  CCrossSectionCommands sections;
  CQuietTerrainHost terrainHost;
  CTerrainCommands terrain;
};

// The activation's window shows nothing; the save of mesh edits has no undo to ask for.
class CQuietActivationHost : public IActivationHost, public ICaseSaveHost {
 public:
  void CloseHistoryPlayer() override {}
  void CloseDataProbe() override {}
  void SetCasePaneText(const std::string&) override {}
  void Show3DPlotControlBar(bool) override {}
  ITreeControl* VariableViewTree() override { return nullptr; }
  bool RestartMeshTimer() override { return true; }
  void InterpolateBedFromCrossSections() override {}
  void OnUndo() override {}
};

// Every family a click goes on to, the activation's own included.
struct CTreeClickFamilies {
  CTreeClickFamilies(CViewContext& context, CViewState& state, TreeCalls& calls)
      : shown(context, state),
        caseSave(context, state, shown.display, quietHost),
        activation(context, state, shown.planeLayers, shown.planeCommands, shown.reload, caseSave,
                   quietHost),
        commands(context, state, activation, shown.display, calls) {}

  CTreeActionFamilies Families() { return commands.Of(activation, shown.display, shown.reload); }

  CQuietActivationHost quietHost;
  CDisplayFamilies shown;
  CCaseSave caseSave;
  CDataActivation activation;
  CTreeCommandFamilies commands;
};
