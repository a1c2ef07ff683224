#pragma once
// The mesh-editing families over the in-memory case of MeshEditCase.h, a fake window and the
// scripted platform: what the headless tests of the line edits and the undo history drive.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "MeshEditCase.h"
#include "SettingsScope.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "view/MeshEditCommands.h"
#include "view/MeshEditHost.h"
#include "view/PlaneRebuildHost.h"
#include "view/ViewState.h"

// Counts the calls the 3D plane code would get.
class CRecordingPlaneRebuild : public IPlaneRebuildHost {
 public:
  void Rebuild3DPlanesAfterAddILine(const double*, const double*, const double*,
                                    const int* fromUndo) override {
    calls.push_back(std::string("add I ") + std::to_string(*fromUndo));
  }
  void Rebuild3DPlanesAfterDeleteILine(const double*, const double*, const double*,
                                       const int* fromUndo) override {
    calls.push_back(std::string("delete I ") + std::to_string(*fromUndo));
  }
  std::vector<std::string> calls;
};

// Answers the dialogs from what the test put in; Cancel when nothing.
class CScriptedMeshEditHost : public IMeshEditHost {
 public:
  std::optional<MeshExtensionChoice> AskMeshExtension() override {
    ++asked;
    return std::exchange(extension, std::nullopt);
  }
  std::optional<MeshSizeChoice> AskMeshSize() override {
    ++asked;
    return std::exchange(size, std::nullopt);
  }
  std::optional<MeshExtensionChoice> extension;
  std::optional<MeshSizeChoice> size;
  int asked = 0;
};

struct CMeshEditWorld {
  CUndoHistory& History() { return commands.History(); }
  CMeshLineEdit& Edit() { return commands.LineEdit(); }

  CSettingsScope scope;
  CGlobalSettings& settings = *scope;
  CTestPlatform platform;
  CViewState state;
  CToolState toolState;
  CFakeViewSurface surface;
  CMeshEditCase edited{settings, state, surface};
  CDisplayFamilies families{edited.context, state};
  CRecordingPlaneRebuild planes;
  CScriptedMeshEditHost host;
  CMeshEditCommands commands{edited.context,   state,  toolState, families.reload,
                             families.display, planes, host};
  CEditCounters& counters = commands.History().Counters();
};
