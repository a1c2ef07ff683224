#pragma once
// A project in a temporary folder with its own settings, platform and data store, for the
// tests of the mesh, bed and terrain files. The project base path is <folder>/river and the
// current case folder <folder>/river_Case1.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

class MeshFileTest : public ::testing::Test {
 protected:
  MeshFileTest() : m_previousSettings(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = folder.File("river");
    settings.meshRunName = "Case1";
    settings.geoHeaderCount = 2;
    settings.levelCount = 0;
    settings.geoX0 = settings.geoY0 = 0.0;
    settings.geoCos = 1.0;
    settings.geoSin = 0.0;
    std::filesystem::create_directory(CaseFolder());
    project.SetDataStore(&store);
    store.AddCaseData(settings.projectBasePath, 0);
  }
  ~MeshFileTest() override { g_pGlobalSettings = m_previousSettings; }

  std::string CaseFolder() const { return settings.projectBasePath + "_Case1"; }
  std::string GeometryPath() const { return settings.projectBasePath + ".geo"; }
  std::string LayerPath() const { return settings.projectBasePath + ".fuz"; }
  CCaseData& Case() { return *store.GetCaseData(0); }
  CMeshBlock* Mesh() { return Case().GetMeshBlock(settings.projectBasePath); }
  CDataSet* Data() { return Case().GetDataSet(settings.projectBasePath); }
  double Value(const std::string& variable, int n) {
    return Data()->GetVariable(variable)->GetValue(n);
  }

  // Loads the geometry file under the project base path; the test fails when it is refused.
  void LoadGeometry(const std::string& text) {
    folder.Write("river.geo", text);
    ASSERT_EQ(project.LoadMesh(GeometryPath(), settings.projectBasePath), 1);
  }

  CTempFolder folder;
  CGlobalSettings settings;
  CTestPlatform platform;
  CCaseDataList store;
  CProject project;

 private:
  CGlobalSettings* m_previousSettings;
};

// Three nodes along I, two rows along J, in the writer's own form; node 3 is dead and lies
// far outside the others, so it shows when the extent counts it.
inline const char* const kThreeByTwo =
    "3\t2\n"
    "0.00000000\t0.00000000\t10.50000000\t5.00000000\t-20000\t0.03000000\n"
    "1.00000000\t0.00000000\t10.50000000\t5.25000000\t0\t0.03000000\n"
    "2.00000000\t0.00000000\t10.50000000\t5.50000000\t-20000\t0.03000000\n"
    "-50.00000000\t90.00000000\t10.25000000\t-4.00000000\t-10000\t0.03500000\n"
    "1.00000000\t1.00000000\t10.25000000\t4.12500000\t0\t0.03500000\n"
    "2.00000000\t1.00000000\t10.25000000\t4.75000000\t-20000\t0.04000000\n";
