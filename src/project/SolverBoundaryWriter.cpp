/*
 * Turns the inlet and outlet strings of the case's node string group 0, the series files they name
 * and the size classes into the solver's boundary files. Everything is gathered in one content
 * record: each string's settings are copied, its series are read as those settings ask, and the
 * diameters are added. A read that fails ends the call before the single write, so reading must
 * stay ahead of writing.
 */
#include "project/SolverBoundaryWriter.h"

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "formats/InletOutletSeriesFiles.h"
#include "formats/ModelParameterSet.h"
#include "formats/NodeStringFile.h"
#include "formats/SizeClassFile.h"
#include "formats/SolverBoundaryFiles.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "platform/Platform.h"
#include "project/BoundaryState.h"
#include "project/NodeStringPicking.h"
#include "project/ProjectFileSupport.h"

namespace {

// Leaves the series empty; ReadSeries asks the filled-in string which of them it needs, so this
// comes first.
SolverBoundaryString StringOf(const CNodeStringSegment& s, int number) {
  SolverBoundaryString b;
  b.inlet = s.kind == 1;
  b.number = number;
  b.I1 = s.I1, b.J1 = s.J1, b.I2 = s.I2, b.J2 = s.J2;
  b.flowBCType = s.flowBCType;
  b.sedimentBCType = s.sedimentBCType;
  b.bcValue = s.bcValue;
  b.flowAngle = s.flowAngle;
  b.tidalFlag = s.tidalFlag;
  return b;
}

// Takes what the reader read; false after the message naming the string and the file.
template <typename Series>
bool Take(const CNodeStringSegment& s, const std::string& path, FileRead<Series> read,
          Series& series) {
  if (read.Ok()) {
    series = std::move(read.record);
    return true;
  }
  ShowError(DescribeBoundaryConditionFile(s.I1, s.J1, s.I2, s.J2) + path + "\n" +
                read.outcome.message + "\n" +
                "\nThe boundary files of the solver were not written.",
            read.outcome.caption);
  return false;
}

// Reads every series file the string needs; false after a message.
bool ReadSeries(const CNodeStringSegment& s, SolverBoundaryString& b) {
  if (b.HasFlowSeries()) {
    // Both readers have to give the same record type, since either one fills b.flow.
    const bool ok =
        b.inlet ? Take(s, s.hydrographFile, ReadHydrographSeries(s.hydrographFile), b.flow)
                : Take(s, s.outletSeriesFile, ReadTwoColumnSeries(s.outletSeriesFile), b.flow);
    if (!ok) return false;
  }
  if (b.UsesBedload() && !Take(s, s.bedloadFile, ReadSedimentSeries(s.bedloadFile), b.bedload))
    return false;
  return !b.UsesSuspendedLoad() ||
         Take(s, s.suspendedLoadFile, ReadSedimentSeries(s.suspendedLoadFile), b.suspendedLoad);
}

struct SizeClasses {
  int count = 0;
  std::vector<double> diameters;
};

// From the case's .sgp, or from the parameter set when there is none; false after a message.
bool ReadSizeClasses(const std::string& path, const CModelParameterSet& parameters,
                     SizeClasses& classes) {
  // The boundary files take as many classes as the file gives.
  FileRead<SizeClassFileContent> file =
      ReadSizeClassFile(ToNativePath(path), {std::numeric_limits<int>::max()});
  bool complete = false;
  // On any outcome but Ok the parameter set takes over, and no message is shown about the file.
  if (file.Ok()) {
    complete = file.record.HasEveryDiameter();
    classes.count = file.record.classCount;
    classes.diameters = std::move(file.record.diameters);
  } else {
    classes.count = parameters.numberOfSizeClasses;
    classes.diameters = parameters.sizeClassDiameters;
    // Spare diameters are accepted, missing ones are not: 3 classes with 5 diameters pass, 3 with
    // 2 fail.
    complete = classes.count <= static_cast<int>(classes.diameters.size());
  }
  if (complete) return true;
  ShowError("The size-class file\n" + path +
                "\nholds fewer diameters than its size classes.\n"
                "\nThe boundary files of the solver were not written.",
            "QOVA_GUI-File Error");
  return false;
}

}  // namespace

int CSolverBoundaryWriter::WriteSolverBoundaryFiles(const std::string& path) {
  std::string folder = std::filesystem::path(ToNativePath(path)).parent_path().string();
  if (folder.empty()) folder.assign(1, '.');  // not = ".": gcc 12 warns falsely there
  const std::string base = folder + "/" + m_projectName;
  CCaseData* caseData = MainCaseData(m_store);
  CNodeStringGroup* group = caseData ? caseData->PeekNodeStringGroupById(0) : nullptr;
  // The current string moves to the head of the group even when a later step fails.
  if (group) m_picking.m_pCurrentNodeString = group->GetHead();

  CSolverBoundaryFiles files;
  if (!ReportFileOutcome(files.Open(base))) return 0;

  SolverBoundaryFilesContent content;
  int inletCount = 0, outletCount = 0;
  if (group) {
    for (const auto& segment : *group) {
      if (segment->kind != 1 && segment->kind != 2) continue;
      // Inlets and outlets are numbered separately, and skipped kinds use up no number: inlet,
      // outlet, inlet become 1, 1, 2.
      SolverBoundaryString b =
          StringOf(*segment, segment->kind == 1 ? ++inletCount : ++outletCount);
      if (!ReadSeries(*segment, b)) return 0;
      content.strings.push_back(std::move(b));
    }
  }
  SizeClasses classes;
  if (!ReadSizeClasses(base + ".sgp", m_parameters, classes)) return 0;
  // Without a group the content has no strings, but it still carries the size classes and is
  // written.
  content.sizeClasses = classes.count;
  content.diameters = std::move(classes.diameters);

  if (!ReportFileOutcome(files.Write(content))) return 0;
  // Set only after a successful write, so a failed call leaves the earlier count.
  m_boundary.m_nBoundarySizeClasses = LastSedimentSeriesClasses(content);
  return 1;
}
