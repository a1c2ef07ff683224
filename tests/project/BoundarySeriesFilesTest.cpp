/*
 * Checks how a project reads boundary series from cohesive, chemical and eight water-quality text
 * files into node strings, and how it writes them back. The tests write small files into a
 * temporary folder, call a loader, look at the time and load variables on the strings and at the
 * header values in project.Boundary(), then save and compare the exact text. Node indices are one
 * higher in the files than in the segments. Reading also reorders a group's strings, so the saved
 * blocks follow the order of the last read, not that of the input file.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "StructureFixture.h"
#include "model/DataSet.h"
#include "model/NodeStringGroup.h"

namespace {

// Ties a water-quality file's extension to the name its messages use. The extension keeps its
// leading dot, so it can be appended to a file stem as it is.
struct Constituent {
  const char* extension;
  const char* name;
};

// The position is the constituent index n that LoadWaterQualityBoundaryFile and the header arrays
// take, while the variable names count from one: PO4 is index 2 here and owns WQ_3_TIME and
// WQ_3_LOAD. Reordering the rows would break the tests that loop over n.
const Constituent kConstituents[] = {
    {".wq_hyd1NH3", "NH3"},
    {".wq_hyd2NO3", "NO3"},
    {".wq_hyd3PO4", "PO4"},
    {".wq_hyd4PHYT", "Phytoplankton"},
    {".wq_hyd5CBOD", "CBOD"},
    {".wq_hyd6DO", "DO"},
    {".wq_hyd7ON", "Organic Nitrate"},
    {".wq_hyd8OP", "Organic Phosphorous"},
};

// The two inlets of the case: (0, 0)-(0, 4) and (9, 2)-(9, 6).
const char kFirstInlet[] = "1\t1\t1\t5\t";
// One-based I1, J1, I2, J2, so segment (9, 2)-(9, 6) becomes 10, 3, 10, 7. The trailing tab lets
// Block append the number of points directly.
const char kSecondInlet[] = "10\t3\t10\t7\t";

// Builds one inlet's part of a file: the indices and the number of points on one line, then a time
// and load pair per line. The count comes from the points themselves, so a malformed count has to
// be written by hand.
std::string Block(const char* inlet, const std::vector<std::pair<double, double>>& points) {
  std::string block = inlet + std::to_string(points.size()) + "\n";
  for (const auto& [time, load] : points) {
    // std::to_string gives six decimals, so trailing zeros go first and then a bare point: 4.5 is
    // "4.500000" and becomes "4.5", 10 is "10.000000", then "10.", then "10". The decimal point
    // stops the stripping before it reaches the zeros of whole numbers.
    auto text = [](double v) {
      std::string s = std::to_string(v);
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
      return s;
    };
    block += text(time) + "\t" + text(load) + "\n";
  }
  return block;
}

// Gives each test a fresh set of strings without series, held in the main group and in one group
// per kind of file.
class BoundarySeriesFiles : public StructureTest {
 protected:
  BoundarySeriesFiles() {
    // As the node-string file reader leaves them: one series string per inlet in each group.
    AddSegment(settings.projectBasePath, 1, 0, 0, 0, 4);
    // This third string is not an inlet: water-quality headers count the inlets from the main
    // group, and the tests expect 2 there, not 3.
    AddSegment(settings.projectBasePath, 2, 4, 7, 6, 7);
    AddSegment(settings.projectBasePath, 1, 9, 2, 9, 6);
    for (const char* group : {"WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING"}) {
      AddSegment(group, 0, 0, 0, 0, 4);
      AddSegment(group, 0, 9, 2, 9, 6);
    }
  }

  // Finds a string by its exact zero-based ends; one stored with its ends swapped does not match.
  // The group keeps ownership of the segment, and the result is null when there is none.
  CNodeStringSegment* String(const std::string& group, int i1, int j1, int i2, int j2) {
    for (const auto& s : *Group(group))
      if (s->I1 == i1 && s->J1 == j1 && s->I2 == i2 && s->J2 == j2) return s.get();
    return nullptr;
  }
  CNodeStringSegment* FirstString(const std::string& group) { return String(group, 0, 0, 0, 4); }

  // A missing string, a missing variable and an empty series all come back as an empty vector, so
  // comparing with expected numbers fails cleanly instead of dereferencing null.
  static std::vector<double> Values(const CNodeStringSegment* s, const std::string& name) {
    const CVariable* v = s ? s->dataSet->GetVariable(name) : nullptr;
    if (!v) return {};
    return std::vector<double>(v->GetValues().begin(), v->GetValues().end());
  }

  // The header holds the inlets and the bound, then a value of n + 1.5, then the inlets again. For
  // n = 1 it is 2 and 2, 2.5, 2; the first inlet gets loads 10 and 11 at times 0 and 60, the
  // second gets 101 at time 0. Loads differ by n, so series stored under the wrong constituent
  // show up.
  std::string WaterQualityFile(int n, int bound = 2) {
    return "2\t" + std::to_string(bound) + "\n" + std::to_string(n + 1) + ".5\n2\n" +
           Block(kFirstInlet, {{0, 10.0 * n}, {60, 10.0 * n + 1}}) +
           Block(kSecondInlet, {{0, 100.0 + n}});
  }
};

// The bound of 3 in the header equals the longest series, that of the first inlet.
const char kCohesiveFile[] =
    "2\t3\n"
    "1\t1\t1\t5\t3\n0\t1\n10\t2\n20\t3\n"
    "10\t3\t10\t7\t1\n0\t4.5\n";

TEST_F(BoundarySeriesFiles, CohesiveFileRoundTrip) {
  CTestPlatform platform;
  project.LoadCohesiveBoundaryFile(folder.Write("in.cs_hyd", kCohesiveFile));
  EXPECT_EQ(project.Boundary().m_nCohesiveInlets, 2);
  EXPECT_EQ(project.Boundary().m_nCohesiveSeriesBound, 3);
  CNodeStringSegment* first = FirstString("CSBNDSTRING");
  EXPECT_EQ(Values(first, "CS_HYD_TIME"), (std::vector<double>{0, 10, 20}));
  EXPECT_EQ(Values(first, "CS_HYD_LOAD"), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(first->dataSet->GetVariable("CS_HYD_LOAD")->GetId(), 1);

  // Read again, the strings hold the file's series once.
  project.LoadCohesiveBoundaryFile(folder.File("in.cs_hyd"));
  // Two variables, not four: a second read replaces the time and load series. The pointer taken
  // before it is still used here, so reading must move a string within its group without
  // recreating it.
  EXPECT_EQ(first->dataSet->GetVariableCount(), 2);

  const std::string out = folder.File("out.cs_hyd");
  ASSERT_EQ(project.SaveCohesiveBoundaryFile(out), 1);
  // The reader moved each string to the front, so the last one read comes first.
  EXPECT_EQ(CTempFolder::Read(out),
            "2\t3\n10\t3\t10\t7\t1\n0\t4.5\n1\t1\t1\t5\t3\n0\t1\n10\t2\n20\t3\n");
}

// The two header numbers are treated differently. The bound of 5 survives from reading to writing,
// while the inlet count of 0 is replaced on saving by the 2 inlets present, in the file and in
// Boundary() alike.
TEST_F(BoundarySeriesFiles, CohesiveHeaderWithoutStringsKeepsItsBound) {
  CTestPlatform platform;
  project.LoadCohesiveBoundaryFile(folder.Write("in.cs_hyd", "0\t5\n"));
  EXPECT_EQ(project.Boundary().m_nCohesiveInlets, 0);
  EXPECT_EQ(project.Boundary().m_nCohesiveSeriesBound, 5);
  EXPECT_EQ(FirstString("CSBNDSTRING")->dataSet->GetVariableCount(), 0);
  const std::string out = folder.File("out.cs_hyd");
  ASSERT_EQ(project.SaveCohesiveBoundaryFile(out), 1);
  EXPECT_EQ(CTempFolder::Read(out), "2\t5\n") << "the current inlets, no string with series";
  EXPECT_EQ(project.Boundary().m_nCohesiveInlets, 2);
}

// The header still says 2 inlets although only one block follows. The bound also stays at the 3
// that was read, though the longest series left has one point.
TEST_F(BoundarySeriesFiles, StringWithoutBothSeriesIsLeftOutButCounted) {
  CTestPlatform platform;
  project.LoadCohesiveBoundaryFile(folder.Write("in.cs_hyd", kCohesiveFile));
  FirstString("CSBNDSTRING")->dataSet->RemoveVariableByName("CS_HYD_LOAD");
  const std::string out = folder.File("out.cs_hyd");
  ASSERT_EQ(project.SaveCohesiveBoundaryFile(out), 1);
  EXPECT_EQ(CTempFolder::Read(out), "2\t3\n10\t3\t10\t7\t1\n0\t4.5\n");
}

TEST_F(BoundarySeriesFiles, FileNamingANewStringAddsIt) {
  CTestPlatform platform;
  // Indices 3, 8, 6, 8 in the file name the segment (2, 7)-(5, 7), which the fixture did not
  // create, so the group grows from two strings to three.
  project.LoadCohesiveBoundaryFile(folder.Write("in.cs_hyd", "1\t2\n3\t8\t6\t8\t1\n5\t6\n"));
  const CNodeStringSegment* added = String("CSBNDSTRING", 2, 7, 5, 7);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Group("CSBNDSTRING")->GetSegmentCount(), 3);
  EXPECT_EQ(Values(added, "CS_HYD_LOAD"), (std::vector<double>{6}));
}

// Unlike the cohesive writer, the chemical one works the bound out afresh: 99 is kept after
// reading, but saving series of two and three points writes 3 and stores it in Boundary().
TEST_F(BoundarySeriesFiles, ChemicalBoundIsTheLongestSeriesWritten) {
  CTestPlatform platform;
  const std::string file = "2\t99\n1\n" + Block(kFirstInlet, {{0, 1}, {5, 2}}) +
                           Block(kSecondInlet, {{0, 1}, {1, 2}, {2, 3}});
  project.LoadChemicalBoundaryStrings(folder.Write("in.ch_hyd", file));
  EXPECT_EQ(project.Boundary().m_nChemicalSeriesBound, 99);
  EXPECT_EQ(Values(FirstString("CHBNDSTRING"), "CH_HYD_TIME"), (std::vector<double>{0, 5}));
  const std::string out = folder.File("out.ch_hyd");
  ASSERT_EQ(project.SaveChemicalBoundaryStrings(out), 1);
  EXPECT_EQ(project.Boundary().m_nChemicalSeriesBound, 3);
  EXPECT_EQ(CTempFolder::Read(out), "2\t3\n1\n" + Block(kSecondInlet, {{0, 1}, {1, 2}, {2, 3}}) +
                                        Block(kFirstInlet, {{0, 1}, {5, 2}}));
}

TEST_F(BoundarySeriesFiles, WaterQualityStringHoldsEveryConstituent) {
  CTestPlatform platform;
  project.LoadNH3BoundaryFile(folder.Write("in.wq_hyd1NH3", WaterQualityFile(0)));
  project.LoadPO4BoundaryFile(folder.Write("in.wq_hyd3PO4", WaterQualityFile(2)));
  CNodeStringSegment* first = FirstString("WQBNDSTRING");
  EXPECT_EQ(Values(first, "WQ_1_LOAD"), (std::vector<double>{0, 1}));
  EXPECT_EQ(Values(first, "WQ_3_LOAD"), (std::vector<double>{20, 21}));
  // Each constituent has a fixed pair of ids, so they can share one string: number 3 has 2 * (3 -
  // 1) = 4 for its times and 5 for its loads.
  EXPECT_EQ(first->dataSet->GetVariable("WQ_3_TIME")->GetId(), 4);
  EXPECT_EQ(first->dataSet->GetVariable("WQ_3_LOAD")->GetId(), 5);
  EXPECT_EQ(project.Boundary().m_dWaterQualityHeaderValue[2], 3.5);

  // Reading PO4 again replaces its own series only.
  project.LoadPO4BoundaryFile(folder.Write("b.wq_hyd3PO4", "1\t1\n1\n1\n1\t1\t1\t5\t1\n7\t8\n"));
  EXPECT_EQ(Values(first, "WQ_3_LOAD"), (std::vector<double>{8}));
  EXPECT_EQ(Values(first, "WQ_1_LOAD"), (std::vector<double>{0, 1}));
  // Two constituents with a time and a load series each; the second PO4 read added none.
  EXPECT_EQ(first->dataSet->GetVariableCount(), 4);
}

TEST_F(BoundarySeriesFiles, WaterQualityBoundOfZeroIsKeptOnlyForNH3) {
  CTestPlatform platform;
  project.LoadNO3BoundaryFile(folder.Write("a.wq_hyd2NO3", WaterQualityFile(1)));
  ASSERT_EQ(project.Boundary().m_nWaterQualitySeriesBound[1], 2);
  // With a bound of zero, NH3 takes over the whole header, whereas NO3 ignores it and keeps its
  // bound of 2, its value of 2.5 and its series.
  project.LoadNH3BoundaryFile(folder.Write("z.wq_hyd1NH3", "3\t0\n4.5\n3\n"));
  project.LoadNO3BoundaryFile(folder.Write("z.wq_hyd2NO3", "3\t0\n4.5\n3\n"));
  EXPECT_EQ(project.Boundary().m_nWaterQualityInlets[0], 3);
  EXPECT_EQ(project.Boundary().m_nWaterQualitySeriesBound[0], 0);
  EXPECT_EQ(project.Boundary().m_dWaterQualityHeaderValue[0], 4.5);
  EXPECT_EQ(project.Boundary().m_nWaterQualitySeriesBound[1], 2) << "NO3 keeps what it had";
  EXPECT_EQ(project.Boundary().m_dWaterQualityHeaderValue[1], 2.5);
  EXPECT_EQ(Values(FirstString("WQBNDSTRING"), "WQ_2_LOAD"), (std::vector<double>{10, 11}));
  EXPECT_EQ(FirstString("WQBNDSTRING")->dataSet->GetVariable("WQ_1_TIME"), nullptr);

  const std::string nh3 = folder.File("out.wq_hyd1NH3");
  // A bound of zero makes the writer return 0 before it creates a file; NO3, with its kept bound,
  // can still be saved.
  EXPECT_EQ(project.SaveNH3BoundaryFile(nh3), 0);
  EXPECT_FALSE(std::filesystem::exists(nh3));
  EXPECT_EQ(project.SaveNO3BoundaryFile(folder.File("out.wq_hyd2NO3")), 1);
}

TEST_F(BoundarySeriesFiles, WaterQualityStringWithoutTheConstituentGetsZeroPoints) {
  CTestPlatform platform;
  project.LoadDOBoundaryFile(
      folder.Write("in.wq_hyd6DO", "1\t4\n1\n1\n" + Block(kSecondInlet, {{0, 9}, {1, 8}})));
  // Id 10 is the time id of constituent 6, 2 * (6 - 1), and the series has two points. Where the
  // cohesive writer leaves such a string out, this one writes a block for it.
  FirstString("WQBNDSTRING")->dataSet->AddSeriesVariable("WQ_6_TIME", 10, 2);
  const std::string out = folder.File("out.wq_hyd6DO");
  ASSERT_EQ(project.SaveDOBoundaryFile(out), 1);
  // The first string has a time series without loads: its points are written as zeros.
  EXPECT_EQ(CTempFolder::Read(out),
            "2\t4\n1\n2\n" + Block(kSecondInlet, {{0, 9}, {1, 8}}) + "1\t1\t1\t5\t2\n0\t0\n0\t0\n");
}

TEST_F(BoundarySeriesFiles, AllTenFilesThroughTheDrivers) {
  std::filesystem::create_directory(folder.File("in"));
  std::filesystem::create_directory(folder.File("out"));
  std::vector<std::string> expected(8);
  for (int n = 0; n < 8; ++n) {
    folder.Write(std::string("in/reach") + kConstituents[n].extension, WaterQualityFile(n));
    // Each reader moves the strings it reads to the front: the second inlet ends at the head.
    expected[n] = "2\t2\n" + std::to_string(n + 1) + ".5\n2\n" +
                  Block(kSecondInlet, {{0, 100.0 + n}}) +
                  Block(kFirstInlet, {{0, 10.0 * n}, {60, 10.0 * n + 1}});
  }
  folder.Write("in/reach.ch_hyd",
               "2\t1\n1\n" + Block(kFirstInlet, {{0, 1}}) + Block(kSecondInlet, {{0, 2}}));
  folder.Write("in/reach.cs_hyd", kCohesiveFile);
  CTestPlatform platform;
  project.LoadWaterQualityBoundaryFiles(folder.File("in/reach.wq_hyd1NH3"));
  // The file name given here does not matter: in/anything.nsg still leads to in/reach.ch_hyd. The
  // water-quality driver likewise reaches all eight files from the NH3 path, while the cohesive
  // loader reads just the path it is given.
  project.LoadChemicalBoundaryFile(folder.File("in/anything.nsg"));
  project.LoadCohesiveBoundaryFile(folder.File("in/reach.cs_hyd"));

  EXPECT_EQ(project.SaveWaterQualityBoundaryFiles(folder.File("out/reach.nsg")), 1);
  EXPECT_EQ(project.SaveChemicalBoundaryFile(folder.File("out/reach.nsg")), 1);
  EXPECT_EQ(project.SaveCohesiveBoundaryFile(folder.File("out/reach.cs_hyd")), 1);
  // The eight files share one group, and each read ends with the second inlet in front, so saving
  // after the last load gives the same block order for every constituent.
  for (int n = 0; n < 8; ++n)
    EXPECT_EQ(CTempFolder::Read(folder.File(std::string("out/reach") + kConstituents[n].extension)),
              expected[n])
        << kConstituents[n].name;
  EXPECT_EQ(CTempFolder::Read(folder.File("out/reach.ch_hyd")),
            "2\t1\n1\n" + Block(kSecondInlet, {{0, 2}}) + Block(kFirstInlet, {{0, 1}}));
  EXPECT_EQ(CTempFolder::Read(folder.File("out/reach.cs_hyd")),
            "2\t3\n10\t3\t10\t7\t1\n0\t4.5\n1\t1\t1\t5\t3\n0\t1\n10\t2\n20\t3\n");
}

TEST_F(BoundarySeriesFiles, WaterQualityDriverTriesAllEightFiles) {
  CTestPlatform platform;
  // One file name serves every round, as the constituent follows from n and not from the
  // extension. Index 4, CBOD, is skipped, so its bound stays zero.
  for (int n = 0; n < 8; ++n)
    if (n != 4) project.LoadWaterQualityBoundaryFile(n, folder.Write("in.wq", WaterQualityFile(n)));
  EXPECT_EQ(project.SaveWaterQualityBoundaryFiles(folder.File("reach.nsg")), 0) << "no CBOD bound";
  EXPECT_FALSE(std::filesystem::exists(folder.File("reach.wq_hyd5CBOD")));
  // OP comes after CBOD, so the driver carries on past a failed file and reports the failure only
  // in its result.
  EXPECT_TRUE(std::filesystem::exists(folder.File("reach.wq_hyd8OP")));
}

TEST_F(BoundarySeriesFiles, WritersNeedAReadBoundAndTheirStrings) {
  CTestPlatform platform;
  const std::string cs = folder.File("a.cs_hyd"), ch = folder.File("a.ch_hyd"),
                    wq = folder.File("a.wq_hyd1NH3");
  // Nothing has been read yet, so the bounds are zero and the writers refuse even though the
  // strings exist.
  EXPECT_EQ(project.SaveCohesiveBoundaryFile(cs), 0);
  EXPECT_EQ(project.SaveChemicalBoundaryStrings(ch), 0);
  EXPECT_EQ(project.SaveNH3BoundaryFile(wq), 0);
  for (const std::string& path : {cs, ch, wq}) EXPECT_FALSE(std::filesystem::exists(path));

  // With a bound, water quality needs inlets in the main group but no series strings.
  project.Boundary().m_nWaterQualitySeriesBound[0] = 1;
  project.Boundary().m_nChemicalSeriesBound = 1;
  for (const char* group : {"WQBNDSTRING", "CHBNDSTRING"}) {
    Group(group)->RemoveSegment(0, 0, 0, 4);
    Group(group)->RemoveSegment(9, 2, 9, 6);
  }
  EXPECT_EQ(project.SaveChemicalBoundaryStrings(ch), 0) << "no chemical string";
  ASSERT_EQ(project.SaveNH3BoundaryFile(wq), 1);
  // The inlet count of 2 comes from the main group alone, since the series strings are gone. The
  // header value was not read from any file here and is written as 1.
  EXPECT_EQ(CTempFolder::Read(wq), "2\t1\n1\n2\n");
  MainGroup()->RemoveSegment(0, 0, 0, 4);
  MainGroup()->RemoveSegment(4, 7, 6, 7);
  MainGroup()->RemoveSegment(9, 2, 9, 6);
  EXPECT_EQ(project.SaveNH3BoundaryFile(folder.File("b.wq_hyd1NH3")), 0);
}

TEST_F(BoundarySeriesFiles, BadFileGetsItsMessageAndChangesNothing) {
  const std::vector<std::string> badBlocks = {
      "0\t1\t1\t5\t1\n0\t1\n",           // I index 0
      "11\t1\t11\t5\t1\n0\t1\n",         // I beyond NI
      "1\t1\t1\t9\t1\n0\t1\n",           // J beyond NJ
      "1\t0\t1\t5\t1\n0\t1\n",           // J index 0
      "1\t1\t1\t5\t-1\n",                // negative number of points
      "1\t1\t1\t5\t1000000000\n0\t1\n",  // points missing from the file
      "1\t1\t1\t5\t1\n0\n",              // a point cut short
  };
  // One kind of file: a valid header announcing two inlets, the message expected for a bad block,
  // the loader as a member pointer, and the group that must stay untouched.
  struct Kind {
    std::string header, invalid;
    void (CProject::*load)(const std::string&);
    const char* group;
  };
  const std::vector<Kind> kinds = {
      {"2\t1\n", "Invaid cohesive sediment boundary file (.cs_hyd) !",
       &CProject::LoadCohesiveBoundaryFile, "CSBNDSTRING"},
      {"2\t1\n1\n", "Invaid chemical boundary file (.ch_hyd) !",
       &CProject::LoadChemicalBoundaryStrings, "CHBNDSTRING"},
      {"2\t1\n1\n2\n", "Invaid CBOD boundary file (.wq_hyd5CBOD) !",
       &CProject::LoadCBODBoundaryFile, "WQBNDSTRING"},
  };
  for (const Kind& kind : kinds) {
    for (const std::string& bad : badBlocks) {
      // A good block first: it must not be stored either.
      const std::string path =
          folder.Write("bad", kind.header + Block(kSecondInlet, {{0, 1}}) + bad);
      // A new platform for each bad block, so that every load has to produce its own message.
      CTestPlatform platform;
      platform.ExpectNotice();
      (project.*kind.load)(path);
      ExpectFileError(platform, kind.invalid);
      for (const auto& s : *Group(kind.group))
        EXPECT_EQ(s->dataSet->GetVariableCount(), 0) << kind.invalid << " " << bad;
      EXPECT_EQ(Group(kind.group)->GetSegmentCount(), 2);
    }
  }
  // The headers themselves were valid, yet none of their numbers may be stored once a later block
  // fails.
  EXPECT_EQ(project.Boundary().m_nCohesiveSeriesBound, 0);
  EXPECT_EQ(project.Boundary().m_nChemicalInlets, 0);
  EXPECT_EQ(project.Boundary().m_nWaterQualitySeriesBound[4], 0);
}

TEST_F(BoundarySeriesFiles, EveryConstituentHasItsOwnMessages) {
  for (int n = 0; n < 8; ++n) {
    CTestPlatform platform;
    platform.ExpectNotice();
    project.LoadWaterQualityBoundaryFile(n, folder.Write("bad", "1\t1\n1\n1\n0\t1\t1\t5\t0\n"));
    ExpectFileError(platform, std::string("Invaid ") + kConstituents[n].name + " boundary file (" +
                                  kConstituents[n].extension + ") !");
  }
  // With this group gone, a missing file gives a failure message, although a missing file alone is
  // passed over silently. The loader therefore checks for the group before it looks for the file.
  caseData->RemoveNodeStringGroupById(0);
  for (int n = 0; n < 8; ++n) {
    CTestPlatform platform;
    platform.ExpectNotice();
    project.LoadWaterQualityBoundaryFile(n, folder.File("missing"));
    ExpectFileError(platform, std::string("Fail to load ") + kConstituents[n].name +
                                  " boundary file (" + kConstituents[n].extension + ") !");
  }
}

TEST_F(BoundarySeriesFiles, MissingGroupOrFile) {
  {
    CTestPlatform platform;
    project.LoadCohesiveBoundaryFile(folder.File("none.cs_hyd"));
    project.LoadChemicalBoundaryStrings(folder.File("none.ch_hyd"));
    project.LoadOPBoundaryFile(folder.File("none.wq_hyd8OP"));
    project.LoadCohesiveBoundaryFile(folder.Write("empty.cs_hyd", ""));
    EXPECT_TRUE(platform.Messages().empty()) << "a missing or empty file is no error";
  }
  caseData->RemoveNodeStringGroupByName("CSBNDSTRING");
  caseData->RemoveNodeStringGroupByName("CHBNDSTRING");
  CTestPlatform platform;
  platform.ExpectNotice();
  project.LoadCohesiveBoundaryFile(folder.Write("in.cs_hyd", kCohesiveFile));
  ExpectFileError(platform, "Fail to load cohesive sediment boundary file (.cs_hyd) !");
  CTestPlatform second;
  second.ExpectNotice();
  // The cohesive file serves as input here because its content does not matter: the missing group
  // is reported first, as a failure to load and not as an invalid file.
  project.LoadChemicalBoundaryStrings(folder.File("in.cs_hyd"));
  ExpectFileError(second, "Fail to load chemical boundary file (.ch_hyd) !");
}

// The file is valid and the water-quality strings still exist, but without strings in the main
// group neither the header nor the series are stored.
TEST_F(BoundarySeriesFiles, MainGroupWithoutStringsStopsQuietly) {
  for (const auto& range : {std::array<int, 4>{0, 0, 0, 4}, {4, 7, 6, 7}, {9, 2, 9, 6}})
    MainGroup()->RemoveSegment(range[0], range[1], range[2], range[3]);
  CTestPlatform platform;
  project.LoadNH3BoundaryFile(folder.Write("in.wq_hyd1NH3", WaterQualityFile(0)));
  EXPECT_EQ(project.Boundary().m_nWaterQualitySeriesBound[0], 0);
  EXPECT_EQ(FirstString("WQBNDSTRING")->dataSet->GetVariableCount(), 0);
}

}  // namespace
