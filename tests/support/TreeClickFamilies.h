#pragma once
// The command families a click in the File View goes on to, for the tests of the tree actions:
// real families over one context, whose dialogs write into one list of calls ("Boundary
// Conditions", a parameter sheet, the history player) and whose other windows show nothing.
// The surface that writes "Drawn" into the list stands for the window the display draws in.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ActivationFamilies.h"
#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "QuietSectionBeds.h"
#include "QuietTerrainHost.h"
#include "RecordingHistoryHost.h"
#include "RecordingProjectFamilies.h"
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
#include "view/EditCounters.h"
#include "view/HistoryCommands.h"
#include "view/ImagePlacement.h"
#include "view/ParameterCommands.h"
#include "view/QualityResultsCommands.h"
#include "view/TerrainCommands.h"
#include "view/ToolState.h"
#include "view/TreeActionFamilies.h"
#include "view/VisualizationCommands.h"
#include "view/VisualizationHost.h"
#include "view/WizardRefresh.h"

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
  void SetCasePaneText(const std::string&) override {}
  bool ChooseFlowFinalResults(int&, std::string&, int&) override { return false; }
  bool ChooseSedimentFinalResults(int&, std::string&, int&) override { return false; }
};

// The player is the real playback logic; its showing is written down with the history type.
class CTreeHistoryHost : public CRecordingHistoryHost {
 public:
  explicit CTreeHistoryHost(TreeCalls& calls) : m_calls(calls) {}
  void OpenHistoryPlayer(int historyType, int rangeMode, int frameCount, CProject* project,
                         double customMin, double customMax) override {
    m_calls.push_back("ShowHistoryPlayer(" + std::to_string(historyType) + ")");
    CRecordingHistoryHost::OpenHistoryPlayer(historyType, rangeMode, frameCount, project, customMin,
                                             customMax);
    // Each click opens its player anew.
    player.reset();
  }

 private:
  TreeCalls& m_calls;
};

// No wizard is open over a click.
class CQuietWizard : public IWizardRefresh {
 public:
  void RefreshWizard() override {}
};

// The families a click goes on to beyond the activation and the variable display, over one
// context, their dialogs written into `calls`. The newest run's point data and background image
// are only written down, as the project road's stand-ins do; the case loading's activations go
// on to the real activation through `loadedFiles.onActivate`, which a test may wrap.
struct CTreeCommandFamilies {
  CTreeCommandFamilies(CViewContext& context, CViewState& state, const CEditCounters& counters,
                       CDataActivation& activation, CVariableDisplay& display, TreeCalls& calls)
      : loadedFiles(projectHost.calls),
        caseLoading(context, state, placement, loadedFiles, display, loadedFiles, loadedFiles,
                    projectHost),
        boundaryDialogs(calls),
        boundary(context, boundaryDialogs),
        sheets(calls),
        parameters(context, state, wizard, sheets),
        sections(context, state),
        visualization(context, state, activation, display, sections, visualizationHost),
        historyHost(calls),
        history(context, state, counters, activation, display, historyHost),
        quality(context, state, activation, display, history, visualization),
        terrain(context, state, terrainHost, sections, display) {
    loadedFiles.onActivate = [&activation](int kind, const std::string& file, int stage) {
      activation.ActivateDataSet(kind, file, stage);
    };
  }

  CTreeActionFamilies Of(CDataActivation& activation, CVariableDisplay& display,
                         CBoundaryReload& reload, const CEditCounters& counters) {
    return {activation,    caseLoading, display, reload,  boundary, parameters,
            visualization, quality,     terrain, history, counters};
  }

  CRecordingProjectHost projectHost;
  CRecordingProjectFamilies loadedFiles;
  CImagePlacement placement;
  CCaseLoading caseLoading;
  CTreeBoundaryDialogs boundaryDialogs;
  CBoundaryCommands boundary;
  CTreeParameterSheets sheets;
  CQuietWizard wizard;
  CParameterCommands parameters;
  CCrossSectionCommands sections;
  CTreeVisualizationHost visualizationHost;
  CVisualizationCommands visualization;
  CTreeHistoryHost historyHost;
  CHistoryCommands history;
  CQualityResultsCommands quality;
  CQuietTerrainHost terrainHost;
  CTerrainCommands terrain;
};

// Every family a click goes on to, the activation's own included.
struct CTreeClickFamilies : CActivationFamilies {
  CTreeClickFamilies(CViewContext& context, CViewState& state, TreeCalls& calls)
      : CActivationFamilies(context, state),
        commands(context, state, counters, activation, shown.display, calls) {}

  CTreeActionFamilies Families() {
    return commands.Of(activation, shown.display, shown.reload, counters);
  }

  CTreeCommandFamilies commands;
};
