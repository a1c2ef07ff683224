/*
 * Tests saving and loading of the node-string file, from the block layout of each kind and type to
 * the handling of bad input. Loading puts each string at the head of the group and saving walks
 * from the head, so one load and save reverses the file and a second restores it. Conditions whose
 * series files are missing are dropped on load, and strings inside the mesh are moved to an edge.
 * A successful save also writes the solver files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "NodeStringFixture.h"

namespace {

const char* const kZeros = "\t0.00000000\t0.00000000\t0.00000000\n";

class NodeStringFiles : public NodeStringFixture {
 protected:
  // The series files must exist on disk before a load, because a condition whose file is missing
  // is dropped.
  NodeStringFiles() {
    hydrograph = Series("in.dhg", "2\n0\t10\n3600\t20\n");
    ratingCurve = Series("out.rcv", "2\n1\t10\n2\t20\n");
    stage = Series("out.shg", "2\n0\t1.5\n3600\t2.5\n");
    bedload = Series("in.bbc", "1\t1\n0\t2.5\t1\t\n");
    suspended = Series("in.sbc", "1\t1\n0\t0.1\t1\t\n");
  }

  std::string Series(const std::string& name, const std::string& bytes) {
    return folder.Write(name, bytes);
  }
  std::string Nsg() const { return CaseFile(".nsg"); }

  // Every flow and sediment type of inlets and outlets, and a string of no kind; the group
  // lists them in this order from its head.
  void AddEveryType() {
    // The first string added ends up last in the saved file, since each new one goes in at the
    // head. It has sediment values but no kind, so the save writes its type 1 without a file line.
    CNodeStringSegment& none = AddString(4, 0, 4, 3, 0);
    none.sedimentBCType = 1;
    none.bedloadFile = bedload;
    CNodeStringSegment& tidal = AddString(4, 7, 4, 10, 2);
    tidal.flowBCType = 4, tidal.flowAngle = 10.0, tidal.outletSeriesFile = stage;
    tidal.tidalFlag = 1;
    CNodeStringSegment& rating = AddString(0, 10, 4, 10, 2);
    rating.flowBCType = 3, rating.outletSeriesFile = ratingCurve;
    rating.sedimentBCType = 6, rating.suspendedLoadFile = suspended;
    CNodeStringSegment& open = AddString(4, 4, 4, 6, 2);
    open.flowBCType = 2, open.flowAngle = 45.0;
    open.sedimentBCType = 5, open.suspendedLoadFile = suspended;
    CNodeStringSegment& level = AddString(2, 0, 4, 0, 2);
    level.flowBCType = 1, level.bcValue = 12.75;
    level.sedimentBCType = 4, level.bedloadFile = bedload;
    // The flow type is left at 0, so this inlet has no flow line and its two sediment files follow
    // the header directly.
    CNodeStringSegment& sedimentOnly = AddString(0, 8, 0, 10, 1);
    sedimentOnly.sedimentBCType = 3;
    sedimentOnly.bedloadFile = bedload, sedimentOnly.suspendedLoadFile = suspended;
    CNodeStringSegment& hydro = AddString(0, 4, 0, 7, 1);
    hydro.flowBCType = 3, hydro.flowAngle = 2.0, hydro.hydrographFile = hydrograph;
    hydro.sedimentBCType = 2, hydro.suspendedLoadFile = suspended;
    CNodeStringSegment& total = AddString(0, 0, 0, 3, 1);
    total.flowBCType = 2, total.bcValue = 150.0;
    total.sedimentBCType = 1, total.bedloadFile = bedload;
    CNodeStringSegment& velocity = AddString(0, 0, 2, 0, 1);
    velocity.flowBCType = 1, velocity.flowAngle = 5.0, velocity.bcValue = 2.5;
  }

  // After the header comes the flow line, which starts with the angle. Inlet types 1 and 2 and
  // outlet type 1 add a value, inlet type 3 and outlet types 3 and 4 a series path, outlet type 2
  // nothing; outlet type 4 has its tidal flag on a further line. Sediment types 1 and 4 then name
  // a bed load file, 2, 5 and 6 a suspended load file, and 3 both, bed load first.
  std::string EveryTypeFile() const {
    return "9\n"
           "0\t0\t2\t0\t1\t1\t0" +
           std::string(kZeros) +
           "5.00000000\t2.50000000\n"
           "0\t0\t0\t3\t1\t2\t1" +
           kZeros + "0.00000000\t150.00000000\n" + bedload +
           "\n"
           "0\t4\t0\t7\t1\t3\t2" +
           kZeros + "2.00000000\t" + hydrograph + "\n" + suspended +
           "\n"
           "0\t8\t0\t10\t1\t0\t3" +
           kZeros + bedload + "\n" + suspended +
           "\n"
           "2\t0\t4\t0\t2\t1\t4" +
           kZeros + "0.00000000\t12.75000000\n" + bedload +
           "\n"
           "4\t4\t4\t6\t2\t2\t5" +
           kZeros + "45.00000000\n" + suspended +
           "\n"
           "0\t10\t4\t10\t2\t3\t6" +
           kZeros + "0.00000000\t" + ratingCurve + "\n" + suspended +
           "\n"
           "4\t7\t4\t10\t2\t4\t0" +
           kZeros + "10.00000000\t" + stage +
           "\n1\n"
           "4\t0\t4\t3\t0\t0\t1" +
           kZeros;
  }

  std::string hydrograph, ratingCurve, stage, bedload, suspended;
};

TEST_F(NodeStringFiles, SavesEveryKindAndTypeInTheirLayout) {
  AddEveryType();
  EXPECT_EQ(project.SaveNodeStringFile(Nsg()), 1);
  EXPECT_EQ(CTempFolder::Read(Nsg()), EveryTypeFile());
  EXPECT_TRUE(std::filesystem::exists(CaseFile(".bnd"))) << "the solver files follow";
}

TEST_F(NodeStringFiles, LoadRebuildsTheGroupInReverseOrder) {
  folder.Write("river_Case-1/river.nsg", EveryTypeFile());
  // A value no load would give, so a count that is added to instead of set again would show.
  project.Boundary().m_nChemicalInlets = 99;
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  EXPECT_EQ(Main().GetSegmentCount(), 9);
  EXPECT_EQ(Main().GetName(), Base());
  const CNodeStringSegment& head = *Main().GetHead();
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, &head) << "the last string of the file";
  EXPECT_EQ(RangeOf(head), (Range{4, 0, 4, 3}));
  EXPECT_EQ(head.sedimentBCType, 1);
  EXPECT_EQ(head.bedloadFile, "") << "a string of no kind has no sediment lines";
  // Row 3 at a spacing of 10.
  EXPECT_DOUBLE_EQ(head.endY, 30.0);

  // Saved again, the strings come out in the reverse order of the file.
  project.SaveNodeStringFile(Nsg());
  // Copying the strings into a second group puts each at the head again, which undoes the reversal
  // and lets the list below be read in file order.
  CNodeStringGroup saved;
  for (const auto& s : Main()) {
    CNodeStringSegment* copy = saved.AddSegment();
    copy->SetIndexRange(s->I1, s->J1, s->I2, s->J2);
  }
  EXPECT_EQ(Ranges(saved), (std::vector<Range>{{0, 0, 2, 0},
                                               {0, 0, 0, 3},
                                               {0, 4, 0, 7},
                                               {0, 8, 0, 10},
                                               {2, 0, 4, 0},
                                               {4, 4, 4, 6},
                                               {0, 10, 4, 10},
                                               {4, 7, 4, 10},
                                               {4, 0, 4, 3}}));
  // Every value survives: loading the rewritten file and saving in file order gives the
  // original bytes.
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  // The file now holds the strings reversed; loading reverses them once more, so saving from the
  // head restores the first order.
  project.SaveNodeStringFile(Nsg());
  EXPECT_EQ(CTempFolder::Read(Nsg()), EveryTypeFile());

  // The file has four strings of kind 1, the one with sediment alone included. It has been loaded
  // twice by now, so the groups below would hold eight strings if a load did not clear them first.
  EXPECT_EQ(project.Boundary().m_nChemicalInlets, 4);
  EXPECT_EQ(project.Boundary().m_nWaterQualityInlets[0], 4);
  EXPECT_EQ(project.Boundary().m_nWaterQualityInlets[7], 4);
  for (const char* name : {"WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING"})
    EXPECT_EQ(Group(name).GetSegmentCount(), 4) << name << ": one per inlet, never twice";
  EXPECT_EQ(settings.bedloadBcFile, bedload);
  EXPECT_EQ(settings.suspendedBcFile, suspended);
}

// The hydrograph is gone but its block goes on with a bed load line. The loader has to consume
// every line of a block even when it drops the condition, or the next block would be read from the
// wrong place.
TEST_F(NodeStringFiles, MissingSeriesFilesDropTheirConditions) {
  const std::string missing = folder.File("gone.dhg");
  folder.Write("river_Case-1/river.nsg",
               "3\n"
               "0\t0\t0\t3\t1\t3\t1" +
                   std::string(kZeros) + "7.5\t" + missing + "\n" + bedload +
                   "\n"
                   "4\t4\t4\t6\t2\t4\t3" +
                   kZeros + "9.0\t" + missing + "\n1\n" + bedload + "\n" + folder.File("gone.sbc") +
                   "\n"
                   "0\t8\t0\t10\t1\t0\t5" +
                   kZeros + folder.File("gone.sbc") + "\n");
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  const CNodeStringSegment& inlet = *Main().GetSegment(0, 0, 0, 3);
  EXPECT_EQ(inlet.kind, 0);
  EXPECT_EQ(inlet.flowBCType, 0);
  // The 7.5 in the file goes with the condition; a dropped flow condition leaves no angle behind.
  EXPECT_EQ(inlet.flowAngle, 0.0);
  EXPECT_EQ(inlet.hydrographFile, "");
  EXPECT_EQ(inlet.sedimentBCType, 1) << "the sediment lines are still read";
  EXPECT_EQ(inlet.bedloadFile, bedload);
  const CNodeStringSegment& outlet = *Main().GetSegment(4, 4, 4, 6);
  EXPECT_EQ(outlet.kind, 0);
  EXPECT_EQ(outlet.outletSeriesFile, "");
  // The flag line after the missing stage file was still read.
  EXPECT_EQ(outlet.tidalFlag, 1);
  EXPECT_EQ(outlet.sedimentBCType, 0) << "one missing file of two drops both";
  EXPECT_EQ(outlet.bedloadFile, "");
  EXPECT_EQ(outlet.suspendedLoadFile, "");
  EXPECT_EQ(Main().GetSegment(0, 8, 0, 10)->sedimentBCType, 0);
  // Counted from the kinds in the file: the first string is 0 after the load, but it was an inlet
  // when read.
  EXPECT_EQ(project.Boundary().m_nChemicalInlets, 2) << "inlets as read";
}

// A bare name is resolved against the folder of the strings file, and the string keeps the full
// path, so later users do not depend on the working directory.
TEST_F(NodeStringFiles, SeriesFilesNamedWithoutAFolderAreFoundBesideTheStringsFile) {
  const std::string beside = folder.Write("river_Case-1/inflow.dhg", "1\n0\t5\n");
  folder.Write("river_Case-1/bed.bbc", "1\t1\n0\t1\n");
  folder.Write("river_Case-1/river.nsg",
               "2\n"
               "0\t0\t0\t3\t1\t3\t1" +
                   std::string(kZeros) +
                   "7.5\tinflow.dhg\nbed.bbc\n"
                   "4\t4\t4\t6\t2\t4\t0" +
                   kZeros + "9.0\toutflow.shg\n1\n");
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  const CNodeStringSegment& inlet = *Main().GetSegment(0, 0, 0, 3);
  EXPECT_EQ(inlet.kind, 1);
  EXPECT_EQ(inlet.hydrographFile, beside);
  EXPECT_EQ(inlet.sedimentBCType, 1);
  EXPECT_EQ(inlet.bedloadFile, folder.File("river_Case-1/bed.bbc"));
  // Named without a folder and not beside the file either: gone as before.
  EXPECT_EQ(Main().GetSegment(4, 4, 4, 6)->kind, 0);
}

// The file on disk has one space in its name, the path in the strings file two. The tab before the
// path and the blanks after it must go as well, and the header is separated by blanks instead of
// tabs.
TEST_F(NodeStringFiles, BlanksInAPathBecomeSingleSpaces) {
  const std::string spaced = Series("my in.dhg", "1\n0\t5\n");
  folder.Write("river_Case-1/river.nsg",
               "1\n0 0 0 3 1 3 0 0 0 0\n1.5 \t " + folder.File("my  in.dhg") + "  \n");
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  EXPECT_EQ(Main().GetHead()->hydrographFile, spaced);
  EXPECT_EQ(Main().GetHead()->flowAngle, 1.5);
  EXPECT_EQ(Main().GetHead()->kind, 1);
}

// Row 5 lies at 50, so the offset of 200 gives 250. With meshRotated set the offset is left out
// and the same node gives 50.
TEST_F(NodeStringFiles, EndPointsAreMappedUnlessTheMeshIsRotated) {
  settings.geoX0 = 100.0;
  settings.geoY0 = 200.0;
  folder.Write("river_Case-1/river.nsg", "1\n0\t2\t0\t5\t0\t0\t0" + std::string(kZeros));
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  EXPECT_DOUBLE_EQ(Main().GetHead()->startX, 100.0);
  EXPECT_DOUBLE_EQ(Main().GetHead()->endY, 250.0);
  settings.meshRotated = 1;
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  EXPECT_DOUBLE_EQ(Main().GetHead()->startX, 0.0);
  EXPECT_DOUBLE_EQ(Main().GetHead()->endY, 50.0);
}

// Start: x = 100 + 40 * 0.6 - 10 * 0.8 = 116 and y = 200 + 40 * 0.8 + 10 * 0.6 = 238. End: x = 100
// + 24 - 24 = 100 and y = 200 + 32 + 18 = 250. With a cosine and sine that differ, swapping them
// or turning the other way would show.
TEST_F(NodeStringFiles, EndPointsGoThroughARotatedTransform) {
  settings.geoX0 = 100.0;
  settings.geoY0 = 200.0;
  settings.geoCos = 0.6;
  settings.geoSin = 0.8;
  folder.Write("river_Case-1/river.nsg", "1\n4\t1\t4\t3\t0\t0\t0" + std::string(kZeros));
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  // Node (4, 1) at (40, 10) and node (4, 3) at (40, 30), turned and moved.
  const CNodeStringSegment& s = *Main().GetHead();
  EXPECT_NEAR(s.startX, 116.0, 1e-9);
  EXPECT_NEAR(s.startY, 238.0, 1e-9);
  EXPECT_NEAR(s.endX, 100.0, 1e-9);
  EXPECT_NEAR(s.endY, 250.0, 1e-9);
}

// The columns run from 0 to 4, so a string on column 1 goes to 0 and one on column 3 to 4, while
// row 2 goes to row 0. Only the index across the string changes; its extent along the edge stays.
TEST_F(NodeStringFiles, StringsOffTheBoundaryMoveTowardTheNearerEdge) {
  folder.Write("river_Case-1/river.nsg",
               "3\n"
               "1\t2\t1\t5\t0\t0\t0" +
                   std::string(kZeros) + "3\t2\t3\t5\t0\t0\t0" + kZeros + "1\t2\t3\t2\t0\t0\t0" +
                   kZeros);
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  EXPECT_EQ(Ranges(Main()), (std::vector<Range>{{1, 0, 3, 0}, {4, 2, 4, 5}, {0, 2, 0, 5}}));
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "3\n"
            "1\t0\t3\t0\t0\t0\t0" +
                std::string(kZeros) + "4\t2\t4\t5\t0\t0\t0" + kZeros + "0\t2\t0\t5\t0\t0\t0" +
                kZeros)
      << "the file is written again with the moved strings";
  EXPECT_TRUE(std::filesystem::exists(CaseFile(".bnd")));
}

// On a mesh of even sizes a string can lie exactly halfway between two edges: it then looks
// toward the higher one. A string with one end on the boundary moves as well.
TEST_F(NodeStringFiles, StringsOffTheBoundaryMoveUpFromHalfwayAndWithOneEndOn) {
  constexpr int kEvenNi = 6, kEvenNj = 4;
  mesh->SetUp(Base(), 0, kEvenNi, kEvenNj, 1);
  {
    auto edit = mesh->EditNodes();
    for (int j = 0; j < kEvenNj; ++j)
      for (int i = 0; i < kEvenNi; ++i) {
        // The outer ring gets the boundary code and the inside the normal one, since SetUp has
        // just given the mesh a new size.
        const bool ring = i == 0 || j == 0 || i == kEvenNi - 1 || j == kEvenNj - 1;
        edit.Node(i, j).Set(i * kSpacing, j * kSpacing, 0.0,
                            ring ? mesh->specialCode : mesh->normalCode);
      }
  }
  // The project keeps the mesh sizes separately, and they have to agree with the block set up
  // above.
  project.CaseMesh().m_nI = kEvenNi;
  project.CaseMesh().m_nJ = kEvenNj;
  folder.Write("river_Case-1/river.nsg",
               "4\n"
               "3\t1\t3\t2\t0\t0\t0" +
                   std::string(kZeros) +             // column 3 of 6: halfway
                   "1\t2\t3\t2\t0\t0\t0" + kZeros +  // row 2 of 4: halfway
                   "2\t0\t2\t2\t0\t0\t0" + kZeros +  // starts on row 0
                   "4\t1\t4\t3\t0\t0\t0" + kZeros);  // ends on row 3
  ASSERT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  // Listed from the head, so the last block comes first. Column 3 of 6 goes to 5 and row 2 of 4 to
  // row 3; column 2 is below half and goes to 0, column 4 goes to 5.
  EXPECT_EQ(Ranges(Main()),
            (std::vector<Range>{{5, 1, 5, 3}, {0, 0, 0, 2}, {1, 3, 3, 3}, {5, 1, 5, 2}}));
}

// A count of zero is a valid file: the load reports success, but tells the user and empties the
// group. The picked string has to be cleared with it, or it would point at a string that no longer
// exists.
TEST_F(NodeStringFiles, AnEmptyFileGivesAnEmptyGroupAfterAMessage) {
  AddString(0, 0, 0, 3, 1);
  project.Picking().m_pCurrentNodeString = Main().GetHead();
  folder.Write("river_Case-1/river.nsg", "0\n");
  platform.ExpectNotice();
  EXPECT_EQ(project.LoadNodeStringFile(Nsg()), 1);
  ExpectMessage(0, "No boundary condition is found!", "QOVA_GUI-File Error");
  EXPECT_EQ(Main().GetSegmentCount(), 0);
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, nullptr) << "the old strings are gone";
}

// A refused file must leave the group, the picked string and the file itself as they were, so the
// input has to be checked before the old strings are given up. The block cut short is an inlet of
// type 2, which needs a value after its angle.
TEST_F(NodeStringFiles, FilesThatDoNotFitAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"fewer blocks than announced", "3\n0\t0\t0\t3\t0\t0\t0\t0\t0\t0\n"},
      {"a block cut short", "1\n0\t0\t0\t3\t1\t2\t0\t0\t0\t0\n45.0\n"},
      {"a negative count", "-2\n"},
      {"a string beyond the last column", "1\n4\t0\t5\t0\t0\t0\t0\t0\t0\t0\n"},
      {"a negative index", "1\n0\t-1\t0\t3\t0\t0\t0\t0\t0\t0\n"},
  };
  // Kept by address: the pointer comparison in the loop fails if the group is rebuilt, even with
  // equal ranges.
  CNodeStringSegment& kept = AddString(0, 0, 0, 3, 1);
  project.Picking().m_pCurrentNodeString = &kept;
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("river_Case-1/river.nsg", c.bytes);
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadNodeStringFile(Nsg()), 0);
    ASSERT_EQ(platform.Messages().size(), ++shown);
    EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-File Error");
    EXPECT_EQ(Ranges(Main()), (std::vector<Range>{{0, 0, 0, 3}}));
    EXPECT_EQ(project.Picking().m_pCurrentNodeString, &kept);
    EXPECT_EQ(CTempFolder::Read(Nsg()), c.bytes);
  }
  EXPECT_EQ(project.LoadNodeStringFile(folder.File("none.nsg")), 0) << "a missing file is silent";
}

// Three results have to be told apart: 1 for a written file, 0 for a failure and -1 when the user
// declines. After No the old strings file stays and no solver file appears; after Yes both are
// written with a count of zero.
TEST_F(NodeStringFiles, SavingNoStringsAsksFirstAndNoKeepsTheOldFile) {
  folder.Write("river_Case-1/river.nsg", "1\n0\t0\t0\t3\t0\t0\t0\t0\t0\t0\n");
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_EQ(project.SaveNodeStringFile(Nsg()), -1) << "nothing to write is no failure";
  ExpectMessage(0,
                "No boundray condition is found! \nDo you want to write boundary condition files?",
                "QOVA_GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(CTempFolder::Read(Nsg()), "1\n0\t0\t0\t3\t0\t0\t0\t0\t0\t0\n");
  EXPECT_FALSE(std::filesystem::exists(CaseFile(".bnd")));

  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(project.SaveNodeStringFile(Nsg()), 1);
  EXPECT_EQ(CTempFolder::Read(Nsg()), "0\n");
  EXPECT_EQ(CTempFolder::Read(CaseFile(".bnd")), "0\t0\n0\n");
}

TEST_F(NodeStringFiles, AFileThatCannotBeWrittenFailsTheSave) {
  AddString(0, 0, 0, 3, 1);
  // A directory of the same name makes opening the file for writing fail on any platform.
  std::filesystem::create_directory(Nsg());
  EXPECT_EQ(project.SaveNodeStringFile(Nsg()), 0);
  EXPECT_FALSE(std::filesystem::exists(CaseFile(".bnd")));

  // Written .nsg, but a solver file that cannot be: the save failed all the same.
  std::filesystem::remove(Nsg());
  // The same trick on one of the solver files. The strings file is written before them, so it
  // exists although the save returns 0; a caller cannot take 0 to mean that nothing was written.
  std::filesystem::create_directory(CaseFile(".hyd"));
  platform.ExpectNotice();  // the solver files' own message
  EXPECT_EQ(project.SaveNodeStringFile(Nsg()), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(Nsg()));
}

}  // namespace
