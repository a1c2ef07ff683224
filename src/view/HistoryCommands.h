#pragma once
// The view's commands around history playback: the Visualization commands that open a history
// of the current case and show its player, the commands that show the player again, the
// player's frame commands, its redraw and close requests, the text exports of the histories and
// the rules that enable them all.
//
// The flow and sediment histories are opened through the data-set activation, which opens them
// on the current project, and shown by the variable display; the player reads frames through
// the history-type table.

#include <string>

#include "view/HistoryPlayerOpening.h"

class CCmdUI;
class CCommandRouter;
class CDataActivation;
class CProject;
class CVariableDisplay;
class IHistoryHost;
struct CEditCounters;
struct CViewContext;
struct CViewState;

class CHistoryCommands : public IHistoryPlayerOpening {
 public:
  // The player's messages to the view, as offsets from the window-message user base; each
  // handler answers 0.
  enum Message : int {
    kHistoryDialogNotify = 0x1E,
    kHistoryDialogClosed = 0x1F,
  };
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";

  CHistoryCommands(CViewContext& context, CViewState& state, const CEditCounters& edits,
                   CDataActivation& activation, CVariableDisplay& display, IHistoryHost& host);

  void Register(CCommandRouter& router);

  void OnVisualizationFlowHistoryFile();
  void OnVisualizationSedimentHistoryFile();
  void OnVisualization3DConcentrationHistoryFile();
  void OnVisualizationFlowHistoryFileEditor();
  void OnVisualizationSedimentHistoryFileEditor();
  void OnHistoryFileEditor();
  void OnPlayFrame();
  void OnNextFrame();
  void OnPreviousFrame();
  void OnLastFrame();
  void OnFirstFrame();
  void OnExportFlowHistoryAsText();
  void OnExportSedimentHistoryAsText();
  void OnExportBankErosionHistoryAsText();

  // The frame commands 32931 to 32938: a flow or sediment history shown, or the player's own
  // history open with frames (it plays seven other kinds).
  void OnUpdatePlayFrame(CCmdUI& ui) const;
  void OnUpdateHistoryFileEditor(CCmdUI& ui) const;
  void OnUpdateFlowHistoryFileEditor(CCmdUI& ui) const;
  void OnUpdateSedimentHistoryFileEditor(CCmdUI& ui) const;
  void OnUpdateBankErosionHistoryExport(CCmdUI& ui) const;

  // The player drew a frame (wParam the Play Frame id) or changed its range mode (the radio's
  // id): the view takes the mode, follows a bank-erosion frame and draws.
  int OnHistoryDialogNotify(int wParam);
  int OnHistoryDialogClosed();
  // A bank-erosion frame shown: the main mesh takes the nodes and codes of that frame's bank
  // mesh, and the scene its extent and cells. The picture and movie exports call it too.
  void FollowBankErosionFrame(int frame);

  // The player for the type with the project's frame count of it: the wizard and the probe
  // close; an open player is retargeted, else one is made.
  void ShowHistoryPlayer(int historyType, int frameCount) override;
  // The same with the current project's frame count of the type.
  void ShowPlayerFor(int historyType);
  // Asks for a text file ("Export as Text File") and runs the export under the wait cursor.
  void ExportAsText(int (CProject::*exporter)(const std::string&));

 private:
  CProject* CurrentProject() const;
  std::string CaseHistoryPath(const char* extension) const;
  int FrameCount(int historyType) const;
  int Activate(int kind, const std::string& file, int stage);

  CViewContext& m_context;
  CViewState& m_state;
  const CEditCounters& m_edits;
  CDataActivation& m_activation;
  CVariableDisplay& m_display;
  IHistoryHost& m_host;
};
