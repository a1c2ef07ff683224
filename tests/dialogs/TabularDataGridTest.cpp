// The Tabular Data dialog's logic and its export over a 3 x 2 case: a rotated georeference
// (so both terms of each world coordinate show), a dead node, bed layers and size classes as
// each test sets them, and values chosen to show the "%g" and scientific forms.

#include "dialogs/TabularDataGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"

namespace {

// Checks the table built over one case's mesh and data set, and the text file exported from it.
// The fixture fills global settings, a mesh of 3 x 2 nodes and an empty data set; each test adds
// variables or fields, builds a CTabularDataGrid and reads its cells or its export. Node (i, j)
// has index j * kNI + i, and table row index + 2, below the name and unit rows. The grid also
// reads the layer count, class count and result stages from the global settings, so these are set
// before the grid is built or a set is chosen.
constexpr int kNI = 3, kNJ = 2;

// Binary mode keeps the bytes as they were written, without line-end conversion. A file that
// cannot be opened gives an empty string, which then fails the line counts in the tests.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A newline at the end of the text adds no empty line, and trailing tabs stay in their line, which
// the export tests rely on.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TabularDataGridTest : public testing::Test {
 protected:
  TabularDataGridTest() {
    settings.projectBasePath = folder.File("River");
    settings.bedLayerCount = 0;
    settings.sizeClassCount = 0;
    settings.flowResultStage = 0;
    settings.sedimentResultStage = 0;
    settings.geoX0 = 1000.0;
    settings.geoY0 = 2000.0;
    // 0.8 and 0.6 are the cosine and sine of one angle (0.64 + 0.36 = 1), and they turn the mesh's
    // coordinates into short decimal numbers.
    settings.geoCos = 0.8;
    settings.geoSin = 0.6;
    g_pGlobalSettings = &settings;

    caseData = store.AddCaseData("Case-1", 0);
    caseData->AddMeshBlock(settings.projectBasePath, 0, kNI, kNJ, 1);
    CMeshBlock* mesh = caseData->GetMeshBlock(settings.projectBasePath);
    {
      // The inner block destroys the edit object before the data set is added. Node (i, j) lies at
      // (10 i, 5 j) with bed 2.5 + i.
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int j = 0; j < kNJ; ++j)
        for (int i = 0; i < kNI; ++i) nodes[j * kNI + i].Set(10.0 * i, 5.0 * j, 2.5 + i, 0);
      nodes[4].code = mesh->deadCode;  // node 5: I = 2, J = 2
    }
    caseData->AddDataSet(settings.projectBasePath, 0, kNI, kNJ, 1);
    data = caseData->GetDataSet(settings.projectBasePath);
  }
  // The body runs before the members are destroyed, so the global pointer is put back while
  // settings still exists.
  ~TabularDataGridTest() override { g_pGlobalSettings = previous; }

  // Values go to the nodes in index order, so there may be at most six; with an empty list nothing
  // is set. The id is one more than the current number of variables.
  CVariable* AddVariable(const std::string& name, std::vector<double> values) {
    data->AddVariable(name, static_cast<int>(data->GetVariableCount()) + 1, kNI, kNJ, 1);
    CVariable* variable = data->GetVariable(name);
    for (int n = 0; n < static_cast<int>(values.size()); ++n) variable->SetValue(n, values[n]);
    return variable;
  }

  // Node n of component k gets 10 (k + 1) + n, so a value tells where it came from: 21 is
  // component 1 at index 1. The id depends on the length of the name, so fields in one data set
  // need names of different lengths.
  void AddField(const std::string& name, int components) {
    data->AddField(name, 100 + static_cast<int>(name.size()), components, kNI, kNJ, 1);
    CField* field = data->GetField(name);
    for (int k = 0; k < components; ++k)
      for (int n = 0; n < kNI * kNJ; ++n) field->GetComponent(k)->SetValue(n, 10.0 * (k + 1) + n);
  }

  std::vector<std::string> Row(const CTabularDataGrid& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.ColumnCount(); ++c) cells.push_back(grid.CellText(row, c));
    return cells;
  }

  CTestPlatform platform;
  CTempFolder folder;
  CGlobalSettings settings;
  // Initialised before the constructor body replaces the pointer, so it holds the value from
  // before the test.
  CGlobalSettings* previous = g_pGlobalSettings;
  CCaseDataList store;
  CCaseData* caseData = nullptr;
  CDataSet* data = nullptr;
};

TEST_F(TabularDataGridTest, TheTableHasARowPerNodeUnderNameAndUnitAndNumbersTheNodes) {
  CTabularDataGrid grid(caseData);
  EXPECT_EQ(grid.RowCount(), kNI * kNJ + 2);
  EXPECT_EQ(grid.ColumnCount(), 9);
  std::vector<std::string> first;
  for (int r = 0; r < grid.RowCount(); ++r) first.push_back(grid.CellText(r, 0));
  EXPECT_EQ(first, (std::vector<std::string>{"Name", "Unit", "1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Row(grid, 0),
            (std::vector<std::string>{"Name", "X Coordinate", "Y Coordinate", "Flw Bed Elevation",
                                      "Water Surface", "Bed Roughness", "Erodibility",
                                      "Max Deposition Limit", "Max Erosion Limit"}));
  EXPECT_EQ(Row(grid, 1),
            (std::vector<std::string>{"Unit", "(m)", "(m)", "(m)", "(m)", "", "", "(m)", "(m)"}));
  // Neither the two header rows nor the number column counts as data; the first data cell is (2,
  // 1).
  EXPECT_FALSE(grid.IsDataCell(1, 3));
  EXPECT_FALSE(grid.IsDataCell(4, 0));
  EXPECT_TRUE(grid.IsDataCell(2, 1));
  // The eight rows are numbered 0 to 7, so row 8 is past the end and gives an empty text.
  EXPECT_EQ(grid.CellText(8, 0), "");
}

TEST_F(TabularDataGridTest, ValuesShowInTheGeneralFormAndDeadNodesShowZero) {
  // The 99 belongs to the dead node at index 4. It is stored, but the table shows 0 in its place.
  AddVariable("Initial Water Surface", {2.5, 0.1234567, 1e6, 0.00001, 99.0, 123456.0});
  CTabularDataGrid grid(caseData);
  std::vector<std::string> water;
  for (int r = 2; r < grid.RowCount(); ++r) water.push_back(grid.CellText(r, 4));
  EXPECT_EQ(water, (std::vector<std::string>{"2.5", "0.123457", "1e+06", "1e-05", "0", "123456"}));
  // Node 2 (10, 0): X = 10 cos + 1000, Y = 10 sin + 2000; node 4 (0, 5): X = -5 sin + 1000.
  EXPECT_EQ(grid.CellText(3, 1), "1008");
  EXPECT_EQ(grid.CellText(3, 2), "2006");
  EXPECT_EQ(grid.CellText(5, 1), "997");
  // Y = 5 cos + 2000 = 2004 for node 4, which lies at (0, 5).
  EXPECT_EQ(grid.CellText(5, 2), "2004");
  EXPECT_EQ(grid.CellText(3, 3), "3.5");
  EXPECT_EQ(Row(grid, 6), (std::vector<std::string>{"5", "0", "0", "0", "0", "0", "0", "0", "0"}));
  // Bed Roughness is missing from the data set: it reads 0.
  EXPECT_EQ(grid.CellText(2, 5), "0");
}

TEST_F(TabularDataGridTest, EachBedLayerHasAThicknessAndASampleColumnFromItsOwnComponent) {
  settings.bedLayerCount = 3;
  AddField("Layer Thickness", 3);
  AddField("Layer Sample", 2);  // one short: the third sample reads 0
  CTabularDataGrid grid(caseData);
  // Nine fixed columns and two per layer: thicknesses in columns 9 to 11, samples in 12 to 14.
  EXPECT_EQ(grid.ColumnCount(), 15);
  const std::vector<std::string> names = Row(grid, 0);
  EXPECT_EQ(std::vector<std::string>(names.begin() + 9, names.end()),
            (std::vector<std::string>{"Layer-1_Thickness", "Layer-2_Thickness", "Layer-3_Thickness",
                                      "Layer-1_Sample", "Layer-2_Sample", "Layer-3_Sample"}));
  // Row 3 is index 1 and column 10 the second component, so the value is 10 * 2 + 1 = 21.
  EXPECT_EQ(grid.CellText(3, 10), "21");  // thickness of layer 2 at node 1
  EXPECT_EQ(grid.CellText(3, 13), "21");  // sample of layer 2 at node 1
  EXPECT_EQ(grid.CellText(3, 14), "0");
  settings.bedLayerCount = 1;
  // A new grid takes up the changed count: 9 + 2 * 1 = 11 columns, although the fields still hold
  // more components.
  EXPECT_EQ(CTabularDataGrid(caseData).ColumnCount(), 11);
}

TEST_F(TabularDataGridTest, ResultsSetsAreRefusedUntilLoadedAndThenReshapeTheTable) {
  CTabularDataGrid grid(caseData);
  // Announced before each call that is to show a message. The refused choice leaves the current
  // set and its columns as they were.
  platform.ExpectNotice();
  EXPECT_FALSE(grid.ChooseDataSet(kFlowResults));
  ExpectMessage(platform, 0, "Flow results are not available !", "QOVA_GUI-Table Error");
  platform.ExpectNotice();
  EXPECT_FALSE(grid.ChooseDataSet(kSedimentResults));
  ExpectMessage(platform, 1, "Sediment results are not available !", "QOVA_GUI-Table Error");
  EXPECT_EQ(grid.CurrentDataSet(), kInitialConditions);
  EXPECT_EQ(grid.ColumnCount(), 9);

  // Raising the stage is enough for the same grid to accept the set on the next try.
  settings.flowResultStage = 1;
  AddVariable("Flw Bed Elevation", {7, 7, 7, 7, 7, 7});
  EXPECT_TRUE(grid.ChooseDataSet(kFlowResults));
  EXPECT_EQ(grid.ColumnCount(), 16);
  EXPECT_EQ(grid.CellText(0, 15), "Froude Number");
  EXPECT_EQ(grid.CellText(1, 15), "");
  EXPECT_EQ(grid.CellText(2, 3), "2.5");  // the mesh's bed, not the variable

  settings.sedimentResultStage = 1;
  EXPECT_TRUE(grid.ChooseDataSet(kSedimentResults));
  // The number column and seven values. Each class then adds one column to each of four groups, so
  // two classes give 8 + 4 * 2 = 16.
  EXPECT_EQ(grid.ColumnCount(), 8);
  settings.sizeClassCount = 2;
  // The set is chosen again after the class count changes, and the columns then follow the new
  // count.
  EXPECT_TRUE(grid.ChooseDataSet(kSedimentResults));
  EXPECT_EQ(grid.ColumnCount(), 16);
  EXPECT_EQ(grid.CellText(0, 9), "Sus. Concentration Class-2");
  EXPECT_EQ(grid.CellText(0, 15), "Final Bed Composition Class-2");
  // Only the two refusals showed a message; the accepted choices were silent.
  EXPECT_EQ(platform.Messages().size(), 2u);
}

TEST_F(TabularDataGridTest, TheInitialExportEndsEveryItemWithATabAndWritesDeadNodesAsStored) {
  // The -1.25 sits on the dead node. The table would show 0 there, while the file must contain the
  // stored value.
  AddVariable("Initial Water Surface", {2.5, 0, 0, 0, -1.25, 0});
  const std::string path = folder.File("table.txt");
  CTabularDataGrid grid(caseData);
  ASSERT_TRUE(grid.Export(path));
  const std::vector<std::string> lines = Lines(ReadAll(path));
  // One line for the size, one for the names, then one per node, so index n is in line n + 2.
  ASSERT_EQ(lines.size(), 2u + kNI * kNJ);
  EXPECT_EQ(lines[0], "Imax = 3   Jmax = 2");
  EXPECT_EQ(lines[1],
            "X_Coordinate_(m)\tY_Coordinate_(m)\tBed_Elevation_(m)\tWater_Surface_(m)\t"
            "Bed_Roughness\tBed_Erodibility\tMax_Deposition_(m)\tMax_Erosion_(m)\t");
  // Node 1 lies at the mesh origin, so its world position is the offset alone. The last four items
  // have no variable in the data set and are written as 0.
  EXPECT_EQ(lines[2],
            "1.00000000e+03\t2.00000000e+03\t2.50000000e+00\t2.50000000e+00\t"
            "0.00000000e+00\t0.00000000e+00\t0.00000000e+00\t0.00000000e+00\t");
  // The dead node 5 (10, 5) keeps what it holds.
  EXPECT_EQ(lines[6].substr(0, 60),
            "1.00500000e+03\t2.01000000e+03\t3.50000000e+00\t-1.25000000e+00");
}

TEST_F(TabularDataGridTest, TheFlowExportSeparatesFifteenValuesAndTakesTheBedFromTheResults) {
  settings.flowResultStage = 1;
  // The mesh has bed 2.5 at node 1. The 7 shows which source is used: the export writes 7, whereas
  // the table shows the mesh's bed for the same set.
  AddVariable("Flw Bed Elevation", {7, 7, 7, 7, 7, 7});
  AddVariable("Froude Number", {0.5, 0, 0, 0, 0, 0});
  CTabularDataGrid grid(caseData);
  ASSERT_TRUE(grid.ChooseDataSet(kFlowResults));
  const std::string path = folder.File("flow.txt");
  ASSERT_TRUE(grid.Export(path));
  const std::vector<std::string> lines = Lines(ReadAll(path));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1].substr(0, 35), "X_Coordinate_(m)\tY_Coordinate_(m)\tB");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 15), "\tFroude_Number)");
  std::vector<std::string> values;
  std::stringstream fields(lines[2]);
  // Splitting this way yields no extra item for a tab at the end of the line, so the count of 15
  // cannot reveal one; the last check of the test looks for it separately.
  for (std::string field; std::getline(fields, field, '\t');) values.push_back(field);
  ASSERT_EQ(values.size(), 15u);
  EXPECT_EQ(values[2], "7.00000000e+00");
  EXPECT_EQ(values[14], "5.00000000e-01");
  EXPECT_NE(lines[2].back(), '\t');
}

TEST_F(TabularDataGridTest, TheSedimentExportWithoutClassesEndsWithTheSeventhItemAndATab) {
  settings.sedimentResultStage = 1;
  CTabularDataGrid grid(caseData);
  ASSERT_TRUE(grid.ChooseDataSet(kSedimentResults));
  const std::string path = folder.File("sediment.txt");
  ASSERT_TRUE(grid.Export(path));
  const std::vector<std::string> lines = Lines(ReadAll(path));
  const std::string last = "\tBedload_Transport_Rate_(kg/m/s)\t";
  EXPECT_EQ(lines[1].substr(lines[1].size() - last.size()), last);
  // Seven items with a tab after each one. A tab only between them would give six.
  EXPECT_EQ(std::count(lines[3].begin(), lines[3].end(), '\t'), 7);
}

TEST_F(TabularDataGridTest, AnExportThatCannotBeWrittenSaysSoAndAnOlderFileIsReplacedWhole) {
  const std::string folderPath = folder.File("taken");
  std::filesystem::create_directories(folderPath);
  CTabularDataGrid grid(caseData);
  platform.ExpectNotice();
  // The folder "taken" exists but "missing" does not, and the export does not create it. The
  // message names the full path.
  EXPECT_FALSE(grid.Export(folderPath + "/missing/table.txt"));
  ExpectMessage(platform, 0, folderPath + "/missing/table.txt could not be written.",
                "QOVA_GUI-File Save Error");

  const std::string older = folder.File("older.txt");
  // The temporary stream closes at the end of this statement, before Export opens the file. 5000
  // characters are more than the new table needs, so leftovers of the old text would show up as x.
  std::ofstream(older) << std::string(5000, 'x');
  ASSERT_TRUE(grid.Export(older));
  EXPECT_EQ(Lines(ReadAll(older)).size(), 2u + kNI * kNJ);
  EXPECT_EQ(ReadAll(older).find("xxxx"), std::string::npos);
}

TEST_F(TabularDataGridTest, AClickedRowGoesIntoTheSettings) {
  CTabularDataGrid grid(caseData);
  // The table row is stored as it is, counted with the two header rows: row 5 belongs to node 4.
  grid.SelectRow(5);
  EXPECT_EQ(settings.tableRow, 5);
}

TEST(TabularDataGridWithoutMesh, ShowsAnEmptyTable) {
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  // The fixture would add a mesh, so this test sets the global pointer itself. It has no ASSERT
  // that could return early and skip putting the pointer back before settings goes out of scope.
  g_pGlobalSettings = &settings;
  CCaseDataList store;
  CTabularDataGrid grid(store.AddCaseData("Case-1", 0));
  EXPECT_FALSE(grid.HasMesh());
  EXPECT_EQ(grid.RowCount(), 0);
  EXPECT_EQ(grid.CellText(0, 0), "");
  g_pGlobalSettings = previous;
}

}  // namespace
