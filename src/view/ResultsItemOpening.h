#pragma once
// A click on a File View item that holds results: a flow or sediment run's final results with
// the run's companion results of the other kind, or a history of flow, sediment, bank erosion,
// water quality or chemicals with its player. An item of another case asks first and goes over
// to that case's mesh with the shared steps of the tree actions.

#include <string>

#include "view/TreeActionFamilies.h"

class CGlobalSettings;
class ITreeActionTarget;
class ITreeOpeningSteps;
struct CViewState;

class CResultsItemOpening {
 public:
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";

  // The item is the one of the click the steps are carried out for.
  CResultsItemOpening(ITreeOpeningSteps& actions, CGlobalSettings& settings, CViewState& state,
                      const CTreeActionFamilies& families, ITreeActionTarget& target)
      : m_actions(actions),
        m_settings(settings),
        m_state(state),
        m_families(families),
        m_target(target) {}

  // False when a geometry check ended the action: the display is then not refreshed.
  bool Open(int itemType);

 private:
  bool OpenFlowRun();
  bool OpenSedimentRun();
  bool OpenHistory(int itemType);
  // The run's results of the other kind beside it: its folder, its name less the extension, and
  // the extension given.
  std::string Companion(const char* extension) const;
  // The file of the item clicked.
  const std::string& ItemPath() const;

  ITreeOpeningSteps& m_actions;
  CGlobalSettings& m_settings;
  CViewState& m_state;
  const CTreeActionFamilies& m_families;
  ITreeActionTarget& m_target;
};
