/*
 * Writes and reads the chemical parameter groups as bare values, and imports constants from a
 * properties table. A value is known only by its position, so each writer and its reader must name
 * the fields in the same order. Writers return what Close reports; readers return Done once the
 * file has opened, however many values it gave. The table import stands apart: it has no writer
 * and scales what it reads.
 */
#include "formats/ChemicalParameterFiles.h"

#include <string>
#include <vector>

#include "io/TextFields.h"

namespace {
// The properties table gives its rates per day; the model takes them per second.
constexpr double kPerDayToPerSecond = 1.1574074074074073e-05;
constexpr double kPartitionFactor = 0.15;
constexpr std::size_t kPropertiesLineLimit = 500;
}  // namespace

FileOutcome WriteChemicalOptionFile(const std::string& path, const SChemicalParameters& chemical) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The order of this list is the file's layout; ReadChemicalOptionFile has to change along with
  // it.
  for (int value : {chemical.chemFateProcess, chemical.chemFlowField, chemical.chemHistoryInterval})
    file.Line(value);
  return file.Close();
}

FileOutcome ReadChemicalOptionFile(const std::string& path, SChemicalParameters& chemical) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The outcome does not tell whether all three values were found, so a caller cannot take Done as
  // proof of a complete file.
  file.Read(chemical.chemFateProcess, chemical.chemFlowField, chemical.chemHistoryInterval);
  return FileOutcome::Done();
}

FileOutcome WriteChemicalDispersionFile(const std::string& path,
                                        const SChemicalParameters& chemical) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The method is written ahead of the loop because the loop carries its values as double; it must
  // stay first, as the reader expects it there.
  file.Line(chemical.chemDispersionMethod);
  for (double value :
       {chemical.chemDispersionRatio, chemical.chemSchmidtNumber, chemical.chemMinDispersion})
    file.Line(value);
  return file.Close();
}

FileOutcome ReadChemicalDispersionFile(const std::string& path, SChemicalParameters& chemical) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // One call takes the method and the three numbers in the order they were written.
  file.Read(chemical.chemDispersionMethod, chemical.chemDispersionRatio, chemical.chemSchmidtNumber,
            chemical.chemMinDispersion);
  return FileOutcome::Done();
}

FileOutcome WriteChemicalParameterFile(const std::string& path,
                                       const SChemicalParameters& chemical) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // Ten values, one to a line, with nothing in the file to name them. Inserting or moving one
  // shifts the meaning of those after it, both in files already saved and in
  // ReadChemicalParameterFile.
  for (double value :
       {chemical.chemDecayRateWater, chemical.chemDecayRateSediment, chemical.chemSedimentationRate,
        chemical.chemPartitionCoefficient, chemical.chemBedPorosity,
        chemical.chemVerticalDispersion, chemical.chemGasTransferRate, chemical.chemMolecularWeight,
        chemical.chemHenryConstant, chemical.chemSuspendedSediment})
    file.Line(value);
  return file.Close();
}

FileOutcome ReadChemicalParameterFile(const std::string& path, SChemicalParameters& chemical) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // Same ten fields in the same order as the writer's list.
  file.Read(chemical.chemDecayRateWater, chemical.chemDecayRateSediment,
            chemical.chemSedimentationRate, chemical.chemPartitionCoefficient,
            chemical.chemBedPorosity, chemical.chemVerticalDispersion, chemical.chemGasTransferRate,
            chemical.chemMolecularWeight, chemical.chemHenryConstant,
            chemical.chemSuspendedSediment);
  return FileOutcome::Done();
}

FileOutcome WriteChemicalInitialConditionFile(const std::string& path,
                                              const SChemicalParameters& chemical) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The type comes before the concentration, and the reader takes them in that order.
  file.Line(chemical.chemWaterInitialType);
  file.Line(chemical.chemWaterConcentration);
  return file.Close();
}

FileOutcome ReadChemicalInitialConditionFile(const std::string& path,
                                             SChemicalParameters& chemical) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Read(chemical.chemWaterInitialType, chemical.chemWaterConcentration);
  return FileOutcome::Done();
}

FileOutcome WriteChemicalBedFile(const std::string& path, const SChemicalParameters& chemical) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The type and the layer count share the first line; thickness and concentration follow on lines
  // of their own. The reader takes all four in this order with one call.
  file.Line(chemical.chemBedInitialType, chemical.chemBedLayerCount);
  file.Line(chemical.chemBedLayerThickness);
  file.Line(chemical.chemBedConcentration);
  return file.Close();
}

MirroredRead<int> ReadChemicalBedFile(const std::string& path, SChemicalParameters& chemical) {
  CParameterReader file(path);
  // Without a file the group is untouched, and the mirrored value is left at its default.
  if (!file.IsOpen()) return {FileOutcome::Missing(), {}};
  file.Read(chemical.chemBedInitialType, chemical.chemBedLayerCount, chemical.chemBedLayerThickness,
            chemical.chemBedConcentration);
  // The count is taken from the group after reading, not from the file directly. If the group held
  // 10 layers and the file ends before its count, 10 is handed back.
  return {FileOutcome::Done(), chemical.chemBedLayerCount};
}

FileOutcome ReadChemicalPropertyTable(const std::string& path, SChemicalParameters& chemical) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  std::string header, properties;
  // The first line is read only to get past it. If either line cannot be read, no field changes
  // and the outcome is still Done.
  if (!file.ReadLine(header, kPropertiesLineLimit) ||
      !file.ReadLine(properties, kPropertiesLineLimit))
    return FileOutcome::Done();
  // The tokens are views, so the string they were split from must stay unchanged while they are
  // used.
  const std::vector<std::string_view> tokens = SplitFields(properties);
  double* const targets[] = {&chemical.chemDecayRateWater, &chemical.chemDecayRateSediment,
                             &chemical.chemPartitionCoefficient, &chemical.chemMolecularWeight,
                             &chemical.chemHenryConstant};
  // Runs parallel to targets: token t goes to targets[t - 1] times factors[t - 1], so both arrays
  // need the same length and order. A decay rate of 0.5 per day is stored as about 5.787e-06 per
  // second, and a partition value of 2 as 0.3. Tokens beyond the fifth value are ignored.
  const double factors[] = {kPerDayToPerSecond, kPerDayToPerSecond, kPartitionFactor, 1.0, 1.0};
  // Token 0 names the chemical.
  for (std::size_t t = 1; t < tokens.size() && t <= std::size(targets); ++t)
    *targets[t - 1] = ParseDouble(tokens[t]) * factors[t - 1];
  return FileOutcome::Done();
}
