#pragma once
// The data-set activation with the real families it holds, over one context, for the tests and
// benchmarks of the families that activate data but do not look at the window: its host keeps
// nothing and shows nothing, and the save of mesh edits has no undo to ask for.

#include <string>

#include "DisplayFamilies.h"
#include "QuietSectionBeds.h"
#include "view/ActivationHost.h"
#include "view/CaseSave.h"
#include "view/CaseSaveHost.h"
#include "view/DataActivation.h"
#include "view/EditCounters.h"
#include "view/ToolState.h"

class CQuietActivationHost : public IActivationHost {
 public:
  void CloseHistoryPlayer() override {}
  void CloseDataProbe() override {}
  void SetCasePaneText(const std::string&) override {}
  void Show3DPlotControlBar(bool) override {}
  ITreeControl* VariableViewTree() override { return nullptr; }
  bool RestartMeshTimer() override { return true; }
};

class CNoUndoHost : public ICaseSaveHost {
 public:
  void OnUndo() override {}
};

struct CActivationFamilies {
  CActivationFamilies(CViewContext& context, CViewState& state)
      : shown(context, state),
        caseSave(context, state, toolState, counters, shown.display, saveHost),
        activation(context, state, toolState, shown.planeLayers, shown.planeCommands, shown.reload,
                   caseSave, sectionBeds, host) {}

  CDisplayFamilies shown;
  CEditCounters counters;
  CToolState toolState;
  CNoUndoHost saveHost;
  CCaseSave caseSave;
  CQuietSectionBeds sectionBeds;
  CQuietActivationHost host;
  CDataActivation activation;
};
