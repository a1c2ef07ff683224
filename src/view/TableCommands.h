#pragma once
// "Data > Table...": the Tabular Data dialog over the loaded case, and the node of a clicked
// table row marked in the view while the dialog is open. The dialog itself belongs to the
// window (ITableDialogHost); it hands its clicks back through OnTableRowSelected.

#include <functional>

class CCaseData;
class CCmdUI;
class CCommandRouter;
class CVariableDisplay;
struct CViewContext;
struct CViewState;

class ITableDialogHost {
 public:
  virtual ~ITableDialogHost() = default;
  // Runs the dialog modally over the case; each row click runs `rowSelected` before the click
  // returns.
  virtual void RunTabularDataDialog(CCaseData* caseData, std::function<void()> rowSelected) = 0;
};

class CTableCommands {
 public:
  CTableCommands(CViewContext& context, CViewState& state, CVariableDisplay& display,
                 ITableDialogHost& host)
      : m_context(context), m_state(state), m_display(display), m_host(host) {}

  void Register(CCommandRouter& router);

  // Runs the dialog; once it has closed, the node marked from the table is no longer drawn.
  void OnDataTable();
  // Data loaded in the 2D model, with the case's main mesh.
  void OnUpdateDataTable(CCmdUI& ui) const;
  // The row stored in the settings marks its node (rows 0 and 1 are the headers and mark
  // nothing) and the picture is drawn again; returns 0.
  int OnTableRowSelected();

 private:
  CViewContext& m_context;
  CViewState& m_state;
  CVariableDisplay& m_display;
  ITableDialogHost& m_host;
};
