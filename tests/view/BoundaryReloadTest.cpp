#include "view/BoundaryReload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "formats/LeveeFile.h"
#include "formats/NodeStringFile.h"
#include "formats/OneLineDikeFile.h"
#include "formats/PointDischargeFile.h"
#include "model/NodeStringGroup.h"
#include "render/LayerRecord.h"

namespace {

struct Marker {
  int kind, i1, j1, i2, j2;
  bool operator==(const Marker&) const = default;
};

void PrintTo(const Marker& m, std::ostream* out) {
  *out << "{" << m.kind << ": " << m.i1 << "," << m.j1 << " - " << m.i2 << "," << m.j2 << "}";
}

// A 6 x 6 case whose folder holds 2 inlets and an outlet, 2 one-line dikes with a levee, and 2
// point discharges.
class BoundaryReload : public ActivationTest {
 protected:
  void WriteBoundaryFiles() {
    NodeStringFileContent strings;
    auto string = [](int kind, int i1, int j1, int i2, int j2) {
      NodeStringRecord record;
      record.kind = kind;
      record.I1 = i1, record.J1 = j1, record.I2 = i2, record.J2 = j2;
      record.flowBCType = 1;
      record.bcValue = kind == 1 ? 2.5 : 11.0;
      return record;
    };
    strings.strings = {string(1, 0, 0, 2, 0), string(1, 3, 0, 5, 0), string(2, 0, 5, 5, 5)};
    ASSERT_TRUE(WriteNodeStringFile(folder.File("river.nsg"), strings).Ok());

    OneLineDikeFileContent dikes;
    dikes.dikes = {{1, 1, 1, 3}, {4, 1, 4, 3}};
    ASSERT_TRUE(WriteOneLineDikeFile(folder.File("river.ldk"), dikes).Ok());
    WriteLevee();

    PointDischargeFileContent discharges;
    for (int i : {1, 3}) {
      PointDischargeRecord record;
      record.type = 1;
      record.block = {i, 4, i, 4};
      record.ordinates = 2;
      record.series[kDischargeTime] = {0.0, 3600.0};
      record.series[kDischargeFlow] = {1.0, 2.0};
      discharges.discharges.push_back(record);
    }
    ASSERT_TRUE(WritePointDischargeFile(folder.File("river.pdis"), discharges).Ok());
  }

  void WriteLevee() {
    LeveeFileContent levees;
    levees.levees = {{1, {2, 2, 3, 2}, 1, std::vector<double>(BreachValueCount(1), 0.5)}};
    ASSERT_TRUE(WriteLeveeFile(folder.File("river.levee"), levees).Ok());
  }

  void ShowCase() {
    WriteMesh(GeometryPath(), Mesh2D(6, 6));
    ASSERT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
  }

  std::vector<Marker> Markers() {
    std::vector<Marker> markers;
    for (const CLayerRecord& r : scene.GetCurrentPlotLayer()->GetRecordTable().GetRecords())
      markers.push_back({r.GetKind(), r.GetI1(), r.GetJ1(), r.GetI2(), r.GetJ2()});
    return markers;
  }

  int LeveeCount() {
    int count = 0;
    for (const auto& segment : *Case()->PeekNodeStringGroup("OneLineDike"))
      count += segment->kind == -3;
    return count;
  }
};

// The boundary strings first in their group's order, then the dikes and levees, then the point
// discharges.
TEST_F(BoundaryReload, MarkerTableHoldsTheStringsThenTheStructuresThenTheDischarges) {
  WriteBoundaryFiles();
  ShowCase();
  const std::vector<Marker> expected = {
      {2, 0, 5, 5, 5},  {1, 3, 0, 5, 0},  {1, 0, 0, 2, 0},   // read in file order, head first
      {-3, 2, 2, 3, 2}, {-1, 4, 1, 4, 3}, {-1, 1, 1, 1, 3},  // the levee was read last
      {-1, 3, 4, 3, 4}, {-1, 1, 4, 1, 4}};
  EXPECT_EQ(Markers(), expected);
  EXPECT_EQ(state.m_strNodeStringFile, folder.File("river.nsg"));
  EXPECT_EQ(state.m_pBoundaryGroup, Case()->PeekNodeStringGroupById(0));
  EXPECT_EQ(state.m_pBoundaryGroup->GetSegmentCount(), 3);
}

// Without a dike file the group stays as it is, and the levee reader adds to it: a second
// reload must not give every levee twice.
TEST_F(BoundaryReload, ReloadWithoutADikeFileReplacesTheLeveesInsteadOfAddingThem) {
  WriteLevee();
  ShowCase();
  ASSERT_EQ(LeveeCount(), 1);
  reload.ReloadBoundaryData(folder.File("river.nsg"), 1);
  EXPECT_EQ(LeveeCount(), 1);
  EXPECT_EQ(Markers(), (std::vector<Marker>{{-3, 2, 2, 3, 2}}));
  // The one still there is the one just read, and the picking holds no freed levee.
  EXPECT_EQ(Project().Picking().m_pCurrentStructure,
            Case()->PeekNodeStringGroup("OneLineDike")->GetHead());
}

TEST_F(BoundaryReload, FlagZeroRebuildsTheTableFromMemoryWithoutTouchingFiles) {
  WriteBoundaryFiles();
  ShowCase();
  std::filesystem::remove(folder.File("river.pdis"));
  std::filesystem::remove(folder.File("river.nsg"));
  state.m_pBoundaryGroup->GetHead()->I2 = 1;  // an edit in memory
  reload.ReloadBoundaryData("", 0);
  ASSERT_EQ(Markers().size(), 8u);
  EXPECT_EQ(Markers()[0], (Marker{2, 0, 5, 1, 5}));
  EXPECT_EQ(Markers()[7], (Marker{-1, 1, 4, 1, 4}));
}

TEST_F(BoundaryReload, UnreadableNodeStringFileKeepsTheKnownFileAndGroup) {
  WriteBoundaryFiles();
  ShowCase();
  CNodeStringGroup* group = state.m_pBoundaryGroup;
  reload.ReloadBoundaryData(folder.File("missing/river.nsg"), 1);
  EXPECT_EQ(state.m_strNodeStringFile, folder.File("river.nsg"));
  EXPECT_EQ(state.m_pBoundaryGroup, group);
}

TEST_F(BoundaryReload, CaseWithoutBoundaryDataLeavesTheLayerWithoutMarkers) {
  ShowCase();
  EXPECT_TRUE(Markers().empty());
  EXPECT_EQ(state.m_strNodeStringFile, "");
  // The mesh load made a new empty boundary group; the view follows it.
  EXPECT_EQ(state.m_pBoundaryGroup, Case()->PeekNodeStringGroupById(0));
}

}  // namespace
