#pragma once
// The Case Properties dialog: one case of the project with its mesh size, its notes and its
// runs, each run's status, option and origin in four rows. Three buttons open what a run's
// input copies hold (river_Run-2(1).nsg, .flw_pmt, .sed_pmt in the case folder): the boundary
// list over the copied node strings, saved into the case's own node-string file after
// "Save BC", and the flow or sediment parameter sheet over the copied parameter files, which
// the sheet writes back into the copies. OK stores the notes into the case; OK and Cancel both
// rewrite the case information file.
//
// The numbers are shown only: nothing typed into them is kept.

#include <array>
#include <string>
#include <vector>

class CCaseDataList;
class CCaseInfo;
class CModelParameterSet;
class CProject;
class CRunInfo;
class IBoundaryDialogsHost;
class IParameterSheetHost;

class CCasePropertiesValues {
 public:
  static constexpr int kColumnCount = 2;
  static constexpr int kRowCount = 4;

  struct Column {
    const char* title;
    int width;  // pixels
  };
  static const std::array<Column, kColumnCount> kColumns;

  struct Row {
    std::string item, information;
    bool operator==(const Row&) const = default;
  };

  // Nothing is owned. The case number is copied; a null one names no case.
  CCasePropertiesValues(CProject* project, const std::string& projectName, CCaseDataList* dataStore,
                        const int* caseNumber, IBoundaryDialogsHost& boundaryDialogs,
                        IParameterSheetHost& parameterSheets);

  // Takes the case's numbers, notes and runs, the first run selected with its rows.
  void OnInitDialog();

  // The case name, "Case-" + number: the dialog's caption.
  const std::string& Caption() const { return m_caseName; }
  // OK needs a project to store into.
  bool IsOkEnabled() const { return m_project != nullptr; }
  // Whether the case was found: without it the numbers show nothing.
  bool HasCase() const { return m_hasCase; }

  // The case folder: project base path + "_" + case name.
  std::string CaseFolder() const;

  // The case's runs by name, in the order of its run list.
  const std::vector<std::string>& RunNames() const { return m_runNames; }
  const std::string& SelectedRunName() const { return m_selectedRunName; }
  // The four rows of the selected run; left as they were when the run is not in the case.
  const std::vector<Row>& Rows() const { return m_rows; }

  // Another run chosen in "Select Run".
  void OnSelchangeRun(const std::string& runName);
  // The four rows of the selected run.
  void ShowRunInfo();
  static std::vector<Row> RowsOf(const CRunInfo& run);

  // The buttons on the selected run's copies; each shows its "is not found !" message when the
  // copy is missing, and does nothing without a project.
  void OnViewEditBC();
  void OnViewEditFlowParameters();
  void OnViewEditSedimentParameters();

  // The run copy of the selected run with this extension: the first name in the case folder of
  // project name + "_" + run name + "(" + anything + extension. Empty when there is none.
  std::string FindRunCopy(const std::string& extension) const;

  // OK: the notes stored into the case and the case information file written. Cancel writes
  // the file without them. Neither writes without a project or a case.
  void OnOK(const std::string& notes);
  void OnCancel();

  int imax = 0;
  int jmax = 0;
  int changes = 0;
  int from = 0;
  std::string notes;

 private:
  struct ParameterOpening;
  void OpenParameterCopy(const ParameterOpening& opening);
  // The record pointed at the current case again, with the mode's files reread from it.
  void PointBackAtCurrentCase(CModelParameterSet& record, const ParameterOpening& opening) const;
  CCaseInfo* FindCase() const;
  std::string BasePath() const;
  void WriteCaseInfo(CCaseInfo& caseInfo) const;

  CProject* m_project;
  std::string m_projectName;
  CCaseDataList* m_dataStore;
  int m_caseNumber;
  std::string m_caseName;
  IBoundaryDialogsHost& m_boundaryDialogs;
  IParameterSheetHost& m_parameterSheets;
  bool m_hasCase = false;
  std::vector<std::string> m_runNames;
  std::string m_selectedRunName = "Run-1";
  std::vector<Row> m_rows;
};
