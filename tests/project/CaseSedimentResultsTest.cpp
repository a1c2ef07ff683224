/*
 * Sediment results in text form are generated from formulas, written beside a bed file, loaded
 * through the project and compared with the variables, fields and tables they should fill. The
 * fixture loads the geometry; a test writes the bed, then the results, then loads, because the bed
 * settles the layer layout and the number of size classes the results must match. Refused loads
 * are run through one helper that takes a snapshot of the project state and compares it
 * afterwards. The later tests save the loaded state back and compare bytes, or reset the time in a
 * file on disk.
 */
#include "project/CaseSedimentResults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MemoryTreeControl.h"
#include "MeshFileFixture.h"
#include "formats/ModelParameterSet.h"
#include "formats/SedimentResultsFile.h"

namespace {

// The text expected when results are refused, except when the bed file itself turns out unreadable
// while being loaded; that case has its own message.
const char* const kFailure = "Fail to load sediment history file !";
const char* const kQuestion =
    "The sediment information contained in this bed file is NOT compatible with the sediment "
    "parameter files! \nDo you want to ignore the sediment information in this bed file?";
// The position m in this list is not the node index: m = 3 is node 4. Generated values use m,
// lookups in the mesh use the index.
const std::vector<int> kWetNodes = {0, 1, 2, 4, 5};  // node 3 is dead
constexpr int kDeadNode = 3;

// Values that 8 decimals keep exactly, different for every node, class and array.
double Exact(std::size_t m, int c, int array) { return array + 0.125 * (m + 1) + 0.0078125 * c; }
// Gives 0.25, 0.5 and 0.75, which the six decimals of std::to_string hold exactly, so the bed and
// results files state the same thicknesses.
double LayerThickness(int l) { return 0.25 * (l + 1); }

// The 3 x 2 mesh of MeshFileTest with two size classes; the bed file and the results sit in the
// case folder.
class CaseSedimentResults : public MeshFileTest {
 protected:
  CaseSedimentResults() { LoadGeometry(kThreeByTwo); }

  std::string BedPath() const { return CaseFolder() + "/river.bed"; }
  // The results are named after a run while the bed carries the project name alone, so the bed
  // cannot be found by swapping the extension of this path.
  std::string ResultsPath() const { return CaseFolder() + "/river_Run-2.sdm"; }

  // One sample of two classes; every wet node has `layers` layers of LayerThickness.
  void WriteBed(int layers, int classes = 2) {
    // The minimum thickness of 0.1 differs on purpose from the 0.05 of the results, so a test can
    // tell whose value ended up in the mesh.
    std::string text = std::to_string(classes) + "\t" + std::to_string(layers) +
                       "\r\n0.10000000\r\n1\r\n1\t0.40000000\t";
    for (int c = 0; c < classes; ++c) text += "0.50000000\t";
    text += "\r\n";
    for (int n : kWetNodes) {
      text += std::to_string(n / 3 + 1) + "\t" + std::to_string(n % 3 + 1) +
              "\t2\t-1.00000000\t1.00000000\r\n";
      for (int l = 0; l < layers; ++l)
        text += std::to_string(l + 1) + "\t" + std::to_string(LayerThickness(l)) + "\t1.0\r\n";
    }
    folder.Write("river_Case1/river.bed", text);
  }

  // Builds the flat arrays node by node, with layers or classes as the inner index. The arrays of
  // a load part that the mode does not carry stay empty.
  static SedimentResultsContent Content(int mode, int layers, int classes = 2) {
    SedimentResultsContent content;
    content.header = {5400.5, mode, 0.05, layers, classes};
    content.bedLoad = CarriesBedLoad(mode);
    content.suspendedLoad = CarriesSuspendedLoad(mode);
    content.nodes = kWetNodes;
    for (std::size_t m = 0; m < kWetNodes.size(); ++m) {
      for (int l = 0; l < layers; ++l) content.layerThickness.push_back(LayerThickness(l));
      // Node 0 gets 2.125 / 1000 = 0.002125. The load test repeats this division and can therefore
      // compare without a tolerance.
      content.d50.push_back(Exact(m, 0, 2) / 1000.0);
      // The negative sign makes the last wet node the minimum, -3.625, and the first one the
      // maximum, -3.125.
      content.bedChange.push_back(-Exact(m, 0, 3));
      if (content.bedLoad) content.bedLoadRate.push_back(Exact(m, 0, 4));
      if (content.suspendedLoad) content.suspendedRate.push_back(Exact(m, 0, 5));
      for (int c = 0; c < classes; ++c) {
        content.finalFractions.push_back(Exact(m, c, 6));
        if (content.bedLoad) content.bedLoadFractions.push_back(Exact(m, c, 7));
        if (content.suspendedLoad) content.suspendedFractions.push_back(Exact(m, c, 8));
      }
    }
    return content;
  }

  std::string WriteResults(int mode, int layers, int classes = 2) {
    // Writes to the one results path as a side effect, replacing whatever a test put there before.
    // The check is an EXPECT because a GoogleTest ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(WriteSedimentResultsFile(ResultsPath(), 3, Content(mode, layers, classes)).Ok());
    return CTempFolder::Read(ResultsPath());
  }

  CVariable* Variable(const std::string& name) { return Data()->GetVariable(name); }
  // Gives null for a field that is not there, so a failed load can be told from a field with wrong
  // values.
  CVariable* Component(const std::string& field, int c) {
    CField* found = Data()->GetField(field);
    return found ? found->GetComponent(c) : nullptr;
  }

  // Loads a refused file and checks the message and that nothing in memory moved.
  void ExpectRefused(const std::string& path) {
    // The state is captured before the load, including the addresses of variables. A refused load
    // that removed a variable and made an equal one would still be caught by the pointer
    // comparison.
    const int variables = Data()->GetVariableCount(), fields = Data()->GetFieldCount();
    const CVariable* bedChange = Variable("Bed Change");
    // On a mesh without results there is no Bed Change yet; the pointer check below then requires
    // that it is still absent.
    const double change = bedChange ? bedChange->GetValue(1) : 0.0;
    const double erodibility = Value("Bed Erodibility", 1);
    // A copy, not a reference: a reference would follow the project's own mesh and compare it with
    // itself.
    const CCaseMesh before = project.CaseMesh();
    const int mode = settings.sedimentResultOption;
    const std::size_t messages = platform.Messages().size();
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadSedimentResults(path, settings.projectBasePath), 0);
    // Stops here if no message or more than one came, since the lines below look at the last
    // message only.
    ASSERT_EQ(platform.Messages().size(), messages + 1);
    EXPECT_EQ(platform.Messages().back().text, kFailure);
    EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-File Error");
    EXPECT_EQ(platform.Messages().back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(Data()->GetVariableCount(), variables);
    EXPECT_EQ(Data()->GetFieldCount(), fields);
    EXPECT_EQ(Variable("Bed Change"), bedChange);
    if (bedChange) {
      EXPECT_EQ(bedChange->GetValue(1), change);
    }
    EXPECT_EQ(Value("Bed Erodibility", 1), erodibility);  // the bed was not read
    const CCaseMesh& after = project.CaseMesh();
    EXPECT_EQ(after.m_dCurrentTime, before.m_dCurrentTime);
    EXPECT_EQ(after.m_nTransportMode, before.m_nTransportMode);
    EXPECT_EQ(after.m_dMinLayerThickness, before.m_dMinLayerThickness);
    EXPECT_EQ(after.m_nBedLayers, before.m_nBedLayers);
    EXPECT_EQ(after.m_nSizeClasses, before.m_nSizeClasses);
    EXPECT_EQ(after.m_pHistoryVariables, before.m_pHistoryVariables);
    EXPECT_EQ(after.m_pBedComponents, before.m_pBedComponents);
    EXPECT_EQ(settings.sedimentResultOption, mode);
  }
};

// The same project loads six pairs of files in a row, so each load also has to replace what the
// previous one left. The modes stand for bed load alone (1), both parts (3) and suspended load
// alone (5).
TEST_F(CaseSedimentResults, LoadsTheLoadPartsOfTheTransportModeAndTheFirstLayer) {
  struct Case {
    int mode, layers;
  } cases[] = {{1, 1}, {1, 3}, {3, 1}, {3, 3}, {5, 1}, {5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", L " << c.layers);
    WriteBed(c.layers);
    WriteResults(c.mode, c.layers);
    // Progress bars pile up over the cases, so the number so far is kept to prove that a load adds
    // just one.
    const std::size_t bars = platform.ProgressBars().size();
    ASSERT_EQ(project.LoadSedimentResults(ResultsPath(), settings.projectBasePath), 1);
    EXPECT_TRUE(platform.Messages().empty());

    const CCaseMesh& mesh = project.CaseMesh();
    EXPECT_EQ(mesh.m_dCurrentTime, 5400.5);
    EXPECT_EQ(mesh.m_nTransportMode, c.mode);
    EXPECT_EQ(mesh.m_dMinLayerThickness, 0.05);  // the file's, over the bed's 0.1
    EXPECT_EQ(mesh.m_nBedLayers, c.layers);
    EXPECT_EQ(mesh.m_nSizeClasses, 2);
    EXPECT_EQ(settings.sedimentResultOption, c.mode);

    const bool bedLoad = c.mode != 5, suspendedLoad = c.mode != 1;
    for (std::size_t m = 0; m < kWetNodes.size(); ++m) {
      const int n = kWetNodes[m];
      EXPECT_EQ(Variable("Bed Change")->GetValue(n), -Exact(m, 0, 3));
      EXPECT_EQ(Variable("D50 Distribution")->GetValue(n), Exact(m, 0, 2) / 1000.0);
      // Mode 5 follows mode 3 in the list, so the zero expected here also shows that the rates of
      // the earlier file were cleared.
      EXPECT_EQ(Variable("Bed Load Transport Rate")->GetValue(n), bedLoad ? Exact(m, 0, 4) : 0.0);
      EXPECT_EQ(Variable("Suspended Load Concentration")->GetValue(n),
                suspendedLoad ? Exact(m, 0, 5) : 0.0);
      for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Component("Final Bed Composition", k)->GetValue(n), Exact(m, k, 6));
        EXPECT_EQ(Component("Bed Load Fractional Transport Rate", k)->GetValue(n),
                  bedLoad ? Exact(m, k, 7) : 0.0);
        EXPECT_EQ(Component("Suspended Load Fractional Concentration", k)->GetValue(n),
                  suspendedLoad ? Exact(m, k, 8) : 0.0);
      }
    }
    EXPECT_EQ(Variable("Bed Change")->GetValue(kDeadNode), 0.0);
    EXPECT_EQ(Variable("Bed Change")->GetValueMin(), -Exact(4, 0, 3));
    // The dead node holds 0, which would be the maximum if it counted; -3.125 shows that the range
    // covers wet nodes only.
    EXPECT_EQ(Variable("Bed Change")->GetValueMax(), -Exact(0, 0, 3));

    // The variable table and the bed-component table in the bed's layout.
    const std::vector<CVariable*>& slots = mesh.m_pHistoryVariables;
    const char* names[] = {"Bed Elevation", "Bed Change", "D50 Distribution",
                           "Suspended Load Concentration", "Bed Load Transport Rate"};
    // The slot number equals the variable's id, and names are looked up from 19 on: slot 21 is D50
    // Distribution.
    for (int id = 19; id <= 23; ++id) {
      EXPECT_EQ(slots[id], Variable(names[id - 19]));
      EXPECT_EQ(slots[id]->GetId(), id);
      EXPECT_EQ(slots[id]->GetTime(), 5400.5);
    }
    // This slot stays empty until a variable with the bed elevation of the flow results exists.
    EXPECT_EQ(slots[25], nullptr);
    const int L = c.layers, C = 2;
    const std::vector<CVariable*>& table = mesh.m_pBedComponents;
    // The table starts with 2 L entries for the layers, then four runs of C entries: initial
    // composition, final composition, bed load and suspended load. With L = 3 and C = 2 it has 14
    // entries and the runs start at 6, 8, 10 and 12. The order follows these positions, not the
    // field ids, where suspended load (4) comes before bed load (5).
    ASSERT_EQ(table.size(), static_cast<std::size_t>(2 * L + 4 * C));
    struct Run {
      const char* field;
      int id, first;
    } runs[] = {{"Final Bed Composition", 3, 2 * L + C},
                {"Bed Load Fractional Transport Rate", 5, 2 * L + 2 * C},
                {"Suspended Load Fractional Concentration", 4, 2 * L + 3 * C}};
    for (const Run& run : runs) {
      EXPECT_EQ(Data()->GetField(run.field)->GetId(), run.id);
      for (int k = 0; k < C; ++k) {
        CVariable* component = Component(run.field, k);
        EXPECT_EQ(table[run.first + k], component) << run.field;
        EXPECT_EQ(component->GetName(), "Class " + std::to_string(k + 1));
        EXPECT_EQ(component->GetSourceName(), project.CaseMesh().m_strMeshName);
        EXPECT_EQ(component->GetTime(), 5400.5);
      }
    }
    EXPECT_EQ(table[2 * L], Component("Initial Bed Composition", 0));

    ASSERT_EQ(platform.ProgressBars().size(), bars + 1);
    const ProgressRecord& bar = platform.ProgressBars().back();
    EXPECT_EQ(bar.caption, "Loading Sediment Results...");
    EXPECT_EQ(bar.widthPercent, 95);
    // The range is 6 in every case, so the steps depend neither on the number of layers nor on the
    // load parts.
    EXPECT_EQ(bar.rangeMax, 6);
    EXPECT_EQ(bar.steps, 6);
    EXPECT_TRUE(bar.ended);
  }
  // Loaded again and again, every variable and field is there once.
  int changes = 0, finals = 0;
  // Adds one for each variable of that name; a load that appended instead of reusing would give
  // more than one after six loads.
  for (const auto& variable : Data()->Variables()) changes += variable->GetName() == "Bed Change";
  for (const auto& field : Data()->Fields()) finals += field->GetName() == "Final Bed Composition";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(finals, 1);
}

// The bed file lays out the layers: a results file of another layer count is read by its own
// count, and nothing is placed beyond the bed's table.
TEST_F(CaseSedimentResults, LayersOtherThanTheBedsAreReadPastAndTheBedLayoutKept) {
  for (int fileLayers : {1, 3}) {
    SCOPED_TRACE(fileLayers);
    // Two layers lie between the one and three of the results files, so both too few and too many
    // layer lines are tried.
    WriteBed(2);
    WriteResults(3, fileLayers);
    ASSERT_EQ(project.LoadSedimentResults(ResultsPath()), 1);
    EXPECT_EQ(project.CaseMesh().m_nBedLayers, 2);
    EXPECT_EQ(Data()->GetField("Layer Thickness")->GetComponentCount(), 2);
    const std::vector<CVariable*>& table = project.CaseMesh().m_pBedComponents;
    ASSERT_EQ(table.size(), 2u * 2 + 4 * 2);
    EXPECT_EQ(table[2 * 2 + 2], Component("Final Bed Composition", 0));
    // Index 11 is the last of the 12 entries; a table laid out by the three layers of the file
    // would put this component at 13.
    EXPECT_EQ(table[2 * 2 + 3 * 2 + 1], Component("Suspended Load Fractional Concentration", 1));
    // The last wet node is where a miscounted layer line would show, since every earlier node
    // would have shifted the reading position. The expected value is 6.6328125.
    EXPECT_EQ(Component("Final Bed Composition", 1)->GetValue(5), Exact(4, 1, 6));
    EXPECT_EQ(Variable("Suspended Load Concentration")->GetValue(5), Exact(4, 0, 5));
  }
}

// A part that the mode lacks must be absent from the tree although its variables exist with zeros.
// Mode 5 after mode 1 also checks that the bed load entry disappears again.
TEST_F(CaseSedimentResults, VariableViewShowsTheLoadPartsOfTheFile) {
  CMemoryTreeControl tree;
  project.SetDataTreeCtrl(&tree);
  settings.sedimentResultStage = 3;
  WriteBed(2);
  struct Case {
    int mode;
    bool bedLoad, suspendedLoad;
  } cases[] = {{1, true, false}, {5, false, true}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    WriteResults(c.mode, 2);
    ASSERT_EQ(project.LoadSedimentResults(ResultsPath()), 1);
    const std::string outline = tree.Outline();
    EXPECT_NE(outline.find("Final Bed Composition"), std::string::npos) << outline;
    EXPECT_EQ(outline.find("Bed Load Transport Rate") != std::string::npos, c.bedLoad);
    EXPECT_EQ(outline.find("Suspended Load Concentration") != std::string::npos, c.suspendedLoad);
  }
  // The tree is local to the test and is destroyed before the fixture, so the project must let go
  // of the pointer first.
  project.SetDataTreeCtrl(nullptr);
}

// Without flow results the bed elevation equals the initial one; once the flow variable exists,
// the next load takes its values instead.
TEST_F(CaseSedimentResults, BedElevationComesFromTheFlowResultsWhenLoaded) {
  WriteBed(2);
  WriteResults(3, 2);
  ASSERT_EQ(project.LoadSedimentResults(ResultsPath()), 1);
  for (int n : kWetNodes)
    EXPECT_EQ(Value("Bed Elevation", n), Value("Initial Bed Elevation", n)) << n;
  EXPECT_EQ(Value("Bed Elevation", kDeadNode), 0.0);

  ASSERT_EQ(Data()->AddVariable("Flw Bed Elevation", 9, 3, 2, 1), 1);
  // The dead node gets 103 here too, yet its bed elevation must remain 0: the copy covers wet
  // nodes only.
  for (int n = 0; n < 6; ++n) Variable("Flw Bed Elevation")->SetValue(n, 100.0 + n);
  ASSERT_EQ(project.LoadSedimentResults(ResultsPath()), 1);
  for (int n : kWetNodes) EXPECT_EQ(Value("Bed Elevation", n), 100.0 + n) << n;
  EXPECT_EQ(Value("Bed Elevation", kDeadNode), 0.0);
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[25], Variable("Flw Bed Elevation"));
}

TEST_F(CaseSedimentResults, ResultsThatCannotBeTakenChangeNothing) {
  WriteBed(2);
  const std::string good = WriteResults(3, 2);
  ASSERT_EQ(project.LoadSedimentResults(ResultsPath()), 1);
  settings.sedimentResultOption = 7;  // told apart from the file's mode
  // Marks the memory with values that no file contains. A load that wrote anything before refusing
  // would overwrite 42 or 9 and be noticed.
  Variable("Bed Change")->SetValue(1, 42.0);
  Data()->GetVariable("Bed Erodibility")->SetValue(1, 9.0);  // a bed read again would reset it

  std::string letter = good;
  // Spoils the bed change of node 0 without changing the length of the text, so only the parsing
  // of the number can fail.
  letter.replace(letter.find("-3.12500000"), 11, "-3.1x500000");
  struct Case {
    const char* what;
    // The texts go to a separate file, but building the last entry calls WriteResults and so
    // overwrites the regular results with three classes. The count of 2000000000 must be refused
    // as more than the file can hold.
    std::string text;
  } cases[] = {
      {"the last node missing", good.substr(0, good.rfind("6\t2\t3\t"))},
      {"a letter in a number", letter},
      {"a count beyond the file", "0.0\r\n3\r\n0.05\t2\t2000000000\r\n"},
      {"no layer", "0.0\r\n3\r\n0.05\t0\t2\r\n"},
      {"a size-class count other than the bed's", WriteResults(3, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("river_Case1/bad.sdm", c.text);
    ExpectRefused(CaseFolder() + "/bad.sdm");
  }
  {
    SCOPED_TRACE("a missing results file");
    ExpectRefused(CaseFolder() + "/missing.sdm");
  }
  // Puts the two-class results back, so that the two cases below can fail only because of the bed.
  folder.Write("river_Case1/river_Run-2.sdm", good);
  {
    SCOPED_TRACE("a bed file whose first line is empty");
    // A bed without a class count in its first line is refused with the message of the results,
    // not with that of the bed.
    folder.Write("river_Case1/river.bed", "\r\n2\t2\r\n");
    ExpectRefused(ResultsPath());
  }
  {
    SCOPED_TRACE("no bed file beside the results");
    std::filesystem::remove(BedPath());
    ExpectRefused(ResultsPath());
  }
}

// Here the start of the bed is intact and matches the results, so the fault shows only when the
// bed is loaded. One message must come, the bed's own, and none of the results may have been
// applied.
TEST_F(CaseSedimentResults, ABedFileThatCannotBeReadRefusesTheResultsWithItsOwnMessage) {
  WriteBed(2);
  const std::string bed = CTempFolder::Read(BedPath());
  WriteResults(3, 2);
  // Dropping 12 characters cuts the last layer line inside its thickness, leaving the line number
  // and "0." of 0.500000.
  folder.Write("river_Case1/river.bed", bed.substr(0, bed.size() - 12));
  platform.ExpectNotice();
  EXPECT_EQ(project.LoadSedimentResults(ResultsPath()), 0);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages().back().text, "Fail to load .bed file !");
  EXPECT_EQ(Variable("Bed Change"), nullptr);
  EXPECT_EQ(project.CaseMesh().m_dCurrentTime, 0.0);
  EXPECT_EQ(settings.sedimentResultOption, 0);
}

// No earlier load has created the sediment variables here, so any that the refused one had added
// would remain visible.
TEST_F(CaseSedimentResults, RefusedResultsOnAFreshMeshLeaveNoSedimentVariables) {
  WriteBed(2, 1);
  WriteResults(3, 2);
  ExpectRefused(ResultsPath());
  EXPECT_EQ(Variable("Bed Change"), nullptr);
  EXPECT_EQ(Data()->GetField("Final Bed Composition"), nullptr);
}

TEST_F(CaseSedimentResults, TheBedQuestionComesOnlyForAFileThatWillBeTaken) {
  CModelParameterSet& parameters = project.ModelParameters();
  parameters.numberOfSizeClasses = 2;
  parameters.sampleCount = 2;  // the bed file has one sample: the question comes
  // Differs from the 0.1 of the bed and the 0.05 of the results, so the last check shows which of
  // the three was used.
  parameters.minThickness = 0.2;
  WriteBed(2);
  WriteResults(3, 2, 3);
  // The helper allows exactly one new message, so a question asked before the refusal would fail
  // the test.
  ExpectRefused(ResultsPath());  // a class mismatch: no question before the message

  WriteResults(3, 2);
  platform.QueueAnswer(MessageAnswer::Yes);
  ASSERT_EQ(project.LoadSedimentResults(ResultsPath()), 1);
  // The refusal above and the question make two; a successful load adds no other message.
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages().back().text, kQuestion);
  EXPECT_EQ(platform.UnusedAnswers(), 0u);
  // With a parameter set its minimum thickness rules.
  EXPECT_EQ(project.CaseMesh().m_dMinLayerThickness, parameters.minThickness);
}

TEST_F(CaseSedimentResults, SavedFileIsTheLoadedFileByteForByte) {
  struct Case {
    int mode, layers;
  } cases[] = {{1, 1}, {3, 3}, {5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", L " << c.layers);
    WriteBed(c.layers);
    const std::string original = WriteResults(c.mode, c.layers);
    ASSERT_EQ(project.LoadSedimentResults(ResultsPath()), 1);
    // A value no results file holds; the byte comparison proves that the bed elevation does not
    // reach the saved file.
    Variable("Bed Elevation")->SetValue(1, -77.0);  // not in the file
    // Clears the current mesh pointers: saving has to find the mesh by the name it is given and
    // set both pointers again, as checked below.
    project.CaseMesh().m_pMesh = nullptr;
    project.CaseMesh().m_pMeshData = nullptr;
    const std::string saved = CaseFolder() + "/saved.sdm";
    ASSERT_EQ(project.SaveSedimentResults(saved, settings.projectBasePath, 0), 1);
    EXPECT_EQ(CTempFolder::Read(saved), original);
    EXPECT_EQ(project.CaseMesh().m_pMesh, Mesh());
    EXPECT_EQ(project.CaseMesh().m_pMeshData, Data());
    const ProgressRecord& bar = platform.ProgressBars().back();
    EXPECT_EQ(bar.caption, "Saving Sediment Results...");
    EXPECT_EQ(bar.rangeMax, 6);
    EXPECT_EQ(bar.steps, 6);
  }
}

// What must be present depends on the mode in the settings, not on what was loaded. A refused save
// has to leave an existing file as it was, so the needed variables and fields are checked before
// the file is replaced.
TEST_F(CaseSedimentResults, SaveNeedsWhatTheSettingsModeWrites) {
  WriteBed(2);
  WriteResults(1, 2);
  ASSERT_EQ(project.LoadSedimentResults(ResultsPath()), 1);
  ASSERT_EQ(Data()->RemoveFieldByName("Suspended Load Fractional Concentration"), 1);
  const std::string saved = CaseFolder() + "/saved.sdm";
  folder.Write("river_Case1/saved.sdm", "old");
  // Mode 1 writes no suspended load; the settings' mode 3 would.
  ASSERT_EQ(project.SaveSedimentResults(saved, settings.projectBasePath, 0), 1);
  settings.sedimentResultOption = 3;
  folder.Write("river_Case1/saved.sdm", "old");
  EXPECT_EQ(project.SaveSedimentResults(saved, settings.projectBasePath, 0), 0);
  EXPECT_EQ(CTempFolder::Read(saved), "old");
  // Back to the mode that saved successfully, so the removed D50 variable is the only cause of the
  // next refusal.
  settings.sedimentResultOption = 1;
  ASSERT_EQ(Data()->RemoveVariableByName("D50 Distribution"), 1);
  EXPECT_EQ(project.SaveSedimentResults(saved, settings.projectBasePath, 0), 0);
  EXPECT_EQ(CTempFolder::Read(saved), "old");
  EXPECT_EQ(project.SaveSedimentResults(saved, "another mesh", 0), 0);
}

// Nothing is loaded here: with the last argument 1 the call works on the file on disk, replaces
// the time in its first line and leaves the rest byte for byte.
TEST_F(CaseSedimentResults, ResetZeroesTheTimeOfAnExistingFileOnly) {
  WriteBed(2);
  const std::string original = WriteResults(3, 2);
  ASSERT_EQ(project.SaveSedimentResults(ResultsPath(), settings.projectBasePath, 1), 1);
  EXPECT_EQ(CTempFolder::Read(ResultsPath()),
            "0.00000000" + original.substr(original.find("\r\n")));
  // The same 5400.5 in exponent form, 22 characters long. The zero must be written in that form
  // too, so the text after position 22 stays where it was.
  const std::string solver = "0.540050000000000E+004" + original.substr(original.find("\r\n"));
  folder.Write("river_Case1/river_Run-2.sdm", solver);
  ASSERT_EQ(project.SaveSedimentResults(ResultsPath(), settings.projectBasePath, 1), 1);
  EXPECT_EQ(CTempFolder::Read(ResultsPath()), "0.000000000000000E+000" + solver.substr(22));
  const std::string missing = CaseFolder() + "/river_Run-9.sdm";
  EXPECT_EQ(project.SaveSedimentResults(missing, settings.projectBasePath, 1), 0);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
