#pragma once
// A project as the Case Properties dialog meets it: the project "river" in a temporary folder
// with the folders of Case-1 and Case-2, a 5 x 11 mesh loaded (nodes 10 m apart, its outer ring
// the boundary) so that node strings can be read, the current case Case-1, and cases and runs
// added as a test needs them. Run copies and case files are written into the case folders.

#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "SettingsScope.h"
#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "formats/NodeStringFile.h"
#include "model/CaseData.h"
#include "model/CaseInfo.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "project/Project.h"
#include "project/ProjectList.h"

struct RunEntry {
  int number;
  int fromFlowRun = 0;
  int fromSedimentRun = 0;
  int runOption = 0;
  int runStatus = 0;
};

class CCasePropertiesCase {
 public:
  static constexpr int kNi = 5, kNj = 11;
  static constexpr double kSpacing = 10.0;

  CCasePropertiesCase() : projects(&store) {
    settings->projectBasePath = Base();
    settings->meshRunName = "Case-1";
    settings->caseNumber = 1;
    settings->dataLoaded = 1;
    for (int number : {1, 2}) std::filesystem::create_directories(CaseFolder(number));
    BuildMesh();
    projects.AddProject(Base(), Base());
    project = projects.GetProject(Base());
    project->CaseMesh().m_pMesh = mesh;
    project->CaseMesh().m_nI = kNi;
    project->CaseMesh().m_nJ = kNj;
    project->CaseMesh().m_strMeshName = Base();
  }

  std::string Base() const { return folder.File("river"); }
  std::string CaseFolder(int number) const { return Base() + "_Case-" + std::to_string(number); }
  std::string CaseFile(int number, const std::string& name) const {
    return CaseFolder(number) + "/" + name;
  }
  std::string CifPath(int number) const { return CaseFile(number, "river.cif"); }

  // A case with these runs, listed first to last as given; Imax, Jmax, changes and from are
  // 21, 31, 4 and 2.
  CCaseInfo& AddCase(int number, std::initializer_list<RunEntry> runs, const std::string& notes) {
    project->AddCase(number, "Case-" + std::to_string(number));
    CCaseInfo& caseInfo = *project->FindCase(number);
    caseInfo.imax = 21, caseInfo.jmax = 31, caseInfo.changes = 4, caseInfo.from = 2;
    caseInfo.notes = notes;
    for (auto it = std::rbegin(runs); it != std::rend(runs); ++it) {
      CRunInfo* run = caseInfo.AddRun(it->number, "Run-" + std::to_string(it->number));
      run->fromFlowRun = it->fromFlowRun;
      run->fromSedimentRun = it->fromSedimentRun;
      run->runOption = it->runOption;
      run->runStatus = it->runStatus;
    }
    return caseInfo;
  }

  // The flow parameter file of a case file stem, its time step telling the files apart.
  void WriteFlowParameters(int caseNumber, const std::string& stem, double timeStep) const {
    CModelParameterSet writer;
    writer.caseFolder = CaseFolder(caseNumber);
    writer.caseName = stem;
    writer.timeStep = timeStep;
    writer.WriteFlowParameters();
  }
  // The sediment and bank-erosion files of a stem, the specific gravity and the banks' critical
  // shear stress telling them apart.
  void WriteSedimentParameters(int caseNumber, const std::string& stem, double specificGravity,
                               double bankShearStress) const {
    CModelParameterSet writer;
    writer.caseFolder = CaseFolder(caseNumber);
    writer.caseName = stem;
    writer.specificGravity = specificGravity;
    writer.criticalShearStress = bankShearStress;
    writer.WriteSedimentParameters();
  }

  // An inlet of total discharge on the I = 1 side and an outlet of water level at J = JMAX.
  static NodeStringFileContent InletAndOutlet(double discharge) {
    NodeStringRecord inlet;
    inlet.I1 = 0, inlet.J1 = 2, inlet.I2 = 0, inlet.J2 = 6;
    inlet.kind = 1, inlet.flowBCType = 2, inlet.bcValue = discharge;
    NodeStringRecord outlet;
    outlet.I1 = 0, outlet.J1 = kNj - 1, outlet.I2 = kNi - 1, outlet.J2 = kNj - 1;
    outlet.kind = 2, outlet.flowBCType = 1, outlet.bcValue = 12.5;
    return {{inlet, outlet}};
  }
  void WriteNodeStrings(const std::string& path, const NodeStringFileContent& content) const {
    WriteNodeStringFile(path, content);
  }

  CNodeStringGroup* MainGroup() { return project->GetMainBoundaryGroup(); }

  CTempFolder folder;
  CSettingsScope settings;
  CCaseDataList store;
  CProjectList projects;
  CProject* project = nullptr;
  CMeshBlock* mesh = nullptr;

 private:
  void BuildMesh() {
    CCaseData* caseData = store.AddCaseData(Base(), 0);
    caseData->AddMeshBlock(Base(), 0, kNi, kNj, 1);
    mesh = caseData->GetMeshBlock(Base());
    {
      auto edit = mesh->EditNodes();
      for (int j = 0; j < kNj; ++j)
        for (int i = 0; i < kNi; ++i) {
          const bool ring = i == 0 || j == 0 || i == kNi - 1 || j == kNj - 1;
          edit.Node(i, j).Set(i * kSpacing, j * kSpacing, 0.0,
                              ring ? mesh->specialCode : mesh->normalCode);
        }
    }
    caseData->AddNodeStringGroup(Base(), 0);
  }
};
