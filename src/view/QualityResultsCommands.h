#pragma once
// The view's commands for the current case's water-quality and chemical results: the
// intermediate file of each (the File View's "Water Quality Results" and "Chemical Results"
// items call them), the history of each with its player, the player for a history already
// open, and the text export of each history. None is on a menu or a toolbar.
//
// The files are read through the data-set activation and shown by the variable display, the
// players shown and the exports run by the history commands.

#include <string>

class CCommandRouter;
class CDataActivation;
class CHistoryCommands;
class CVariableDisplay;
class CVisualizationCommands;
struct CViewContext;
struct CViewState;

class CQualityResultsCommands {
 public:
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";
  static constexpr const char* kNoIntermediateFile = "The intermediate file doesn't exist!";
  static constexpr const char* kNoHistoryFile = "The history file doesn't exist!";

  CQualityResultsCommands(CViewContext& context, CViewState& state, CDataActivation& activation,
                          CVariableDisplay& display, CHistoryCommands& history,
                          CVisualizationCommands& visualization);

  void Register(CCommandRouter& router);

  void OnWaterQualityIntermediateFile();
  void OnWaterQualityHistoryFile();
  void OnWaterQualityHistoryFileEditor();
  void OnChemicalIntermediateFile();
  void OnChemicalHistoryFile();
  void OnChemicalHistoryFileEditor();
  void OnExportWaterQualityHistoryAsText();
  void OnExportChemicalHistoryAsText();

  // What tells the water-quality commands from their chemical twins.
  struct Family;

 private:
  void OpenIntermediateFile(const Family& family);
  // open: the history is opened first (state 3, activation); else the player shows the frames
  // the project holds.
  void ShowHistory(const Family& family, bool open);

  CViewContext& m_context;
  CViewState& m_state;
  CDataActivation& m_activation;
  CVariableDisplay& m_display;
  CHistoryCommands& m_history;
  CVisualizationCommands& m_visualization;
};
