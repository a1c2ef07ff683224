/*
 * Exercises a set of model parameters kept on disk as a group of files in a case folder, each
 * named by the case name and an extension. The fixture supplies the set, the settings, a temporary
 * folder and a platform that collects messages. Round trips write a filled set, read it into a
 * fresh one and write that into a second folder, where the bytes are compared. The fill helpers
 * must keep the counts in the set in step with the lengths of the curves they add. The other tests
 * cover precedence between files, failed writes, deliberate refusals and damaged input.
 */
#include "formats/ModelParameterSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "FreshParameterFiles.h"
#include "ParameterSetFixture.h"

namespace {

using Files = std::map<std::string, std::string>;

// Every file of a case folder by extension, with its bytes.
Files CaseFilesIn(const CTempFolder& folder) {
  // The extension alone is the key, which is enough while the files of a folder share one case
  // name; two names with the same extension would overwrite each other here.
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    files[entry.path().extension().string()] = CTempFolder::Read(entry.path().string());
  return files;
}

class ModelParameterSet : public ParameterSetTest {
 protected:
  // Reads the files of the case "run" in `source` into a fresh set, writes them from it into
  // another folder and expects the same bytes, file by file. Returns the set read back.
  std::unique_ptr<CModelParameterSet> ExpectRoundTrip(const CTempFolder& source,
                                                      int includeOtherModels) {
    // The folder is switched between reading and writing, so the source files stay as they were
    // and can serve as the expected bytes. The checks are EXPECT and not ASSERT because
    // GoogleTest's fatal assertions can only be used in functions that return void.
    auto back = std::make_unique<CModelParameterSet>();
    back->caseName = "run";
    back->caseFolder = source.Path().string();
    back->ReadAll();
    CTempFolder second;
    back->caseFolder = second.Path().string();
    EXPECT_EQ(back->WriteAll(includeOtherModels), 1);
    for (const auto& [extension, bytes] : CaseFilesIn(source)) {
      SCOPED_TRACE(extension);
      EXPECT_EQ(CTempFolder::Read(second.File("run" + extension)), bytes);
    }
    return back;
  }
};

TEST_F(ModelParameterSet, FreshSetWritesTheDefaultFiles) {
  EXPECT_EQ(set.WriteAll(0), 1);
  const Files written = CaseFiles();
  // The equal count together with the lookup of each expected extension also rules out extra
  // files.
  EXPECT_EQ(written.size(), kFreshFiles.size());
  for (const auto& [extension, bytes] : kFreshFiles) {
    SCOPED_TRACE(extension);
    // A missing file has to end the test here, since at() on the next line would throw for an
    // absent key.
    ASSERT_TRUE(written.count(extension));
    EXPECT_EQ(written.at(extension), bytes);
  }
}

// A fresh set already holds the eight initial water-quality values, all zero, while the wind and
// cohesive stores start empty. The 500 bed samples exist from the start although sampleCount is 0,
// so index 499 is the last one and can be used without growing the vector.
TEST_F(ModelParameterSet, FreshSetSeedsItsCurveStores) {
  CVariable* initial = set.wqCurves->GetVariable("WQINICON");
  ASSERT_NE(initial, nullptr);
  EXPECT_EQ(initial->GetId(), 0);
  EXPECT_EQ(initial->GetValues(), CVariable::Values(8, 0.0));
  EXPECT_EQ(set.windCurves->GetVariableCount(), 0);
  EXPECT_EQ(set.cohesiveCurves->GetVariableCount(), 0);
  EXPECT_EQ(set.sampleCount, 0);
  EXPECT_EQ(set.bedSamples.size(), 500u);
  EXPECT_FALSE(set.bedSamples[499].HasValues());
}

TEST_F(ModelParameterSet, ReadAllOfAnEmptyFolderKeepsEverything) {
  // Neither value is a default, so a read that reset the set before finding no files would show up
  // here.
  set.gravity = 1.5;
  set.numberOfBedLayers = 7;
  set.ReadAll();
  EXPECT_EQ(set.gravity, 1.5);
  EXPECT_EQ(set.numberOfBedLayers, 7);
  EXPECT_EQ(settings.criticalDepth, 0.04);
}

// The flow and sediment files repeat values that .ph_pmt and .sd_pmt also carry. Both kinds are
// given different numbers here: gravity is 9.7 in the flow file and 9.8 in the component, specific
// gravity 2.5 against 2.7. After ReadAll the combined files' numbers must stand.
TEST_F(ModelParameterSet, CombinedFilesPrevailOverTheirComponents) {
  CModelParameterSet writer;
  Point(writer);
  writer.gravity = 9.7;
  writer.specificGravity = 2.5;
  ASSERT_EQ(writer.WriteFlowParameters(), 1);
  ASSERT_EQ(writer.WriteSedimentParameters(), 1);
  Write(".ph_pmt", "0\t9.8\t0.4\t0.000001\t32.207\t0.0000107645\r\n");
  Write(".sd_pmt", "0 0 1 0\n2.7 0 1 100 0.01 1\n0 1000\n0.5\n0\n1000000\n0.25\n");

  set.ReadAll();
  EXPECT_EQ(set.gravity, 9.7);
  EXPECT_EQ(set.vonKarman, 0.41);  // the flow file's, not the component's 0.4
  EXPECT_EQ(set.specificGravity, 2.5);
  // The one value that only the component file carries.
  EXPECT_EQ(set.extraSedimentValue, 0.25);

  // With the flow file gone the component's gravity counts again: the same set goes from 9.7 to
  // 9.8 on the second read.
  std::filesystem::remove(folder.File("run.flw_pmt"));
  set.ReadAll();
  EXPECT_EQ(set.gravity, 9.8);
}

TEST_F(ModelParameterSet, WriteAllReportsFilesThatCannotBeWritten) {
  // The folder is never created, so each writer fails when it tries to open its file and must
  // return 0.
  set.caseFolder = folder.File("missing-folder");
  EXPECT_EQ(set.WriteAll(0), 0);
  EXPECT_EQ(set.WriteBankErosionParameters(), 0);
  EXPECT_EQ(set.WriteFlowParameters(), 0);
  EXPECT_EQ(set.WriteNumericalParameters(), 0);
  EXPECT_EQ(set.WriteSedimentParameters(), 0);
  EXPECT_EQ(set.Write3DParameters(), 0);
  EXPECT_EQ(set.WriteWindParameters(), 0);
}

// WriteAll has already recorded .flw_pmt when WriteFlowParameters fails on it again, and the list
// must not grow. The vectors are compared in order, so the extensions below also fix the sequence
// in which the failures are noted.
TEST_F(ModelParameterSet, KeepsEachFileThatCouldNotBeWrittenOnce) {
  set.caseFolder = folder.File("missing-folder");
  set.WriteAll(0);
  set.WriteFlowParameters();
  std::vector<std::string> expected;
  for (const char* extension : {".b90", ".nm_pmt", ".ns_pmt", ".ph_pmt", ".sd_pmt", ".sm_pmt",
                                ".sgp", ".wind", ".flw_pmt", ".sed_pmt", ".pmt3d"})
    expected.push_back(folder.File("missing-folder/run") + extension);
  EXPECT_EQ(set.unwrittenFiles, expected);
}

// A writer may decline to write because the values do not fit its file. Such a refusal must not
// enter unwrittenFiles, which is kept for files that could not be written. Three refusals are
// provoked: too many size classes, a wind type that contradicts the turbulence option, and three
// wind ordinates without a series.
TEST_F(ModelParameterSet, FilesLeftAloneOnPurposeAreNoFailure) {
  set.SetSizeClassCount(21);
  set.windType = 1;  // contradicts turbulence option 2
  platform.ExpectNotice();
  set.WriteAll(0);
  set.turbulenceOption = CModelParameterSet::kWindDrivenTurbulence;
  set.windType = 2;
  set.windTimeOrdinates = 3;  // and no series
  set.WriteWindParameters();
  EXPECT_TRUE(set.unwrittenFiles.empty());
}

// Two files are refused, yet WriteAll still returns 1. Only the wind conflict raises a message;
// the 21 size classes leave out .sgp silently, which is why exactly one message is expected.
TEST_F(ModelParameterSet, WriteAllTakesTheWritersOwnRefusalsInItsStride) {
  set.SetSizeClassCount(21);
  set.windType = 1;  // contradicts turbulence option 2
  platform.ExpectNotice();
  EXPECT_EQ(set.WriteAll(0), 1);
  EXPECT_FALSE(CaseFiles().count(".sgp"));
  EXPECT_FALSE(CaseFiles().count(".wind"));
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-Wind Error");
}

// Setting a positive count refills the diameters with the default 0.000001: after the count of 3
// the 0.002 given to class 1 is gone. An index equal to the count is ignored. A count of 0 is
// stored, but the vector keeps its two entries, so its size must not be taken for the number of
// classes.
TEST_F(ModelParameterSet, SizeClassSetters) {
  set.SetSizeClassCount(2);
  set.SetSizeClassDiameter(1, 0.002);
  set.SetSizeClassDiameter(2, 0.5);  // no such class
  EXPECT_EQ(set.sizeClassDiameters, (std::vector<double>{0.000001, 0.002}));
  set.SetSizeClassCount(0);
  EXPECT_EQ(set.numberOfSizeClasses, 0);
  EXPECT_EQ(set.sizeClassDiameters.size(), 2u);
  set.SetSizeClassCount(3);
  EXPECT_EQ(set.sizeClassDiameters, (std::vector<double>(3, 0.000001)));
}

// Backslashes in the folder come out as forward slashes, so a path has the same form whichever
// separator the case was given with.
TEST_F(ModelParameterSet, FilePathFollowsTheCase) {
  set.caseName = "river";
  set.caseFolder = "C:\\cases\\Case-1";
  EXPECT_EQ(set.FilePath(".flw_pmt"), "C:/cases/Case-1/river.flw_pmt");
}

}  // namespace

namespace {

// A set in which every field differs from its default. transportOption picks which optional
// blocks the sediment files carry.
void FillDistinct(CModelParameterSet& set, int transportOption) {
  set.distributionCoefficient = 1.5;
  set.nearBedNodeHeight = 0.07;
  set.nearBedBaseLevel = 2;
  set.fixedMeshLevel = 4;
  set.verticalDistribution = 1;
  set.turbulenceModel3D = 5;
  set.eddyViscosityFactor3D = 2.5;
  set.pressureOption = 2;
  set.pressureIterations = 6;
  set.symmetryWest = 1;
  set.symmetrySouth = 1;
  set.vegetationEffect = 1;
  set.periodicBoundary = 1;

  set.bankCount = 2;
  set.bankOption = 1;
  set.bankLocation = {2, 8};
  set.bankHeight = {1.25, 2.5};
  set.bankSlope = {30, 45};
  set.criticalShearStress = 12.5;
  set.materialSpecificWeight = 18000;
  set.frictionAngle = 33;
  set.crackDepth = 0.3;
  set.safetyFactor = 1.2;
  set.materialCohesion = 0.75;
  set.materialD50 = 0.0002;
  set.bankTimeStep = 60;
  set.bankHistoryInterval = 10;

  set.bedRoughnessOption = 3;
  set.d16 = 0.0002;
  set.d50 = 0.0005;
  set.d90 = 0.002;
  set.calibrationFactor = 1.5;

  set.SetSizeClassCount(2);
  set.SetSizeClassDiameter(0, 0.001);
  set.SetSizeClassDiameter(1, 0.004);
  set.numberOfBedLayers = 4;
  set.minThickness = 0.1;
  set.sampleCount = 3;
  // A sample of two classes holds three values: the fractions at 0 and 1 and the porosity at 2,
  // directly after the last fraction.
  set.bedSamples[0].SetSizeClassCount(2);
  set.bedSamples[0].SetValue(0, 0.25);
  set.bedSamples[0].SetValue(1, 0.75);
  set.bedSamples[0].SetValue(2, 0.35);
  set.bedSamples[1].SetSizeClassCount(2);
  set.bedSamples[1].SetValue(1, 1.0);
  // bedSamples[2] has no values: written as fractions 1 and porosity 0.4.

  set.coriolis = 0.0001;
  set.gravity = 9.80665;
  set.vonKarman = 0.4;
  set.viscosity = 0.0000015;
  set.roughnessOption = 0;
  set.iterationMethod = 3;
  set.simulationTime = 3600;
  set.timeStep = 0.5;
  set.wallCoefficient = 0.25;
  set.viscosityCoefficient = 2;
  set.criticalDepth = 0.02;
  set.intermediateOutput = 200;
  set.screenOutput = 20;
  set.monitorOutput = 5;
  set.historyOutput = 50;
  set.turbulenceOption = CModelParameterSet::kWindDrivenTurbulence;
  set.quasiSteadyOption = 300;

  set.curvatureOption = 1;
  set.timeAdjust = 50;
  set.timeStepFactor = 2;
  set.bedChangeLimit = 0.05;
  set.specificGravity = 2.6;
  set.averageWidth = 250;
  set.bedRockOption = 1;
  set.rockErosionCoefficient = 5000;
  set.extraSedimentValue = 0.125;
  set.sedimentTransportOption = transportOption;
  set.transportEquation = 4;
  set.roughnessCalculationMethod = 2;
  set.steadyOrUnsteady = 1;
  set.adaptationLengthOption = 1;
  set.adaptationFactorOption = 1;
  set.adaptationLength = 12.5;
  set.adaptationFactor = 0.002;
  set.schmidtNumber = 0.75;
  set.cohesiveSettings = {11, 1.25, 3, 0.0003, 2, 0.25, 0.5};

  set.windType = 2;
  // Has to equal the length of the three series added below; an ordinate count without matching
  // series makes the wind writer leave its file alone.
  set.windTimeOrdinates = 3;
  set.airDensity = 1.25;
  set.windDragCoefficient = 0.002;
  set.airEddyViscosity = 0.5;
  set.windEddyViscosityParameter = 0.3;
  const double times[] = {0, 3600, 7200}, u[] = {1, 2.5, 3}, v[] = {-1, 0.5, 0};
  // Only the first pair spells out its type; the two braced ones are converted to it, with the
  // arrays decaying to pointers. That loses their length, so the 3 is passed explicitly.
  for (auto [name, values] : {std::pair{"WINDTIME", times}, {"WIND_U", u}, {"WIND_V", v}}) {
    // The current count serves as the next id, which gives 0, 1 and 2 in a set whose wind store is
    // still empty.
    set.windCurves->AddSeriesVariable(name, set.windCurves->GetVariableCount(), 3);
    set.windCurves->GetVariable(name)->SetValues(values, 3);
  }
}

// Appends a series whose length is that of `values`. The caller must set the matching ordinate
// count in the set to the same number.
void AddCurve(CDataSet& curves, const std::string& name, const std::vector<double>& values) {
  curves.AddSeriesVariable(name, curves.GetVariableCount(), static_cast<int>(values.size()));
  curves.GetVariable(name)->SetValues(values.data(), static_cast<int>(values.size()));
}

// Water-quality, chemical and cohesive values and curves that every writer can write.
void FillOtherModels(CModelParameterSet& set) {
  set.wqSimulationCycle = 2;
  set.wqEutrophicationOption = 4;
  set.wqFlowFrameCount = 12;
  set.wqUsedConstituentCount = 2;
  set.wqStartDay = 120;
  set.wqCurves->GetVariable("WQINICON")->SetValue(1, 4.5);
  // These counts describe the curves added below: two ordinates for growth and temperature, one
  // for climate and suspended sediment, and two profiles of two ordinates, named WQPROFILE_0 and
  // WQPROFILE_1.
  set.wqGrowthOrdinates = 2;
  set.wqTemperatureOrdinates = 2;
  set.wqClimateOrdinates = 1;
  set.wqSuspendedSedimentOrdinates = 1;
  set.wqProfileCount = 2;
  set.wqProfileOrdinates = 2;
  CDataSet& wq = *set.wqCurves;
  for (const char* name : {"WQPHYTOTIME", "WQTEMPTIME", "WQPROFILETIME"})
    AddCurve(wq, name, {0, 60});
  AddCurve(wq, "WQPHYTO", {1.5, 2});
  AddCurve(wq, "WQTEMP", {12, 14});
  AddCurve(wq, "WQPROFILE_0", {0.5, 0.25});
  AddCurve(wq, "WQPROFILE_1", {3, 4});
  for (const char* name : {"WQCLITIME", "WQSSTIME"}) AddCurve(wq, name, {0});
  AddCurve(wq, "WQCLI", {300});
  AddCurve(wq, "WQSS", {25});
  set.wqSaturatedLight = 250;
  set.wqClimateSpare = 3;
  set.phytoDeathTempCoeff = 1.02;
  set.wqDispersionMethod = 1;

  set.chemFlowField = 2;
  set.chemHenryConstant = 0.003;
  set.chemBedLayerCount = 3;

  set.cohesiveSizeClassCount = 1;
  set.cohesiveBedLayerCount = 2;
  set.cohesiveSampleCount = 1;
  set.consolidationTime = 24;
  set.flocErosionN = 2.5;
  CDataSet& cohesive = *set.cohesiveCurves;
  AddCurve(cohesive, "CS_SGP", {0.00002});
  AddCurve(cohesive, "NSUR", {1});
  AddCurve(cohesive, "CRITIC_DEP", {0.15});
  AddCurve(cohesive, "SUS_CON", {40});
  // The number beside each name is its component count, 1 or 2, in line with the one size class
  // and two bed layers set above. Each component holds a single value for the single sample.
  const std::pair<const char*, int> fields[] = {{"SUS_FRACTION", 1},   {"DRY_DENSITY", 2},
                                                {"SHEAR_STRENGTH", 2}, {"LAY_AGE", 2},
                                                {"LAY_THICKNESS", 2},  {"BED_FRACTION", 2}};
  // Runs on across the fields, so the eleven components receive 1 to 11. No two are equal, and
  // components read back in the wrong order would change the bytes.
  double value = 1;
  for (auto [name, components] : fields) {
    cohesive.AddSeriesField(name, cohesive.GetFieldCount(), components, 1);
    for (int c = 0; c < components; ++c)
      cohesive.GetField(name)->GetComponent(c)->SetValue(0, value++);
  }
}

TEST_F(ModelParameterSet, OtherModelsRoundTrip) {
  FillDistinct(set, 4);
  FillOtherModels(set);
  ASSERT_EQ(set.WriteAll(1), 1);
  // With the other models included, WriteAll adds 17 files to those of a fresh set.
  EXPECT_EQ(CaseFiles().size(), kFreshFiles.size() + 17);
  ExpectRoundTrip(folder, 1);
  EXPECT_EQ(settings.wqConstituentCount, 3);
  EXPECT_EQ(settings.chemBedLayerCount, 3);
  EXPECT_EQ(settings.cohesiveBedLayerCount, 2);
}

// The transport option decides which optional blocks the sediment files carry, so each layout
// needs its own round trip. Every mode gets its own source folder, which keeps files of the
// previous mode out of the comparison.
TEST_F(ModelParameterSet, EveryFileReadsBackToTheSameSetInEachTransportMode) {
  struct Mode {
    int transportOption;
    const char* what;
  };
  const Mode modes[] = {{6, "cohesive settings"},
                        {3, "both adaptation values in .ns_pmt"},
                        {5, "only the adaptation factor in .ns_pmt"}};
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.what);
    CTempFolder source;
    CModelParameterSet written;
    written.caseName = "run";
    written.caseFolder = source.Path().string();
    FillDistinct(written, mode.transportOption);
    ASSERT_EQ(written.WriteAll(0), 1);
    const std::unique_ptr<CModelParameterSet> back = ExpectRoundTrip(source, 0);
    // Equal bytes alone would not reveal a value that the files leave out, so some values are also
    // checked in the set that was read back.
    EXPECT_EQ(back->sedimentTransportOption, mode.transportOption);
    EXPECT_EQ(back->sampleCount, 3);
    EXPECT_EQ(back->bedSamples[0].GetValues(), (std::vector<double>{0.25, 0.75, 0.35}));
    EXPECT_EQ(back->bedSamples[2].GetValues(), (std::vector<double>{1, 1, 0.4}));
    // The sample without values was written with both fractions as 1, which add up to 2 and not 1.
    EXPECT_FALSE(back->bedSamples[2].IsFractionSumOne());
    EXPECT_EQ(back->windCurves->GetVariable("WIND_U")->GetValues(), (CVariable::Values{1, 2.5, 3}));
    EXPECT_EQ(back->extraSedimentValue, 0.125);
    EXPECT_EQ(settings.criticalDepth, 0.02);
    EXPECT_EQ(settings.bedSampleCount, 3);
    EXPECT_EQ(settings.sizeClassCount, 2);
  }
}

}  // namespace

namespace {

TEST_F(ModelParameterSet, EmptyOrForeignFilesChangeNothing) {
  // None of these contents starts with a number, so a reader finds nothing to take and must leave
  // the defaults standing.
  for (const char* bytes : {"", "\r\n", "x", "Gravity 9.8\n"}) {
    SCOPED_TRACE(bytes);
    for (const auto& [extension, content] : kFreshFiles) Write(extension, bytes);
    for (const char* extension : {".wq_opt", ".wq_pmt", ".wq_ini", ".ch_bed", ".cs_sample"})
      Write(extension, bytes);
    CModelParameterSet read;
    Point(read);
    read.ReadAll();
    // Writing into another folder shows what the set holds after the read: the files must equal
    // those of a fresh set, not the foreign bytes.
    CTempFolder other;
    read.caseFolder = other.Path().string();
    ASSERT_EQ(read.WriteAll(0), 1);
    for (const auto& [extension, content] : kFreshFiles)
      EXPECT_EQ(CTempFolder::Read(other.File("run" + extension)), content) << extension;
  }
}

// There are no expected values here; the test passes when reading and writing again run through
// without a crash. Each cut file lies alone in its folder, so no intact file can make up for what
// it lost.
TEST_F(ModelParameterSet, FilesCutAnywhereReadWithoutHarm) {
  FillDistinct(set, 6);
  FillOtherModels(set);
  ASSERT_EQ(set.WriteAll(1), 1);
  for (const auto& [extension, bytes] : CaseFiles()) {
    // The step keeps this to at most eight cuts per file: 80 bytes give a step of 11 and cuts at
    // 0, 11 and so on up to 77. The uncut file is not among them.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 8) {
      SCOPED_TRACE(extension + " cut at " + std::to_string(cut));
      CTempFolder single;
      // The stream is a temporary that is closed at the end of this statement, so the bytes are on
      // disk before ReadAll opens the file.
      std::ofstream(single.File("run" + extension), std::ios::binary) << bytes.substr(0, cut);
      CModelParameterSet read;
      read.caseName = "run";
      read.caseFolder = single.Path().string();
      read.ReadAll();
      // A cut flow file may bring the wind-driven option without its wind: that is refused.
      if (read.IsWindCompatibleWithTurbulence()) read.WriteAll(1);
    }
  }
}

}  // namespace
