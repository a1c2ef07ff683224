// The chemical parameter files and the import of chemical properties.

#include <gtest/gtest.h>

#include <string>

#include "ParameterSetFixture.h"

namespace {

// The empty class gives these tests a suite name of their own; the parameter set, its settings and
// the file helpers come from the shared fixture.
class ChemicalParameterFiles : public ParameterSetTest {};

// Compares whole files, line ends included, so a changed default, number format or order of lines
// shows up here.
TEST_F(ChemicalParameterFiles, FreshChemicalFiles) {
  EXPECT_TRUE(set.WriteChemicalFiles());
  EXPECT_EQ(Read(".ch_opt"), "1\r\n1\r\n0\r\n");
  EXPECT_EQ(Read(".ch_dif"), "1\r\n1\r\n0.1\r\n0\r\n");
  EXPECT_EQ(Read(".ch_pmt"),
            "1e-05\r\n1e-05\r\n1e-07\r\n10\r\n0.4\r\n1e-07\r\n1e-05\r\n100\r\n"
            "1e-05\r\n10\r\n");
  EXPECT_EQ(Read(".ch_ini"), "1\r\n0\r\n");
  EXPECT_EQ(Read(".ch_bed"), "1\t1\r\n0.01\r\n0\r\n");
}

TEST_F(ChemicalParameterFiles, ChemicalFilesReadBack) {
  CModelParameterSet source;
  // Points the second set at the same files as the fixture's set, so that what one writes the
  // other reads. The values assigned below differ from the defaults; otherwise a field that was
  // not read would go unnoticed.
  Point(source);
  source.chemFlowField = 2;
  source.chemHistoryInterval = 30;
  source.chemDispersionMethod = 0;
  source.chemMinDispersion = 0.01;
  source.chemHenryConstant = 0.002;
  source.chemSuspendedSediment = 25;
  source.chemWaterInitialType = 2;
  source.chemWaterConcentration = 1.5;
  source.chemBedInitialType = 2;
  source.chemBedLayerCount = 4;
  source.chemBedLayerThickness = 0.05;
  source.chemBedConcentration = 3;
  ASSERT_TRUE(source.WriteChemicalFiles());
  set.ReadChemicalFiles();
  EXPECT_EQ(set.chemFlowField, 2);
  EXPECT_EQ(set.chemHistoryInterval, 30);
  EXPECT_EQ(set.chemDispersionMethod, 0);
  EXPECT_EQ(set.chemMinDispersion, 0.01);
  EXPECT_EQ(set.chemHenryConstant, 0.002);
  EXPECT_EQ(set.chemSuspendedSediment, 25);
  EXPECT_EQ(set.chemWaterInitialType, 2);
  EXPECT_EQ(set.chemWaterConcentration, 1.5);
  EXPECT_EQ(set.chemBedInitialType, 2);
  EXPECT_EQ(set.chemBedLayerCount, 4);
  EXPECT_EQ(set.chemBedConcentration, 3);
  // The layer count is kept in the shared settings as well, and reading the files has to update
  // both.
  EXPECT_EQ(settings.chemBedLayerCount, 4);

  Write(".ch_bed", "2");  // short: the mirror follows whatever the count then is
  // The file ends before a layer count, so the 6 set here survives the read and replaces the 4
  // left in the settings by the read above.
  set.chemBedLayerCount = 6;
  set.ReadChemicalBedParameters();
  EXPECT_EQ(settings.chemBedLayerCount, 6);
}

TEST_F(ChemicalParameterFiles, ImportChemicalProperties) {
  // The header line is passed over, and the name may be parted from its numbers by a tab or a
  // blank. The first two numbers are divided by 86400, the seconds in a day: 8.64 becomes 0.0001
  // and 86.4 becomes 0.001. The fourth and fifth are taken unchanged.
  const std::string table =
      folder.Write("table.txt", "name a b c d e\nPCB\t8.64 86.4 2 150.5 0.003 9\n");
  set.ImportChemicalProperties(table);
  EXPECT_DOUBLE_EQ(set.chemDecayRateWater, 0.0001);
  EXPECT_DOUBLE_EQ(set.chemDecayRateSediment, 0.001);
  EXPECT_DOUBLE_EQ(set.chemPartitionCoefficient, 0.3);
  EXPECT_EQ(set.chemMolecularWeight, 150.5);
  EXPECT_EQ(set.chemHenryConstant, 0.003);
  // The import also writes the parameter file; no separate write call is made here.
  EXPECT_NE(Read(".ch_pmt").find("150.5"), std::string::npos);

  CModelParameterSet two;
  Point(two);
  // A number is read up to the first character that does not belong to it, so "8.64x" still gives
  // 0.0001. The row has no third number, and the partition coefficient keeps its default of 10.
  two.ImportChemicalProperties(folder.Write("two.txt", "header\nX 86.4 8.64x\n"));
  EXPECT_DOUBLE_EQ(two.chemDecayRateWater, 0.001);
  EXPECT_DOUBLE_EQ(two.chemDecayRateSediment, 0.0001);
  EXPECT_EQ(two.chemPartitionCoefficient, 10.0);

  // With the old file gone, the check below can only find one written by this import, which saves
  // the defaults even though the table is missing.
  std::filesystem::remove(folder.File("run.ch_pmt"));
  CModelParameterSet missing;
  Point(missing);
  missing.ImportChemicalProperties(folder.File("no-such-table.txt"));
  EXPECT_EQ(missing.chemDecayRateWater, 0.00001);
  EXPECT_EQ(Read(".ch_pmt"),
            "1e-05\r\n1e-05\r\n1e-07\r\n10\r\n0.4\r\n1e-07\r\n1e-05\r\n100\r\n"
            "1e-05\r\n10\r\n");
}

TEST_F(ChemicalParameterFiles, ChemicalWritersCarryOnPastAFailure) {
  // A folder that already bears the file's name keeps the file from being opened for writing.
  std::filesystem::create_directory(folder.File("run.ch_dif"));
  EXPECT_FALSE(set.WriteChemicalFiles());
  for (const char* extension : {".ch_opt", ".ch_pmt", ".ch_ini", ".ch_bed"})
    EXPECT_FALSE(Read(extension).empty()) << extension;
}

}  // namespace
