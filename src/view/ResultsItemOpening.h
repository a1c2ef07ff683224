#pragma once
// A click on a File View item that holds results: a flow or sediment run's final results with
// the run's companion results of the other kind, or a history of flow, sediment, bank erosion,
// water quality or chemicals with its player. An item of another case asks first and goes over
// to that case's mesh with the shared steps of the tree actions.

#include <string>

class CGlobalSettings;
class CTreeActions;
class ITreeActionTarget;

class CResultsItemOpening {
 public:
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";

  CResultsItemOpening(CTreeActions& actions, CGlobalSettings& settings, ITreeActionTarget& target)
      : m_actions(actions), m_settings(settings), m_target(target) {}

  // False when a geometry check ended the action: the display is then not refreshed.
  bool Open(int itemType);

 private:
  bool OpenFlowRun();
  bool OpenSedimentRun();
  bool OpenHistory(int itemType);
  // The run's results of the other kind beside it: its folder, its name less the extension, and
  // the extension given.
  std::string Companion(const char* extension) const;

  CTreeActions& m_actions;
  CGlobalSettings& m_settings;
  ITreeActionTarget& m_target;
};
