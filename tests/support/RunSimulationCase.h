#pragma once
// A case ready for a run, for the tests of the Run Simulation dialog: the project "river" in a
// temporary folder with its case folder river_Case-1, its own settings (current case Case-1)
// and data store, and a 2 x 2 mesh loaded from the case's geometry file, every node wet. The
// model parameter set points at the case. Results files of earlier runs are written by the
// tests. Needs a platform installed before LoadMesh (the loaders show progress).

#include <filesystem>
#include <string>

#include "SettingsScope.h"
#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

class CRunSimulationCase {
 public:
  static constexpr int kNodes = 4;

  CRunSimulationCase() {
    settings->projectBasePath = folder.File("river");
    settings->meshRunName = "Case-1";
    settings->caseNumber = 1;
    settings->geoHeaderCount = 2;
    settings->levelCount = 0;
    settings->geoX0 = settings->geoY0 = 0.0;
    settings->geoCos = 1.0;
    settings->geoSin = 0.0;
    std::filesystem::create_directory(CaseFolder());
    project.SetDataStore(&store);
    store.AddCaseData(BasePath(), 0);
    project.ModelParameters().caseName = "river";
    project.ModelParameters().caseFolder = CaseFolder();
  }

  std::string BasePath() const { return folder.File("river"); }
  std::string CaseFolder() const { return BasePath() + "_Case-1"; }
  std::string CaseFile(const std::string& extension) const {
    return CaseFolder() + "/river" + extension;
  }
  // A file of the case folder by its bare name.
  std::string Write(const std::string& name, const std::string& bytes) const {
    return folder.Write("river_Case-1/" + name, bytes);
  }
  std::string Read(const std::string& name) const {
    return CTempFolder::Read(CaseFolder() + "/" + name);
  }

  // 1 when the mesh was loaded.
  int LoadMesh() {
    Write("river.geo",
          "2\t2\n"
          "0.00000000\t0.00000000\t10.50000000\t5.00000000\t0\t0.03000000\n"
          "1.00000000\t0.00000000\t10.50000000\t5.25000000\t0\t0.03000000\n"
          "0.00000000\t1.00000000\t10.25000000\t4.50000000\t0\t0.03000000\n"
          "1.00000000\t1.00000000\t10.25000000\t4.75000000\t0\t0.03000000\n");
    return project.LoadMesh(CaseFile(".geo"), BasePath());
  }

  // A flow results file of the 2 x 2 mesh that starts at `time`.
  static std::string FlowResults(const std::string& time) {
    std::string text = time + " 0.5 3\r\n";
    for (int k = 0; k < kNodes; ++k) {
      const std::string n = std::to_string(k + 1);
      text += n + "\t" + n + "\t" + std::to_string(k / 2 + 1) + "\t" + std::to_string(k % 2 + 1) +
              "\r\n0.5\t0.1\t0.01\r\n10.5\t5.0\t0.2\t0.1\t0.0\r\n";
    }
    return text;
  }

  CTempFolder folder;
  CSettingsScope settings;
  CCaseDataList store;
  CProject project;
};
