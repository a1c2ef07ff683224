/*
 * Checks reading and writing of three structure files: .ldk for dikes and brink lines, .levee for
 * breaching levees and .pdis for point discharges. The first two share the group "OneLineDike",
 * where the kind tells them apart: -1 dike, -2 brink line, -3 levee. Loading .ldk rebuilds that
 * group and drops its levees, while .levee adds to it, so a case has to load .ldk first. Readers
 * insert at the head and writers go from the head, so one load and save reverses the order of the
 * records. A file that is refused changes neither the groups nor the current selection.
 */
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "StructureFixture.h"
#include "model/DataSet.h"
#include "model/NodeStringGroup.h"

namespace {

// The extension, with its dot, chooses the reader; the content is the whole text of the file.
struct RefusedFile {
  const char* extension;
  std::string content;
};

class StructureFiles : public StructureTest {
 protected:
  // Each file, read by the reader of its extension, is refused with that reader's message and
  // leaves both groups and the current structure and discharge as they were.
  void ExpectEachRefusedChangingNothing(std::span<const RefusedFile> cases) {
    // One structure in each group, both selected. Any reader that cleared or filled a group before
    // it had checked the whole file would disturb one of them.
    CNodeStringSegment* dike = AddSegment("OneLineDike", -1, 2, 3, 2, 7);
    CNodeStringSegment* discharge = AddSegment("POINTDISCHARGE", -1, 4, 4, 5, 5);
    project.Picking().m_pCurrentStructure = dike;
    project.Picking().m_pCurrentPointDischarge = discharge;
    for (const RefusedFile& c : cases) {
      // The trace is cut to 40 characters because some contents are long generated texts.
      SCOPED_TRACE(c.content.substr(0, 40));
      const std::string path = folder.Write(std::string("bad") + c.extension, c.content);
      // A new platform for each file, so a message from the case before cannot satisfy the check.
      CTestPlatform platform;
      platform.ExpectNotice();
      // Starts at a value other than the expected 0, so the result has to come from the reader.
      int result = -1;
      std::string message;
      if (std::string(c.extension) == ".ldk") {
        result = project.LoadOneLineDikes(path);
        message = "Invalid one line dike file (.ldk) !";
      } else if (std::string(c.extension) == ".levee") {
        result = project.LoadLeveeBreaching(path);
        message = "Invalid levee breaching file (.levee) !";
      } else {
        result = project.LoadPointDischarges(path);
        message = "Invalid point discharge file (.pdis) !";
      }
      EXPECT_EQ(result, 0);
      ExpectFileError(platform, message);
      EXPECT_EQ(Ranges("OneLineDike"), (std::vector<std::string>{"2 3 2 7 -1"}));
      EXPECT_EQ(Ranges("POINTDISCHARGE"), (std::vector<std::string>{"4 4 5 5 -1"}));
      // Comparing pointers is stricter than comparing ranges: a group cleared and rebuilt with
      // equal ranges would fail here.
      EXPECT_EQ(project.Picking().m_pCurrentStructure, dike);
      EXPECT_EQ(project.Picking().m_pCurrentPointDischarge, discharge);
    }
  }
};

// Two dikes, then one brink line, each list behind its own count. A record is I1 I2 J1 J2,
// one-based: "1 1 2 6" is the segment from node (0, 1) to (0, 5).
const char kDikeFile[] =
    "2\n"
    "1\t1\t2\t6\n"
    "2\t6\t4\t4\n"
    "1\n"
    "8\t8\t1\t3\n";

// A record is the flow type and I1 I2 J1 J2, then the breach model on its own line and its values:
// six for model 1, ten for model 2, none for model 3.
const char kLeveeFile[] =
    "3\n"
    "1\t2\t4\t2\t3\n1\n0.0001\t2.5\t3600\t7200\t0.5\t1\n"
    "2\t5\t6\t1\t4\n2\n1e-05\t0.2\t0.01\t1.5\t0.3\t2\t0\t100\t0.5\t1\n"
    "1\t7\t8\t6\t7\n3\n";

// The second head line is the longest series, the third the number of discharges. Each has a type,
// stored negated as the kind, then I1 J1 I2 J2 and its row count. Note the index order, which
// differs from the other two files: "6 2 7 3" is the block from (5, 1) to (6, 2).
const char kDischargeFile[] =
    "15\n2\n4\n"
    "1\n1\t1\t2\t2\t2\n0\t1.5\n3600\t2.5\n"
    "2\n4\t1\t4\t1\t1\n0\t1\t0.25\n"
    "3\n6\t2\t7\t3\t2\n0\t5\n60\t6\n"
    "0\n9\t6\t10\t8\t0\n";

// A missing variable gives an empty list, so a test fails on the comparison instead of through a
// null pointer.
std::vector<double> Values(const CNodeStringSegment& s, const std::string& name) {
  const CVariable* v = s.dataSet->GetVariable(name);
  if (!v) return {};
  return std::vector<double>(v->GetValues().begin(), v->GetValues().end());
}

TEST_F(StructureFiles, DikeIsWrittenWithIBeforeJAsDikeOrBrinkLine) {
  struct Case {
    int kind;
    const char* file;
  } cases[] = {{-1, "1\n3\t3\t4\t8\n0\n"}, {-2, "0\n1\n3\t3\t4\t8\n"}};
  for (const Case& c : cases) {
    // Removes the dike of the round before, so that each file holds a single record. In the first
    // round there is nothing to remove.
    Group("OneLineDike")->RemoveSegment(2, 3, 2, 7);
    AddSegment("OneLineDike", c.kind, 2, 3, 2, 7);
    const std::string path = folder.File("reach.ldk");
    EXPECT_EQ(project.SaveOneLineDikes(path), 1);
    EXPECT_EQ(CTempFolder::Read(path), c.file) << c.kind;
  }
}

TEST_F(StructureFiles, DikeFileRebuildsTheGroupAndComesBackReversed) {
  settings.geoX0 = 100.0;
  AddSegment("OneLineDike", -3, 1, 1, 3, 3);  // a levee: lost, the .levee file brings it back
  CTestPlatform platform;
  ASSERT_EQ(project.LoadOneLineDikes(folder.Write("in.ldk", kDikeFile)), 1);
  // The list is the reverse of the file: the brink line, read last, is the head.
  EXPECT_EQ(Ranges("OneLineDike"),
            (std::vector<std::string>{"7 0 7 2 -2", "1 3 5 3 -1", "0 1 0 5 -1"}));
  EXPECT_EQ(Group("OneLineDike")->GetId(), 4);
  CNodeStringSegment* brink = Group("OneLineDike")->GetHead();
  EXPECT_EQ(project.Picking().m_pCurrentStructure, brink) << "the last one read";
  EXPECT_DOUBLE_EQ(brink->startX, 170.0);
  EXPECT_DOUBLE_EQ(brink->endY, 10.0);

  const std::string out = folder.File("out.ldk");
  ASSERT_EQ(project.SaveOneLineDikes(out), 1);
  // The order is reversed within each kind, but dikes still come before brink lines. A second load
  // and save would restore the original order.
  EXPECT_EQ(CTempFolder::Read(out), "2\n2\t6\t4\t4\n1\t1\t2\t6\n1\n8\t8\t1\t3\n");
}

TEST_F(StructureFiles, RotatedMeshKeepsNodePositionsOnReading) {
  settings.geoX0 = 100.0;
  settings.meshRotated = 1;
  CTestPlatform platform;
  ASSERT_EQ(project.LoadOneLineDikes(folder.Write("in.ldk", kDikeFile)), 1);
  EXPECT_DOUBLE_EQ(Group("OneLineDike")->GetHead()->startX, 70.0);
  ASSERT_EQ(project.LoadPointDischarges(folder.Write("in.pdis", kDischargeFile)), 1);
  EXPECT_DOUBLE_EQ(Group("POINTDISCHARGE")->GetHead()->endX, 90.0);
}

TEST_F(StructureFiles, ReadersPutLineEndsAndBlockCornersThroughTheMapTransform) {
  // The factors 0.8 and 0.6 form a true rotation, as their squares add up to 1. A point becomes
  // x*cos - y*sin + X0 and y*cos + x*sin + Y0, so (20, 5) lands on (113, 216). Unequal origins
  // reveal swapped axes.
  settings.geoCos = 0.8;
  settings.geoSin = 0.6;
  settings.geoX0 = 100.0;
  settings.geoY0 = 200.0;
  CTestPlatform platform;
  // A dike on I = 2 from node (2, 1) at (20, 5) to node (2, 3) at (20, 15).
  ASSERT_EQ(project.LoadOneLineDikes(folder.Write("in.ldk", "1\n3\t3\t2\t4\n0\n")), 1);
  const CNodeStringSegment& dike = *Group("OneLineDike")->GetHead();
  EXPECT_DOUBLE_EQ(dike.startX, 20.0 * 0.8 - 5.0 * 0.6 + 100.0);
  EXPECT_DOUBLE_EQ(dike.startY, 5.0 * 0.8 + 20.0 * 0.6 + 200.0);
  EXPECT_DOUBLE_EQ(dike.endX, 20.0 * 0.8 - 15.0 * 0.6 + 100.0);
  EXPECT_DOUBLE_EQ(dike.endY, 15.0 * 0.8 + 20.0 * 0.6 + 200.0);
  // A levee band over nodes (1, 2) to (3, 4), given with I2 before I1.
  ASSERT_EQ(project.LoadLeveeBreaching(folder.Write("in.levee", "1\n1\t4\t2\t3\t5\n3\n")), 1);
  // The ends keep the order of the file: I1 = 4 is index 3, so the start is the node at (30, 10),
  // mapped to x = 118. Sorting the indices first would move it.
  const CNodeStringSegment& levee = *Group("OneLineDike")->GetHead();
  EXPECT_DOUBLE_EQ(levee.startX, 30.0 * 0.8 - 10.0 * 0.6 + 100.0) << "node (I1, J1) = (3, 2)";
  EXPECT_DOUBLE_EQ(levee.endY, 20.0 * 0.8 + 10.0 * 0.6 + 200.0) << "node (I2, J2) = (1, 4)";
  // The corners of the block's bounding box in node coordinates, each mapped.
  ASSERT_EQ(project.LoadPointDischarges(folder.Write("in.pdis", "4\n0\n1\n0\n3\t3\t2\t2\t0\n")), 1);
  const CNodeStringSegment& discharge = *Group("POINTDISCHARGE")->GetHead();
  EXPECT_DOUBLE_EQ(discharge.startX, 10.0 * 0.8 - 5.0 * 0.6 + 100.0);
  EXPECT_DOUBLE_EQ(discharge.startY, 5.0 * 0.8 + 10.0 * 0.6 + 200.0);
  EXPECT_DOUBLE_EQ(discharge.endX, 20.0 * 0.8 - 10.0 * 0.6 + 100.0);
  EXPECT_DOUBLE_EQ(discharge.endY, 10.0 * 0.8 + 20.0 * 0.6 + 200.0);
}

TEST_F(StructureFiles, LeveesAreAddedWithTheirBreachParameters) {
  // This dike has to survive the load and end up last, since the levees are put in front of it.
  AddSegment("OneLineDike", -1, 0, 7, 4, 7);
  CTestPlatform platform;
  ASSERT_EQ(project.LoadLeveeBreaching(folder.Write("in.levee", kLeveeFile)), 1);
  EXPECT_EQ(Ranges("OneLineDike"),
            (std::vector<std::string>{"6 5 7 6 -3", "4 0 5 3 -3", "1 1 3 2 -3", "0 7 4 7 -1"}));
  // The second of three records is second in the reversed list too.
  const CNodeStringSegment& headcut = **std::next(Group("OneLineDike")->begin());
  EXPECT_EQ(headcut.flowBCType, 2);
  // The sediment type of a levee holds its breach model, which also gives the variable its name,
  // BreachingType_2.
  EXPECT_EQ(headcut.sedimentBCType, 2);
  EXPECT_EQ(Values(headcut, "BreachingType_2"),
            (std::vector<double>{1e-05, 0.2, 0.01, 1.5, 0.3, 2, 0, 100, 0.5, 1}));
  EXPECT_EQ(headcut.dataSet->GetVariableById(0)->GetName(), "BreachingType_2");
  EXPECT_EQ(Group("OneLineDike")->GetHead()->dataSet->GetVariableCount(), 0) << "model 3";
  EXPECT_EQ(project.Picking().m_pCurrentStructure, Group("OneLineDike")->GetHead());

  const std::string out = folder.File("out.levee");
  // Each writer picks its own kinds from the shared group: three levees here, and just the dike in
  // the .ldk file below.
  ASSERT_EQ(project.SaveLeveeBreaching(out), 1);
  EXPECT_EQ(CTempFolder::Read(out),
            "3\n"
            "1\t7\t8\t6\t7\n3\n"
            "2\t5\t6\t1\t4\n2\n1e-05\t0.2\t0.01\t1.5\t0.3\t2\t0\t100\t0.5\t1\n"
            "1\t2\t4\t2\t3\n1\n0.0001\t2.5\t3600\t7200\t0.5\t1\n");
  ASSERT_EQ(project.SaveOneLineDikes(folder.File("out.ldk")), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("out.ldk")), "1\n1\t5\t8\t8\n0\n");
}

// A levee whose breach parameters were never set is written with a line of zeros for its
// model, which the reader reads back: the next load keeps every levee of the case.
TEST_F(StructureFiles, LeveeWithoutItsValuesIsReadBackWithTheOthers) {
  AddSegment("OneLineDike", -1, 0, 7, 4, 7);
  // Two levees with a model but no variable holding its values. The second J differs by model, so
  // their ranges stay distinct.
  for (int model : {1, 2}) {
    CNodeStringSegment* bare = AddSegment("OneLineDike", -3, 7, 1, 8, 1 + model);
    bare->SetFlowBCType(1);
    bare->SetSedimentBCType(model);
  }
  CTestPlatform platform;
  ASSERT_EQ(project.LoadLeveeBreaching(folder.Write("in.levee", kLeveeFile)), 1);
  const std::string path = folder.File("out.levee");
  ASSERT_EQ(project.SaveLeveeBreaching(path), 1);
  // Model 2 comes first because it was added last. The lines hold ten and six zeros, the number
  // each model needs; fewer would make the reader refuse the whole file.
  const std::string bare =
      "1\t8\t9\t2\t4\n2\n0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
      "1\t8\t9\t2\t3\n1\n0\t0\t0\t0\t0\t0\n";
  const std::string saved = CTempFolder::Read(path);
  EXPECT_TRUE(saved.starts_with("5\n") && saved.ends_with(bare)) << saved;

  // Loading the dikes first empties the group of levees, so the five checked below come from the
  // saved file alone.
  ASSERT_EQ(project.LoadOneLineDikes(folder.Write("dikes.ldk", "1\n1\t5\t8\t8\n0\n")), 1);
  ASSERT_EQ(project.LoadLeveeBreaching(path), 1);
  EXPECT_EQ(Ranges("OneLineDike"),
            (std::vector<std::string>{"7 1 8 2 -3", "7 1 8 3 -3", "1 1 3 2 -3", "4 0 5 3 -3",
                                      "6 5 7 6 -3", "0 7 4 7 -1"}));
  EXPECT_EQ(Values(*Group("OneLineDike")->GetHead(), "BreachingType_1"),
            std::vector<double>(6, 0.0));
}

// An empty group writes an empty .ldk and .levee file but a .pdis file with the count 0. These are
// successful saves, and the readers accept both forms as no structures.
TEST_F(StructureFiles, EmptyGroupsGiveEmptyFilesOrZero) {
  const std::string ldk = folder.File("a.ldk"), levee = folder.File("a.levee"),
                    pdis = folder.File("a.pdis");
  EXPECT_EQ(project.SaveOneLineDikes(ldk), 1);
  EXPECT_EQ(project.SaveLeveeBreaching(levee), 1);
  EXPECT_EQ(project.SavePointDischarges(pdis), 1);
  EXPECT_EQ(CTempFolder::Read(ldk), "");
  EXPECT_EQ(CTempFolder::Read(levee), "");
  EXPECT_EQ(CTempFolder::Read(pdis), "0\n");

  AddSegment("OneLineDike", -1, 2, 3, 2, 7);
  EXPECT_EQ(project.SaveLeveeBreaching(levee), 1);
  EXPECT_EQ(CTempFolder::Read(levee), "0\n") << "dikes but no levee";
  // Without the group even the 0 is left out, so a missing group and an empty one give different
  // .pdis files.
  caseData->RemoveNodeStringGroupByName("POINTDISCHARGE");
  EXPECT_EQ(project.SavePointDischarges(pdis), 1);
  EXPECT_EQ(CTempFolder::Read(pdis), "") << "no group at all";
}

TEST_F(StructureFiles, EmptyFilesReadAsNoStructures) {
  AddSegment("OneLineDike", -1, 2, 3, 2, 7);
  AddSegment("POINTDISCHARGE", 0, 2, 3, 2, 3);
  CTestPlatform platform;
  EXPECT_EQ(project.LoadLeveeBreaching(folder.Write("e.levee", "")), 1);
  EXPECT_EQ(project.LoadLeveeBreaching(folder.Write("z.levee", "0\n")), 1);
  // The dike stays because reading levees adds to the group, here nothing. An empty .ldk file, in
  // contrast, stands for a group without dikes and clears it.
  EXPECT_EQ(Group("OneLineDike")->GetSegmentCount(), 1);
  EXPECT_EQ(project.LoadOneLineDikes(folder.Write("e.ldk", "")), 1);
  EXPECT_EQ(Group("OneLineDike")->GetSegmentCount(), 0);
  EXPECT_EQ(project.LoadPointDischarges(folder.Write("z.pdis", "0\n")), 1);
  EXPECT_EQ(Group("POINTDISCHARGE")->GetSegmentCount(), 0);
}

TEST_F(StructureFiles, PointDischargesComeBackReversedWithTheirSeries) {
  CTestPlatform platform;
  ASSERT_EQ(project.LoadPointDischarges(folder.Write("in.pdis", kDischargeFile)), 1);
  CNodeStringGroup* group = Group("POINTDISCHARGE");
  EXPECT_EQ(group->GetId(), 6);
  // The boundary data keep their own pointer to the group, which has to follow what the reader has
  // just filled.
  EXPECT_EQ(project.Boundary().m_pPointDischargeGroup, group);
  EXPECT_EQ(Ranges("POINTDISCHARGE"),
            (std::vector<std::string>{"8 5 9 7 0", "5 1 6 2 -3", "3 0 3 0 -2", "0 0 1 1 -1"}));
  EXPECT_EQ(project.Picking().m_pCurrentPointDischarge, group->GetHead());
  // The third record of the file, type 3. Its rows hold time and load only, so the flow series is
  // filled with zeros to the same length.
  const CNodeStringSegment& spill = **std::next(group->begin());
  EXPECT_EQ(Values(spill, "POINT_DIS_TIME"), (std::vector<double>{0, 60}));
  EXPECT_EQ(Values(spill, "POINT_DIS_FLOW"), (std::vector<double>{0, 0}));
  EXPECT_EQ(Values(spill, "POINT_DIS_LOAD"), (std::vector<double>{5, 6}));
  EXPECT_EQ(spill.dataSet->GetVariable("POINT_DIS_LOAD")->GetId(), 2);
  // Node (5, 1) lies at (50, 5) and node (6, 2) at (60, 10).
  EXPECT_DOUBLE_EQ(spill.startX, 50.0);
  EXPECT_DOUBLE_EQ(spill.startY, 5.0);
  EXPECT_DOUBLE_EQ(spill.endX, 60.0);
  EXPECT_DOUBLE_EQ(spill.endY, 10.0);

  const std::string out = folder.File("out.pdis");
  ASSERT_EQ(project.SavePointDischarges(out), 1);
  // The records are reversed but otherwise equal to the input. The rows of type 3 are again
  // written without the zero flow added on reading.
  EXPECT_EQ(CTempFolder::Read(out),
            "15\n2\n4\n"
            "0\n9\t6\t10\t8\t0\n"
            "3\n6\t2\t7\t3\t2\n0\t5\n60\t6\n"
            "2\n4\t1\t4\t1\t1\n0\t1\t0.25\n"
            "1\n1\t1\t2\t2\t2\n0\t1.5\n3600\t2.5\n");
}

// A discharge of type 0 announces 3 ordinates but has no rows to supply them. The length is kept
// as three zeros, so saving gives back the same 3 in the head and in the record.
TEST_F(StructureFiles, DischargeWithoutRowsKeepsTheLengthOfItsSeries) {
  const char file[] = "2\n3\n1\n0\n1\t1\t1\t2\t3\n";
  CTestPlatform platform;
  ASSERT_EQ(project.LoadPointDischarges(folder.Write("in.pdis", file)), 1);
  EXPECT_EQ(Values(*Group("POINTDISCHARGE")->GetHead(), "POINT_DIS_FLOW"),
            (std::vector<double>{0, 0, 0}));
  ASSERT_EQ(project.SavePointDischarges(folder.File("out.pdis")), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("out.pdis")), file);
}

// A missing .ldk or .levee file leaves everything in place. A missing .pdis file also returns 0,
// but it clears its group.
TEST_F(StructureFiles, MissingFiles) {
  CNodeStringSegment* dike = AddSegment("OneLineDike", -1, 2, 3, 2, 7);
  project.Picking().m_pCurrentStructure = dike;
  project.Picking().m_pCurrentPointDischarge = AddSegment("POINTDISCHARGE", 0, 2, 3, 2, 3);
  CTestPlatform platform;
  EXPECT_EQ(project.LoadOneLineDikes(folder.File("none.ldk")), 0);
  EXPECT_EQ(project.LoadLeveeBreaching(folder.File("none.levee")), 0);
  EXPECT_EQ(Ranges("OneLineDike"), (std::vector<std::string>{"2 3 2 7 -1"}));
  EXPECT_EQ(project.Picking().m_pCurrentStructure, dike);
  // A case without a .pdis file has no point discharges.
  EXPECT_EQ(project.LoadPointDischarges(folder.File("none.pdis")), 0);
  EXPECT_EQ(Group("POINTDISCHARGE")->GetSegmentCount(), 0);
  // The selected discharge was removed with its group's contents, so a pointer kept here would
  // refer to a segment that is gone.
  EXPECT_EQ(project.Picking().m_pCurrentPointDischarge, nullptr);
}

TEST_F(StructureFiles, FileThatDoesNotFitTheMeshChangesNothing) {
  const RefusedFile cases[] = {
      {".ldk", "1\n0\t3\t2\t2\n0\n"},    // index 0
      {".ldk", "1\n11\t11\t2\t4\n0\n"},  // I beyond NI
      {".ldk", "1\n2\t2\t2\t9\n0\n"},    // J beyond NJ
      {".ldk", "-1\n"},                  // negative count
      {".ldk", "2\n1\t1\t2\t6\n0\n"},    // fewer records than counted
      {".ldk", "one\n"},
      {".levee", "1\n1\t2\t4\t2\t3\n1\n0.1\t2\n"},  // breach values cut short
      {".levee", "1\n1\t2\t4\t2\t9\n3\n"},
      {".levee", "-2\n"},
      {".pdis", "1\n1\n1\n1\n1\t1\t1\t1\t3\n0\t1\n1\t2\n2\t3\n"},  // longer than the header says
      {".pdis", "1\n2\n1\n1\n1\t1\t1\t1\t2\n0\t1\n"},              // rows cut short
      {".pdis", "1\n1\n1\n0\n1\t9\t1\t9\t0\n"},                    // J beyond NJ
      {".pdis", "1\n1\n1\n0\n1\t1\t1\t1\t-1\n"},
      {".pdis", "1\n1\n-1\n"},
      {".pdis", "1\n2000000000\n1\n0\n1\t1\t1\t1\t2000000000\n"},  // zeros beyond reason
  };
  ExpectEachRefusedChangingNothing(cases);
}

TEST_F(StructureFiles, NumbersBeyondTheIntRangeAndClaimsBeyondTheFileAreRefused) {
  // Sixty discharges of a type without rows, each claiming a million ordinates.
  std::string millions = "0\n1000000\n60\n";
  // Together these ask for 60 million ordinates from a short text. As this type has no rows,
  // running out of input cannot stop the reader, so the claim itself has to be limited.
  for (int n = 0; n < 60; ++n) millions += "4 1 1 1 1 1000000\n";
  // Where a minus sign follows a digit, as in "8-10000316480", reading splits the text into 8 and
  // a number below the int range. INT_MIN must be refused before use: subtracting 1 for a
  // zero-based index, or negating it as a type, would overflow.
  const RefusedFile cases[] = {
      {".ldk", "8-10000316480\n2\n2\n1"},             // an index that reads as INT_MIN
      {".levee", "1\n1\t-2147483648\t4\t2\t3\n3\n"},  // the same range code
      {".pdis", "1\n1\n1\n0\n1\t1\t-2147483648\t1\t0\n"},
      {".pdis", "0\n2\n1-2474836481\n1\t2\n1\n1\t2"},  // a type that reads as INT_MIN
      {".pdis", millions},
  };
  ExpectEachRefusedChangingNothing(cases);
}

TEST_F(StructureFiles, KindOfIntMinIsSavedAsItsTypeWithoutOverflow) {
  // The type is the negated kind, and 2147483648 is one more than an int holds, so the writer has
  // to negate in a wider type. Saving accepts this kind although the reader refuses such a type.
  AddSegment("POINTDISCHARGE", INT_MIN, 0, 0, 0, 0);
  const std::string path = folder.File("reach.pdis");
  ASSERT_EQ(project.SavePointDischarges(path), 1);
  EXPECT_EQ(CTempFolder::Read(path), "1\n0\n1\n2147483648\n1\t1\t1\t1\t0\n");
}

}  // namespace
