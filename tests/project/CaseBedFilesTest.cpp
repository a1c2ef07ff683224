/*
 * Checks the bed file of a case: saving the samples and the bed of each wet node, reading them
 * back, and falling back to the default bed when the file is refused. The fixture sets two layers,
 * LoadGeometry builds the mesh, and SetUpSamples fills the parameter set that a save takes its
 * samples from. Loading the mesh also reads a bed file lying in the case folder, so some tests
 * write that file before they load the mesh. A refused file must change neither the bed nor the
 * parameter samples.
 */
#include "project/CaseBedFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "MeshFileFixture.h"
#include "formats/ModelParameterSet.h"

namespace {

// Compared letter by letter with the message shown, including the space before the line break.
const char* const kQuestion =
    "The sediment information contained in this bed file is NOT compatible with the sediment "
    "parameter files! \nDo you want to ignore the sediment information in this bed file?";

// Two bed layers, two size classes, two samples over the 3 x 2 mesh.
class CaseBedFiles : public MeshFileTest {
 protected:
  // Sets the count in both places. A mesh load later copies the setting into the case mesh, so a
  // test that wants another count has to change the setting before LoadGeometry.
  CaseBedFiles() {
    settings.bedLayerCount = 2;
    project.CaseMesh().m_nBedLayers = 2;
  }

  // Fills two samples of two classes. In each row the first two numbers are the fractions, which
  // add up to 1, and the third is the porosity.
  void SetUpSamples() {
    CModelParameterSet& parameters = project.ModelParameters();
    parameters.numberOfSizeClasses = 2;
    parameters.minThickness = 0.1;
    parameters.sampleCount = 2;
    const double samples[2][3] = {{0.3, 0.7, 0.35}, {0.6, 0.4, 0.45}};
    for (int k = 0; k < 2; ++k) {
      // The porosity sits at the index after the last fraction, here 2, so its place depends on
      // the class count set first.
      parameters.bedSamples[k].SetSizeClassCount(2);
      for (int v = 0; v < 3; ++v) parameters.bedSamples[k].SetValue(v, samples[k][v]);
    }
  }

  std::string BedPath() const { return CaseFolder() + "/river.bed"; }
  // Looks the variable up on each call, so a bed read in between cannot leave a test with an old
  // pointer.
  CVariable* Erodibility() { return Data()->GetVariable("Bed Erodibility"); }
};

// Row j comes before column i, both counted from 1. The erodibility is passed as text because the
// file holds it as a whole number.
std::string NodeLines(int j, int i, const std::string& erodibility) {
  return std::to_string(j) + "\t" + std::to_string(i) + "\t" + erodibility +
         "\t-90.00000000\t90.00000000\r\n"
         "1\t0.05000000\t1.00000000\r\n"
         "2\t0.05000000\t1.00000000\r\n";
}

TEST_F(CaseBedFiles, SavedFileHoldsTheSamplesAndEveryWetNode) {
  LoadGeometry(kThreeByTwo);
  SetUpSamples();
  // 1.7 is written as 1 and -1.7 as -1: the value is cut towards zero. Rounding would give 2 and
  // -2.
  Erodibility()->SetValue(1, 1.7);
  Erodibility()->SetValue(4, -1.7);
  ASSERT_EQ(project.SaveBedProperties(BedPath(), settings.projectBasePath), 1);
  // The header is the class count and the layer count, then the least thickness and the sample
  // count. Sample lines put the porosity before the fractions, the reverse of the table in memory.
  // Row 2 starts at column 2 because node 3 is dead.
  const std::string expected = std::string("2\t2\r\n0.10000000\r\n2\r\n") +
                               "1\t0.35000000\t0.30000000\t0.70000000\t\r\n"
                               "2\t0.45000000\t0.60000000\t0.40000000\t\r\n" +
                               NodeLines(1, 1, "1") + NodeLines(1, 2, "1") + NodeLines(1, 3, "1") +
                               NodeLines(2, 2, "-1") + NodeLines(2, 3, "1");
  EXPECT_EQ(CTempFolder::Read(BedPath()), expected);
  EXPECT_EQ(platform.ProgressBars().back().caption, "Saving Bed Properties...");
  // Saving also copies the class and sample counts of the parameter set into the case mesh.
  EXPECT_EQ(project.CaseMesh().m_nSizeClasses, 2);
  EXPECT_EQ(project.CaseMesh().m_nBedSamples, 2);
}

// The default bed of a mesh loaded without a bed file has the settings' layer count, and the
// case mesh takes it too: the bed is saved with the layers it has.
TEST_F(CaseBedFiles, DefaultBedIsSavedWithTheLayersOfTheSettings) {
  // The constructor set 2; the change has to come before the mesh load, which builds the default
  // bed from it.
  settings.bedLayerCount = 1;
  LoadGeometry(kThreeByTwo);
  EXPECT_EQ(project.CaseMesh().m_nBedLayers, 1);
  ASSERT_EQ(project.SaveBedProperties(BedPath(), settings.projectBasePath), 1);
  const std::string text = CTempFolder::Read(BedPath());
  EXPECT_TRUE(text.starts_with("1\t1\r\n")) << text;
  EXPECT_EQ(text.find("2\t0.05000000"), std::string::npos) << "no second layer";
}

TEST_F(CaseBedFiles, ParameterSetWithoutClassesStatesOneClass) {
  LoadGeometry(kThreeByTwo);
  // A count of zero is written as one class, so the file still has a fraction for each sample.
  project.ModelParameters().numberOfSizeClasses = 0;
  project.ModelParameters().sampleCount = 1;
  ASSERT_EQ(project.SaveBedProperties(BedPath(), settings.projectBasePath), 1);
  const std::string text = CTempFolder::Read(BedPath());
  // The sample holds no fraction of its own: the default porosity and a zero fraction.
  EXPECT_EQ(text.substr(0, text.find("1\t1\t1")),
            "1\t2\r\n0.05000000\r\n1\r\n1\t0.40000000\t0.00000000\t\r\n");
}

TEST_F(CaseBedFiles, FileReadBackRestoresTheBedAndTheLastSampleComposition) {
  LoadGeometry(kThreeByTwo);
  SetUpSamples();
  Erodibility()->SetValue(1, 1.7);
  Erodibility()->SetValue(4, -1.7);
  // A thickness that differs from the default 0.05 in one layer of one node shows that layers and
  // nodes are not mixed up on the way back.
  Data()->GetField("Layer Thickness")->GetComponent(1)->SetValue(5, 0.25);
  ASSERT_EQ(project.SaveBedProperties(BedPath(), settings.projectBasePath), 1);

  // Overwrites the saved value, so the 1.0 expected below has to come from the file. It is 1.0 and
  // not 1.7 because the save dropped the decimals.
  Erodibility()->SetValue(1, 7.0);
  Erodibility()->SetValue(3, 4.0);  // the dead node has no lines and keeps its value
  project.LoadBedProperties(BedPath());
  project.LoadBedProperties(BedPath());  // a second read replaces, never duplicates
  EXPECT_DOUBLE_EQ(Erodibility()->GetValue(1), 1.0);
  EXPECT_DOUBLE_EQ(Erodibility()->GetValue(4), -1.0);
  EXPECT_DOUBLE_EQ(Erodibility()->GetValue(3), 4.0);
  EXPECT_DOUBLE_EQ(Erodibility()->GetInitialMax(), Erodibility()->GetValueMax());
  CField* composition = Data()->GetField("Initial Bed Composition");
  ASSERT_NE(composition, nullptr);
  ASSERT_EQ(composition->GetComponentCount(), 2);
  EXPECT_EQ(composition->GetComponent(1)->GetName(), "Class 2");
  // The composition of a node is that of the last sample, 0.6 and 0.4, whichever node is asked
  // for.
  EXPECT_DOUBLE_EQ(composition->GetComponent(0)->GetValue(0), 0.6);
  EXPECT_DOUBLE_EQ(composition->GetComponent(1)->GetValue(5), 0.4);
  EXPECT_DOUBLE_EQ(Data()->GetField("Layer Thickness")->GetComponent(1)->GetValue(5), 0.25);
  // The list holds two components per layer and four per class: 2 * 2 + 4 * 2 = 12.
  EXPECT_EQ(project.CaseMesh().m_pBedComponents.size(), 2u * 2 + 4 * 2);
  // The layer components fill entries 0 to 3, so the composition of the second class is entry 5.
  EXPECT_EQ(project.CaseMesh().m_pBedComponents[2 * 2 + 1], composition->GetComponent(1));
  EXPECT_EQ(settings.sizeClassCount, 2);
  EXPECT_EQ(settings.bedLayerCount, 2);
  EXPECT_EQ(settings.bedSampleCount, 2);
  EXPECT_DOUBLE_EQ(project.CaseMesh().m_dMinLayerThickness, 0.1);

  int fields = 0, variables = 0;
  // Counts by name, since a lookup by name would not show a second field left by the repeated
  // read.
  for (const auto& field : Data()->Fields()) fields += field->GetName() == "Layer Sample";
  for (const auto& variable : Data()->Variables())
    variables += variable->GetName() == "Bed Erodibility";
  EXPECT_EQ(fields, 1);
  EXPECT_EQ(variables, 1);

  // The mesh load reads the case's bed file in place of the default bed.
  LoadGeometry(kThreeByTwo);
  // The default bed would give 1.0 here, so -1.0 shows that the saved file was read.
  EXPECT_DOUBLE_EQ(Value("Bed Erodibility", 4), -1.0);
}

TEST_F(CaseBedFiles, DisagreeingSampleCountsAskWhetherToKeepTheParameterSamples) {
  LoadGeometry(kThreeByTwo);
  SetUpSamples();
  ASSERT_EQ(project.SaveBedProperties(BedPath(), settings.projectBasePath), 1);
  CModelParameterSet& parameters = project.ModelParameters();

  struct Answer {
    MessageAnswer answer;
    // Yes keeps the one sample of the parameter set; No replaces the set with the two samples of
    // the file.
    int samplesAfter;
  } answers[] = {{MessageAnswer::Yes, 1}, {MessageAnswer::No, 2}};
  for (const Answer& a : answers) {
    // Set back in each round, because a read that takes the file's samples also changes the count.
    parameters.sampleCount = 1;
    // A porosity of 0.9 marks the parameter set's own sample; the file has 0.35 in its place.
    parameters.bedSamples[0].SetValue(2, 0.9);
    platform.QueueAnswer(a.answer);
    project.LoadBedProperties(BedPath());
    EXPECT_EQ(platform.Messages().back().text, kQuestion);
    EXPECT_EQ(platform.Messages().back().caption, "QOVA-GUI-Question");
    EXPECT_EQ(platform.Messages().back().icon, MessageIcon::Question);
    EXPECT_EQ(parameters.sampleCount, a.samplesAfter);
    EXPECT_DOUBLE_EQ(parameters.bedSamples[0].GetPorosity(), a.samplesAfter == 1 ? 0.9 : 0.35);
    EXPECT_EQ(settings.bedSampleCount, 2);  // the counts come from the file either way
  }
  // A parameter set without samples has nothing to disagree with.
  parameters.sampleCount = 0;
  // No answer is queued here, as no question is expected: the file's two samples are simply taken.
  project.LoadBedProperties(BedPath());
  EXPECT_EQ(parameters.sampleCount, 2);
}

TEST_F(CaseBedFiles, BadBedFilesAreRefusedAndChangeNothing) {
  LoadGeometry(kThreeByTwo);
  SetUpSamples();
  ASSERT_EQ(project.SaveBedProperties(BedPath(), settings.projectBasePath), 1);
  const std::string good = CTempFolder::Read(BedPath());
  // The good file holds 1 for this node, so 7 shows that nothing was stored before the refusal.
  Erodibility()->SetValue(1, 7.0);
  // The cases fail at different depths: in the last line, at the sample count, and at the first
  // and second number of the header.
  const std::string cases[] = {
      good.substr(0, good.size() - 20),  // the last layer line cut
      "2\t2\r\n0.1\r\n501\r\n",          // more samples than the table holds
      "-1\t2\r\n0.1\r\n0\r\n",           // a negative class count
      "2\tx\r\n",                        // no number
  };
  for (const std::string& text : cases) {
    folder.Write("river_Case1/bad.bed", text);
    platform.ExpectNotice();
    project.LoadBedProperties(CaseFolder() + "/bad.bed");
    EXPECT_EQ(platform.Messages().back().text, "Fail to load .bed file !") << text;
    EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-File Error");
    EXPECT_DOUBLE_EQ(Erodibility()->GetValue(1), 7.0) << text;
    EXPECT_EQ(project.ModelParameters().sampleCount, 2);
  }
  // A missing bed file is reported too when it is asked for by name.
  platform.ExpectNotice();
  project.LoadBedProperties(CaseFolder() + "/missing.bed");
  EXPECT_EQ(platform.Messages().back().text, "Fail to load .bed file !");
}

TEST_F(CaseBedFiles, RefusedBedFileOnMeshLoadLeavesTheDefaultBed) {
  // The text stops after the least thickness, before the sample count. It has to lie in the case
  // folder before the mesh is loaded.
  folder.Write("river_Case1/river.bed", "2\t2\r\n0.1\r\n");
  platform.ExpectNotice();
  LoadGeometry(kThreeByTwo);
  EXPECT_EQ(platform.Messages().back().text, "Fail to load .bed file !");
  EXPECT_DOUBLE_EQ(Value("Bed Erodibility", 0), 1.0);
  // The refusal must leave the component list pointing into the default bed's fields.
  EXPECT_EQ(project.CaseMesh().m_pBedComponents[0],
            Data()->GetField("Layer Thickness")->GetComponent(0));
}

// The table's full size: every one of 500 samples goes out and comes back into the set.
TEST_F(CaseBedFiles, FullSampleTableGoesOutAndComesBack) {
  LoadGeometry(kThreeByTwo);
  CModelParameterSet& parameters = project.ModelParameters();
  parameters.numberOfSizeClasses = 1;
  parameters.sampleCount = 500;
  for (int k = 0; k < 500; ++k) {
    parameters.bedSamples[k].SetSizeClassCount(1);
    // Each sample gets its own numbers. The last one, k = 499, has the fraction 0.499 and the
    // porosity 0.3 + 0.0499 = 0.3499.
    parameters.bedSamples[k].SetValue(0, k / 1000.0);
    parameters.bedSamples[k].SetValue(1, 0.3 + k / 10000.0);
  }
  ASSERT_EQ(project.SaveBedProperties(BedPath(), settings.projectBasePath), 1);
  const std::string text = CTempFolder::Read(BedPath());
  // Sample lines count from 1, so index 499 is written as 500.
  EXPECT_NE(text.find("\r\n500\t0.34990000\t0.49900000\t\r\n"), std::string::npos);

  // Clears the porosities, so the value checked below can only come from the file.
  for (int k = 0; k < 500; ++k) parameters.bedSamples[k].SetValue(1, 0.0);
  project.LoadBedProperties(BedPath());
  EXPECT_EQ(parameters.sampleCount, 500);
  EXPECT_EQ(settings.bedSampleCount, 500);
  EXPECT_DOUBLE_EQ(parameters.bedSamples[499].GetPorosity(), 0.3499);
  EXPECT_DOUBLE_EQ(parameters.bedSamples[499].GetFraction(0), 0.499);
  // Every wet node is made of the last sample.
  EXPECT_DOUBLE_EQ(Data()->GetField("Initial Bed Composition")->GetComponent(0)->GetValue(4),
                   0.499);
}

// 40,000 bed layers on a mesh of dead nodes once made 80,000 fields of the whole mesh: the
// file is refused and the mesh keeps the default bed.
TEST_F(CaseBedFiles, BedLayersTheFileCannotHoldLeaveTheDefaultBed) {
  // The header claims no classes, 40000 layers and no samples. The spaces give the file two
  // characters for each claimed layer, so its length alone does not settle the matter.
  folder.Write("river_Case1/river.bed", "0 40000 0 0\n" + std::string(80000, ' '));
  std::string mesh = "40\t50\n";
  // With all 2000 nodes dead the file owes no node lines, so the read cannot fail merely because
  // such lines are absent.
  for (int n = 0; n < 40 * 50; ++n)
    mesh += std::to_string(n % 40) + "\t" + std::to_string(n / 40) + "\t1\t1\t-10000\t0.03\n";
  platform.ExpectNotice();
  LoadGeometry(mesh);
  // One message only: falling back to the default bed adds none of its own.
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages().back().text, "Fail to load .bed file !");
  EXPECT_EQ(Data()->GetField("Layer Thickness")->GetComponentCount(), settings.bedLayerCount);
  EXPECT_EQ(project.CaseMesh().m_pBedComponents.size(),
            static_cast<std::size_t>(2 * settings.bedLayerCount + 4 * settings.sizeClassCount));
}

}  // namespace
