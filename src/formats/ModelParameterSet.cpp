#include "formats/ModelParameterSet.h"

#include "io/Paths.h"
#include "platform/Platform.h"

namespace {
constexpr double kNewDiameter = 0.000001;
}  // namespace

CModelParameterSet::CModelParameterSet()
    : windCurves(std::make_unique<CDataSet>()),
      cohesiveCurves(std::make_unique<CDataSet>()),
      wqCurves(std::make_unique<CDataSet>()) {
  // The initial concentrations of the eight water-quality constituents.
  wqCurves->AddSeriesVariable("WQINICON", 0, kConstituentCount);
}

std::string CModelParameterSet::FilePath(const std::string& extension) const {
  return ToNativePath(caseFolder + "/" + caseName + extension);
}

void CModelParameterSet::ReadAll() {
  ReadBedRoughnessParameters();
  ReadNumericalParameters();
  ReadSedimentTransportOptions();
  ReadPhysicalParameters();
  ReadSedimentGeneralParameters();
  ReadOutputOptions();
  ReadSizeClassFile();
  ReadWindParameters();
  ReadBankErosionParameters();
  Read3DParameters();
  ReadFlowParameters();
  ReadSedimentParameters();
  ReadWaterQualityFiles();
  ReadChemicalFiles();
  ReadCohesiveFiles();
}

int CModelParameterSet::WriteAll(int includeOtherModels) {
  int written = 1;
  written &= WriteBedRoughnessParameters();
  written &= WriteNumericalParameters();
  written &= WriteSedimentTransportOptions();
  written &= WritePhysicalParameters();
  written &= WriteSedimentGeneralParameters();
  written &= WriteOutputOptions();
  const int sizeClasses = WriteSizeClassFile();
  if (numberOfSizeClasses <= kSizeClassFileLimit) written &= sizeClasses;
  // A wind refusal has been told to the user already and leaves .wind as it was on purpose.
  const bool windCompatible = IsWindCompatibleWithTurbulence();
  const int wind = WriteWindParameters();
  if (windCompatible) written &= wind;
  written &= WriteFlowParameters();
  written &= WriteSedimentParameters();
  written &= Write3DParameters();
  if (includeOtherModels != 1) return written;
  // Each group writes all its files even when one of them fails.
  const bool waterQuality = WriteWaterQualityFiles();
  const bool chemical = WriteChemicalFiles();
  const bool cohesive = WriteCohesiveFiles();
  return written && waterQuality && chemical && cohesive ? 1 : 0;
}

void CModelParameterSet::SetSizeClassCount(int n) {
  if (n > 0) sizeClassDiameters.assign(static_cast<std::size_t>(n), kNewDiameter);
  numberOfSizeClasses = n;
}

void CModelParameterSet::SetSizeClassDiameter(int index, double diameter) {
  if (index < 0 || static_cast<std::size_t>(index) >= sizeClassDiameters.size()) return;
  sizeClassDiameters[index] = diameter;
}

void ReportRefusedParameterFile(const std::string& path, const std::string& reason) {
  ShowError("The parameter file " + path + " cannot be read:\n" + reason +
                "\n\nThe parameters in this file won't be loaded!",
            "QOVA_GUI-File Error");
}
