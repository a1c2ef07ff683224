// The parameter commands over a real project in a temporary folder: the case's files are read
// for real, the sheet is a recording host that may store and write as the user's OK would.

#include "view/ParameterCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FlowHistoryBytes.h"
#include "MemoryTreeControl.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "dialogs/ParameterSheetHost.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "project/ProjectList.h"
#include "project/TreeClickRules.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/WizardRefresh.h"

namespace {

namespace fs = std::filesystem;

// What the sheet saw as it opened.
struct SheetOpened {
  std::string caption, caseName;
  int mode = -1;
  std::string folder, name;
  double timeStep = 0.0;
  int frameCount = 0;
  double startTime = 0.0, endTime = 0.0;
  int waitCursor = 0;
};

// The run commands' wizard, told each time a sheet's files were written.
class CCountingWizard : public IWizardRefresh {
 public:
  void RefreshWizard() override { ++refreshes; }
  int refreshes = 0;
};

class CRecordingSheetHost : public IParameterSheetHost {
 public:
  bool RunParameterSheet(const std::string& caption, const std::string& caseName, int mode,
                         CModelParameterSet& record) override {
    opened.push_back({caption, caseName, mode, record.caseFolder, record.caseName, record.timeStep,
                      record.wqFlowFrameCount, record.wqFlowStartTime, record.wqFlowEndTime,
                      platform ? platform->WaitCursorDepth() : 0});
    if (onOk && answer) onOk(record);
    return answer;
  }

  bool answer = true;
  const CScriptedPlatform* platform = nullptr;
  // What the user's OK stores and writes.
  std::function<void(CModelParameterSet&)> onOk;
  std::vector<SheetOpened> opened;
};

class ParameterCommandsTest : public testing::Test {
 protected:
  ParameterCommandsTest()
      : settings(*m_scope), projects(&store), context{&settings, &store,  &projects,
                                                      nullptr,   nullptr, nullptr} {
    settings.projectBasePath = folder.File("river");
    settings.dataLoaded = 1;
    settings.caseNumber = 1;
    settings.meshRunName = "Case-1";
    state.m_strProjectName = "river";
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    Project().SetProjectTreePanel(&fileView);
    for (const char* file : {"river.geo", "river_Case-1/river.geo", "river_Case-2/river.geo"}) {
      fs::create_directories(fs::path(folder.File(file)).parent_path());
      folder.Write(file, "");
    }
    Project().RebuildProjectTree();
    host.platform = &platform;
  }

  CProject& Project() { return *projects.GetProject(settings.projectBasePath); }
  // A flow parameter file whose time step tells the cases apart.
  void WriteTimeStep(const std::string& caseName, double timeStep) {
    CModelParameterSet writer;
    writer.caseFolder = folder.File("river_" + caseName);
    writer.caseName = "river";
    writer.timeStep = timeStep;
    ASSERT_EQ(writer.WriteFlowParameters(), 1);
  }

  CTestPlatform platform;
  CTempFolder folder;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CCaseDataList store;
  CProjectList projects;
  CMemoryTreeControl fileView;
  CViewState state;
  CViewContext context;
  CRecordingSheetHost host;
  CCountingWizard wizard;
  CParameterCommands commands{context, state, wizard, host};
};

// A case's geometry file of ni x nj nodes, those numbered in `dead` with the dead code.
std::string GeometryText(int ni, int nj, const std::vector<int>& dead) {
  std::string text = std::to_string(ni) + "\t" + std::to_string(nj) + "\n";
  for (int n = 0; n < ni * nj; ++n) {
    const bool isDead = std::find(dead.begin(), dead.end(), n) != dead.end();
    text += std::to_string(n % ni) + "\t" + std::to_string(n / ni) + "\t1\t0\t" +
            (isDead ? "-10000" : "0") + "\t0.03\n";
  }
  return text;
}

}  // namespace

TEST_F(ParameterCommandsTest, EachCommandOpensItsModeOnTheCurrentCase) {
  WriteTimeStep("Case-1", 0.5);
  settings.modelMode = NumberOf(ModelMode::TwoD);
  commands.OnSetFlowParameters();
  commands.OnSetSedimentParameters();
  commands.OnSetWaterQualityParameters();
  commands.OnSetChemicalParameters();
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  commands.OnSetFlowParameters();
  const struct {
    std::string caption;
    int mode;
  } expected[] = {
      {"Set Flow Parameters (Case-1)", 0},          {"Set Sediment Parameters (Case-1)", 1},
      {"Set Water Quality Parameters (Case-1)", 2}, {"Set Chemical Parameters (Case-1)", 3},
      {"Set Flow Parameters (Case-1)", 5},
  };
  ASSERT_EQ(host.opened.size(), std::size(expected));
  for (std::size_t i = 0; i < host.opened.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(host.opened[i].caption, expected[i].caption);
    EXPECT_EQ(host.opened[i].mode, expected[i].mode);
    EXPECT_EQ(host.opened[i].caseName, "Case-1");
    EXPECT_EQ(host.opened[i].folder, folder.File("river_Case-1"));
    EXPECT_EQ(host.opened[i].name, "river");
  }
  EXPECT_EQ(host.opened[0].timeStep, 0.5);
  EXPECT_EQ(state.m_strCaseFolder, folder.File("river_Case-1"));
  EXPECT_EQ(state.m_strFlowParameterCase, "Case-1");
  EXPECT_EQ(state.m_strSedimentParameterCase, "Case-1");
}

TEST_F(ParameterCommandsTest, NothingOpensWithoutDataOrProject) {
  settings.dataLoaded = 0;
  commands.OnSetFlowParameters();
  settings.dataLoaded = 1;
  settings.projectBasePath = folder.File("other");
  commands.OnSetSedimentParameters();
  EXPECT_TRUE(host.opened.empty());
}

TEST_F(ParameterCommandsTest, AnItemOfAnotherCaseReadsNamesAndWritesThatCase) {
  WriteTimeStep("Case-1", 0.5);
  ASSERT_EQ(fileView.Branch("Case-2").find("Flow Parameters"), std::string::npos);
  host.onOk = [](CModelParameterSet& record) {
    record.timeStep = 2.0;
    record.WriteFlowParameters();
  };

  commands.SetTargetCase(TreeItemFlowParameters, "Case-2");
  commands.OnSetFlowParameters();
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0].caption, "Set Flow Parameters (Case-2)");
  EXPECT_EQ(host.opened[0].folder, folder.File("river_Case-2"));
  EXPECT_TRUE(fs::exists(folder.File("river_Case-2/river.flw_pmt")));
  // The case the sheet wrote is the one the File View rescans.
  EXPECT_NE(fileView.Branch("Case-2").find("Flow Parameters"), std::string::npos);
  CModelParameterSet reader;
  reader.caseFolder = folder.File("river_Case-1");
  reader.caseName = "river";
  reader.ReadFlowParameters();
  EXPECT_EQ(reader.timeStep, 0.5);
}

// The water-quality sheet opens on the frames of the case's flow history, read from the file's
// size and two record times only, its records sized by the case's own mesh: the mesh under the
// view, of another size, neither sizes them nor changes.
TEST_F(ParameterCommandsTest, TheWaterQualitySheetTakesTheFramesOfTheCaseFlowHistory) {
  CMeshBlock shown("river", 0);
  shown.SetUp("river", 0, 2, 2, 1);
  {
    auto nodes = shown.EditNodes();
    for (int n = 0; n < 4; ++n) nodes[static_cast<std::size_t>(n)].Set(n, 2.0 * n, 10.0 + n, 0);
  }
  Project().CaseMesh().m_pMesh = &shown;
  // Five active nodes of six.
  folder.Write("river_Case-1/river.geo", GeometryText(3, 2, {4}));
  folder.Write("river_Case-1/river.wq_opt", "1\r\n1\t2\t1\r\n1\t1\t1\r\n10");
  folder.Write("river_Case-1/river.his", FlowHistoryBytes(5, {600.0, 1200.0, 1800.0}));

  commands.OnSetWaterQualityParameters();
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0].frameCount, 3);
  EXPECT_EQ(host.opened[0].startTime, 600.0);
  EXPECT_EQ(host.opened[0].endTime, 1800.0);
  // The wait cursor covers the scan, not the sheet.
  EXPECT_EQ(host.opened[0].waitCursor, 0);
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(shown.Nodes()[static_cast<std::size_t>(n)].z, 10.0 + n);

  // Without a history the option file's count stands, and no times are left from before.
  fs::remove(folder.File("river_Case-1/river.his"));
  commands.OnSetWaterQualityParameters();
  ASSERT_EQ(host.opened.size(), 2u);
  EXPECT_EQ(host.opened[1].frameCount, 10);
  EXPECT_EQ(host.opened[1].startTime, 0.0);
  EXPECT_EQ(host.opened[1].endTime, 0.0);
  Project().CaseMesh().m_pMesh = nullptr;
}

// Opened from another case's item, the sheet counts that case's frames by that case's mesh, and
// OK writes them into that case's options file.
TEST_F(ParameterCommandsTest, AnotherCaseFlowHistoryIsSizedByItsOwnMesh) {
  CMeshBlock shown("river", 0);
  shown.SetUp("river", 0, 3, 2, 1);
  Project().CaseMesh().m_pMesh = &shown;
  folder.Write("river_Case-1/river.geo", GeometryText(3, 2, {}));
  // Twelve nodes, two dead: records of 16 + 48 x 10 bytes.
  folder.Write("river_Case-2/river.geo", GeometryText(4, 3, {0, 11}));
  folder.Write("river_Case-2/river.wq_opt", "1\r\n1\t2\t1\r\n1\t1\t1\r\n10");
  folder.Write("river_Case-2/river.his", FlowHistoryBytes(10, {60.0, 120.0, 180.0, 240.0}));
  host.onOk = [](CModelParameterSet& record) { record.WriteWaterQualityFiles(); };

  commands.SetTargetCase(TreeItemWaterQualityOptions, "Case-2");
  commands.OnSetWaterQualityParameters();
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0].folder, folder.File("river_Case-2"));
  EXPECT_EQ(host.opened[0].frameCount, 4);
  EXPECT_EQ(host.opened[0].startTime, 60.0);
  EXPECT_EQ(host.opened[0].endTime, 240.0);
  CModelParameterSet reader;
  reader.caseFolder = folder.File("river_Case-2");
  reader.caseName = "river";
  reader.ReadWaterQualityFiles();
  EXPECT_EQ(reader.wqFlowFrameCount, 4);

  // A geometry that cannot be read sizes nothing: the option file's count stands.
  folder.Write("river_Case-2/river.geo", "");
  commands.OnSetWaterQualityParameters();
  ASSERT_EQ(host.opened.size(), 2u);
  EXPECT_EQ(host.opened[1].frameCount, 4);
  EXPECT_EQ(host.opened[1].startTime, 0.0);
  Project().CaseMesh().m_pMesh = nullptr;
}

TEST_F(ParameterCommandsTest, CancelWritesNothing) {
  host.answer = false;
  host.onOk = [](CModelParameterSet& record) { record.WriteFlowParameters(); };
  commands.OnSetSedimentParameters();
  EXPECT_FALSE(fs::exists(folder.File("river_Case-1/river.flw_pmt")));
  EXPECT_FALSE(fs::exists(folder.File("river_Case-1/river.bed")));
}

// After the sediment sheet the bed of the case's mesh is written, the default bed too (whatever
// layer count the settings gave it); a bed that cannot be written is reported.
TEST_F(ParameterCommandsTest, SedimentOkWritesTheBedOfTheMeshAndReportsAFailedWrite) {
  settings.geoHeaderCount = 2;
  settings.bedLayerCount = 1;
  const std::string geometry = folder.Write("river_Case-1/river.geo",
                                            "2\t1\n"
                                            "0.0\t0.0\t10.5\t5.0\t0\t0.03\n"
                                            "1.0\t0.0\t10.5\t5.25\t0\t0.03\n");
  store.AddCaseData(settings.projectBasePath, 0);
  ASSERT_EQ(Project().LoadMesh(geometry, settings.projectBasePath), 1);
  const std::string bed = folder.File("river_Case-1/river.bed");

  commands.OnSetSedimentParameters();
  EXPECT_TRUE(platform.Messages().empty());
  const std::string text = CTempFolder::Read(bed);
  EXPECT_TRUE(text.starts_with("1\t1\r\n")) << text;
  EXPECT_NE(text.find("1\t2\t1\t-90.00000000\t90.00000000\r\n1\t0.05000000\t1.00000000\r\n"),
            std::string::npos)
      << text;

  fs::remove(bed);
  fs::create_directory(bed);
  platform.ExpectNotice();
  commands.OnSetSedimentParameters();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text,
            "The \".bed\" file may be write protected or used by other application.");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Save Error");
  EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Exclamation);
  Project().CaseMesh().m_pMesh = nullptr;
}

// The wizard shows whether the case's parameter files are there, so it hears of each OK that
// wrote them; the 3D flow sheet is none of its steps.
TEST_F(ParameterCommandsTest, EveryTwoDimensionalOkIsPassedOnForTheWizard) {
  settings.modelMode = NumberOf(ModelMode::TwoD);
  commands.OnSetFlowParameters();
  commands.OnSetSedimentParameters();
  commands.OnSetWaterQualityParameters();
  commands.OnSetChemicalParameters();
  EXPECT_EQ(wizard.refreshes, 4);
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  commands.OnSetFlowParameters();
  host.answer = false;
  settings.modelMode = NumberOf(ModelMode::TwoD);
  commands.OnSetFlowParameters();
  EXPECT_EQ(wizard.refreshes, 4);
}

TEST_F(ParameterCommandsTest, TheCommandsAreRoutedAndTheChemicalOneNeedsData) {
  CCommandRouter router;
  commands.Register(router);
  CCmdUI chemical(kSetChemicalParameters);
  settings.dataLoaded = 0;
  router.Update(chemical);
  EXPECT_FALSE(chemical.IsEnabled());
  settings.dataLoaded = 1;
  for (const int id : {kSetFlowParameters, kSetSedimentParameters, kSetWaterQualityParameters,
                       kSetChemicalParameters})
    EXPECT_TRUE(router.Execute(id));
  ASSERT_EQ(host.opened.size(), 4u);
  EXPECT_EQ(host.opened[3].mode, 3);
}

namespace {

// A properties table whose second line gives rates per day.
constexpr const char* kPropertiesTable = "Name Kw Ks Kp MW H\nX 8.64 17.28 2.0 150.0 0.001\n";
constexpr const char* kImportedConstants =
    "0.0001\r\n0.0002\r\n1e-07\r\n0.3\r\n0.4\r\n1e-07\r\n1e-05\r\n150\r\n0.001\r\n10\r\n";

// Every constants file under the folder.
std::vector<std::string> ConstantsFiles(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.path().extension() == ".ch_pmt") found.push_back(entry.path().string());
  return found;
}

}  // namespace

TEST_F(ParameterCommandsTest, ImportWritesTheConstantsOfTheCaseTheChemicalSheetWouldOpen) {
  struct Case {
    std::string chemicalCase;  // the File View's choice; empty for none
    std::string written;
  };
  for (const Case& c : {Case{"", "river_Case-1"}, Case{"Case-2", "river_Case-2"}}) {
    SCOPED_TRACE(c.written);
    for (const std::string& file : ConstantsFiles(folder.Path())) fs::remove(file);
    fs::create_directories(folder.File("tables"));
    const std::string table = folder.Write("tables/solvent.txt", kPropertiesTable);
    // The set still points where another command left it, at a folder of no case.
    CModelParameterSet& record = Project().ModelParameters();
    record.caseFolder = folder.File("tables");
    record.caseName = "elsewhere";
    state.m_strChemicalCase.clear();
    if (!c.chemicalCase.empty()) commands.SetTargetCase(TreeItemChemicalOptions, c.chemicalCase);
    platform.QueueFileName(table);

    commands.OnImportChemicalProperties();
    EXPECT_EQ(ConstantsFiles(folder.Path()),
              std::vector<std::string>{folder.File(c.written + "/river.ch_pmt")});
    EXPECT_EQ(CTempFolder::Read(folder.File(c.written + "/river.ch_pmt")), kImportedConstants);
    EXPECT_EQ(record.chemMolecularWeight, 150.0);
    // Importing does not choose the chemical sheet's case.
    EXPECT_EQ(state.m_strChemicalCase, c.chemicalCase);
  }
  ASSERT_EQ(platform.FileDialogs().size(), 2u);
  const FileDialogRecord& asked = platform.FileDialogs()[0];
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.request.title, "Import Chemical properties");
  EXPECT_EQ(asked.request.filter, "Chemical Properties Files (*.txt)|*.txt||");
  EXPECT_EQ(asked.request.defaultExtension, "Chemical Properties");
  EXPECT_EQ(asked.request.defaultName, "");
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_TRUE(host.opened.empty());
}

TEST_F(ParameterCommandsTest, ImportCancelledOrWithoutDataWritesNothing) {
  const double weight = Project().ModelParameters().chemMolecularWeight;
  platform.QueueFileName(std::nullopt);
  commands.OnImportChemicalProperties();
  EXPECT_EQ(platform.FileDialogs().size(), 1u);

  // Without data or without the project nothing is asked at all.
  settings.dataLoaded = 0;
  commands.OnImportChemicalProperties();
  settings.dataLoaded = 1;
  settings.projectBasePath = folder.File("other");
  commands.OnImportChemicalProperties();
  EXPECT_EQ(platform.FileDialogs().size(), 1u);
  EXPECT_TRUE(ConstantsFiles(folder.Path()).empty());
  EXPECT_TRUE(platform.Messages().empty());
  settings.projectBasePath = folder.File("river");
  EXPECT_EQ(Project().ModelParameters().chemMolecularWeight, weight);
}

TEST_F(ParameterCommandsTest, ImportChemicalPropertiesIsRoutedFromItsCommand) {
  CCommandRouter router;
  commands.Register(router);
  platform.QueueFileName(std::nullopt);
  EXPECT_TRUE(router.Execute(kImportChemicalProperties));
  const CommandInfo* command = CommandCatalogue::Find(kImportChemicalProperties);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->name, "ID_IMPORT_CHEMICAL_PROPERTIES");
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Import Chemical properties");
}
