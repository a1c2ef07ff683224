#pragma once
// Stands in for the dialogs the Case Properties dialog opens: the boundary list and the
// parameter sheet. Keeps what each saw as it opened (the strings of the list's group, the
// record's folder, name and distinguishing values), may act as the user's OK would, and
// answers OK or Cancel as told. The other boundary dialogs are never expected.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/BoundaryDialogsHost.h"
#include "dialogs/ParameterSheetHost.h"
#include "formats/ModelParameterSet.h"
#include "model/NodeStringGroup.h"

class CRecordingCaseDialogs : public IBoundaryDialogsHost, public IParameterSheetHost {
 public:
  struct ListOpened {
    CNodeStringGroup* group;
    std::string caseName, projectName;
    CProject* project;
    CCaseDataList* caseData;
    std::vector<double> values;  // the boundary value of each string, in the group's order
  };
  struct SheetOpened {
    std::string caption, caseName;
    int mode;
    std::string folder, name;
    double timeStep, specificGravity, bankShearStress;
  };

  bool RunBoundaryList(CNodeStringGroup* group, const std::string& caseName,
                       const std::string& projectName, CProject* project,
                       CCaseDataList* caseData) override {
    ListOpened opened{group, caseName, projectName, project, caseData, {}};
    if (group)
      for (const auto& segment : *group) opened.values.push_back(segment->bcValue);
    lists.push_back(opened);
    if (group && onList) onList(*group);
    return listAnswer;
  }
  bool RunParameterSheet(const std::string& caption, const std::string& caseName, int mode,
                         CModelParameterSet& record) override {
    sheets.push_back({caption, caseName, mode, record.caseFolder, record.caseName, record.timeStep,
                      record.specificGravity, record.criticalShearStress});
    if (onSheet) onSheet(record);
    return sheetAnswer;
  }

  std::optional<int> RunSelectBoundary() override {
    ++unexpected;
    return std::nullopt;
  }
  bool RunBoundarySheet(const std::string&, const std::string&, CNodeStringSegment&, CProject*,
                        int) override {
    ++unexpected;
    return false;
  }
  int RunPointDischarge(CNodeStringSegment&, int) override {
    ++unexpected;
    return 0;
  }

  bool listAnswer = true;
  bool sheetAnswer = true;
  // What the user does in the list or the sheet before it closes, whichever way.
  std::function<void(CNodeStringGroup&)> onList;
  std::function<void(CModelParameterSet&)> onSheet;
  std::vector<ListOpened> lists;
  std::vector<SheetOpened> sheets;
  int unexpected = 0;
};
