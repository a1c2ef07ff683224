// The solver's boundary input files, written from the inlet and outlet strings and the series
// files they name: .bnd (ranges), .hyd (inflows), .rat (outlet conditions), .bdl (bedload at the
// inlets), .ssl (suspended load at the inlets) and .sd_tdl (suspended load at the outlets).
// Every series file is read and checked before anything is written, and the six files take
// the place of the old ones together, so that the solver never finds a mixed or half set.

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formats/InletOutletSeriesFiles.h"
#include "formats/NodeStringFile.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "platform/Platform.h"
#include "project/Project.h"

namespace {

// Collects the inlets and outlets of the main boundary group, loads the series they need into
// memory, and turns them into six text files for the solver. WriteSolverBoundaryFiles drives the
// order: open all outputs, read and check all inputs, find the longest series, write, then commit.
// The longest row counts must be known before the first line is written, because they stand at the
// head of the files. BoundaryString carries a string's number and series from the reading to the
// writing functions, and CSolverFiles holds the six open outputs, indexed by the enumerators
// below.
enum OutputFile { kBnd, kHyd, kRat, kBdl, kSsl, kSdTdl, kOutputCount };
// Indexed by OutputFile, so the two lists must keep the same order; kOutputCount comes last and
// gives the length.
const std::array<const char*, kOutputCount> kExtensions = {".bnd", ".hyd", ".rat",
                                                           ".bdl", ".ssl", ".sd_tdl"};

bool IsOneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Taken with the next line, sediment types 1 and 4 need a bedload series, 2, 5 and 6 a suspended
// one, and 3 needs both.
bool UsesBedload(int sedimentType) { return IsOneOf(sedimentType, {1, 3, 4}); }
bool UsesSuspendedLoad(int sedimentType) { return IsOneOf(sedimentType, {2, 3, 5, 6}); }
// Narrower than UsesSuspendedLoad: type 3 is left out, so an outlet of that type gets no block in
// .sd_tdl.
bool IsOutletSuspendedLoad(int sedimentType) { return IsOneOf(sedimentType, {2, 5, 6}); }

// One inlet or outlet with the series read from its files.
struct BoundaryString {
  // Borrowed from the node string group, which must stay unchanged until the files are written.
  const CNodeStringSegment* segment = nullptr;
  int number = 0;  // inlets and outlets are numbered apart, from 1
  FlowSeries flow;
  SedimentSeries bedload;
  SedimentSeries suspendedLoad;

  // Kinds other than 1 and 2 are filtered out before a BoundaryString is made, so whatever is not
  // an inlet here is an outlet.
  bool IsInlet() const { return segment->kind == 1; }
  int FlowType() const { return segment->flowBCType; }
  int SedimentType() const { return segment->sedimentBCType; }
  // Type 4 needs a series file at an outlet only. The other flow types get by with the values
  // stored in the segment itself.
  bool HasFlowSeries() const {
    return IsInlet() ? FlowType() == 3 : FlowType() == 3 || FlowType() == 4;
  }
};

// Called for failed reads only: a result other than Missing is reported as a file that is too
// short.
void ReportSeriesFault(const CNodeStringSegment& s, const std::string& path,
                       SeriesFileResult fault) {
  const char* what = fault == SeriesFileResult::Missing
                         ? "\n, which could not be found.\n"
                         : "\n, which holds fewer values than its head announces.\n";
  ShowError(DescribeBoundaryConditionFile(s.I1, s.J1, s.I2, s.J2) + path + what +
                "\nThe boundary files of the solver were not written.",
            "QOVA_GUI-Boundary Condition Error");
}

// Pairs the test with its message, so that a caller can stop at the first fault and the user sees
// one message, not a series of them.
bool Check(const BoundaryString& b, const std::string& path, SeriesFileResult result) {
  if (result == SeriesFileResult::Read) return true;
  ReportSeriesFault(*b.segment, path, result);
  return false;
}

// Reads every series file the string needs; false after a message.
bool ReadSeries(BoundaryString& b) {
  const CNodeStringSegment& s = *b.segment;
  if (b.HasFlowSeries()) {
    const bool ok = b.IsInlet()
                        ? Check(b, s.hydrographFile, ReadHydrographSeries(s.hydrographFile, b.flow))
                        : Check(b, s.outletSeriesFile,
                                ReadTwoColumnSeries(s.outletSeriesFile, b.flow));
    if (!ok) return false;
  }
  // The series is read only when the type asks for it, because the && skips the read otherwise; a
  // file name left over from another type does no harm.
  if (UsesBedload(b.SedimentType()) &&
      !Check(b, s.bedloadFile, ReadSedimentSeries(s.bedloadFile, b.bedload)))
    return false;
  return !UsesSuspendedLoad(b.SedimentType()) ||
         Check(b, s.suspendedLoadFile, ReadSedimentSeries(s.suspendedLoadFile, b.suspendedLoad));
}

// The maxima start at 1, so a file head announces at least one row even when no string has a
// series.
struct RowMaxima {
  int inlet = 1, outlet = 1, bedload = 1, suspended = 1;
};

// The rows counted here must match what the write functions put out. With inlets of type 3 holding
// 24 and 10 rows and one of type 2 with a single row, the inlet maximum is 24.
RowMaxima FindMaxima(const std::vector<BoundaryString>& strings) {
  RowMaxima m;
  for (const BoundaryString& b : strings) {
    int rows = 0;
    // Types 1 and 2 swap roles between inlets and outlets: an inlet of type 1 counts 0 rows and
    // type 2 one, while an outlet of type 1 counts one and type 2 none.
    if (b.IsInlet() && IsOneOf(b.FlowType(), {1, 2, 3}))
      rows = b.FlowType() == 1 ? 0 : b.FlowType() == 2 ? 1 : b.flow.rows;
    if (!b.IsInlet() && IsOneOf(b.FlowType(), {1, 2, 3, 4}))
      rows = b.FlowType() == 1 ? 1 : b.FlowType() == 2 ? 0 : b.flow.rows;
    // The reference picks which of the two maxima this string may raise.
    int& flowRows = b.IsInlet() ? m.inlet : m.outlet;
    flowRows = std::max(flowRows, rows);
    if (UsesBedload(b.SedimentType())) m.bedload = std::max(m.bedload, b.bedload.rows);
    if (UsesSuspendedLoad(b.SedimentType()))
      m.suspended = std::max(m.suspended, b.suspendedLoad.rows);
  }
  return m;
}

// The model counts nodes from 0 and the solver's files from 1, hence the + 1 on each index.
void WriteRange(CTextWriter& out, const CNodeStringSegment& s) {
  out.Int(s.I1 + 1).Tab().Int(s.J1 + 1).Tab().Int(s.I2 + 1).Tab().Int(s.J2 + 1).EndLine();
}

void WriteFlowRows(CTextWriter& out, const FlowSeries& series) {
  for (int row = 0; row < series.rows; ++row) {
    for (int column = 0; column < series.columns; ++column) {
      if (column > 0) out.Tab();
      out.Fixed8(series.At(row, column));
    }
    out.EndLine();
  }
}

void WriteInletFlow(CTextWriter& out, const BoundaryString& b) {
  const CNodeStringSegment& s = *b.segment;
  out.Text("INLET").EndLine().Int(b.number).EndLine();
  // Type 1 writes a count of 0 and then the same value once per node, where type 2 writes one row
  // for the whole string.
  if (b.FlowType() == 1) {
    out.Text("0").Tab().Fixed8(s.flowAngle).EndLine();
    // The string runs along one grid line, so the index that differs gives the node count: I1 = I2
    // = 0 with J from 4 to 10 gives 7 nodes and 7 lines.
    const int nodes = s.I1 == s.I2 ? s.J2 - s.J1 + 1 : s.I2 - s.I1 + 1;
    for (int n = 0; n < nodes; ++n) out.Fixed8(s.bcValue).EndLine();
  } else if (b.FlowType() == 2) {
    out.Text("1").Tab().Fixed8(s.flowAngle).EndLine();
    out.Text("0.0").Tab().Fixed8(s.bcValue).EndLine();
  } else if (b.FlowType() == 3 && (b.flow.columns == 2 || b.flow.columns == 3)) {
    // A negative count tells the solver that the rows carry a third column.
    out.Int(b.flow.columns == 2 ? b.flow.rows : -b.flow.rows).Tab().Fixed8(s.flowAngle).EndLine();
    WriteFlowRows(out, b.flow);
  }
}

void WriteOutletFlow(CTextWriter& out, const BoundaryString& b) {
  const CNodeStringSegment& s = *b.segment;
  // Unlike the inlet block, the number shares its line with the row count and angle that follow,
  // so each case below has to end that line.
  out.Text("OUTLET").EndLine().Int(b.number).Tab();
  switch (b.FlowType()) {
    case 1:
      out.Text("1").Tab().Fixed8(s.flowAngle).EndLine().Fixed8(s.bcValue).EndLine();
      return;
    case 2:
      out.Text("0").Tab().Fixed8(s.flowAngle).EndLine();
      return;
    case 3:
      // Type 3 writes a positive row count and type 4 a negative one, which is how the two differ
      // in the file: 24 rows stand as 24 or as -24. With a tidal flag, a type 4 angle of 90
      // becomes 450.
      out.Int(b.flow.rows).Tab().Fixed8(s.flowAngle).EndLine();
      WriteFlowRows(out, b.flow);
      return;
    case 4:
      // The solver reads an angle beyond 360 degrees as a stage with tidal effects.
      out.Int(-b.flow.rows).Tab().Fixed8(s.flowAngle + (s.tidalFlag != 0 ? 360.0 : 0.0));
      out.EndLine();
      WriteFlowRows(out, b.flow);
      return;
    default:
      // Closes the line begun with the number, so that the next block starts on a line of its own.
      out.EndLine();
  }
}

// Reads the diameters without a bounds check and relies on ReadSizeClasses having refused a set
// with fewer diameters than classes.
void WriteSedimentHead(CTextWriter& out, int classes, int rows,
                       const std::vector<double>& diameters) {
  out.Int(classes).Tab().Int(rows).EndLine();
  for (int c = 0; c < classes; ++c) out.Fixed8(diameters[static_cast<std::size_t>(c)]).EndLine();
}

void WriteSedimentRows(CTextWriter& out, int number, const SedimentSeries& series) {
  out.Int(number).Tab().Int(series.rows).EndLine();
  for (int row = 0; row < series.rows; ++row) {
    // Column 1 goes out before column 0, the reverse of the order in memory. The class values
    // follow on a second line from column 2 on: 3 classes take columns 2, 3 and 4.
    out.Fixed8(series.At(row, 1)).Tab().Fixed8(series.At(row, 0)).EndLine();
    for (int c = 0; c < series.classes; ++c) out.Fixed8(series.At(row, 2 + c)).Tab();
    out.EndLine();
  }
}

// Tidal effects at an outlet that carries suspended load: the last such outlet decides.
int TidalSedimentIndicator(const std::vector<BoundaryString>& strings) {
  // The result is the flag's own value, not just 0 or 1; it stays 0 when no outlet qualifies.
  int indicator = 0;
  for (const BoundaryString& b : strings)
    if (!b.IsInlet() && b.FlowType() == 4 && b.segment->tidalFlag != 0 &&
        IsOutletSuspendedLoad(b.SedimentType()))
      indicator = b.segment->tidalFlag;
  return indicator;
}

struct SizeClasses {
  int count = 0;
  std::vector<double> diameters;
};

// From the case's .sgp, or from the parameter set when there is none; false after a message.
bool ReadSizeClasses(const std::string& path, const CModelParameterSet& parameters,
                     SizeClasses& classes) {
  SeriesFileResult result = ReadSizeClassDiameters(path, classes.count, classes.diameters);
  // Only a missing file falls back on the parameter set. A file that is present but short is an
  // error, even if the parameters could fill in.
  if (result == SeriesFileResult::Missing) {
    classes.count = parameters.numberOfSizeClasses;
    classes.diameters = parameters.sizeClassDiameters;
    // Surplus diameters are accepted: 3 classes with 5 diameters pass, 6 classes with 5 do not.
    const bool complete = classes.count <= static_cast<int>(classes.diameters.size());
    result = complete ? SeriesFileResult::Read : SeriesFileResult::Short;
  }
  if (result == SeriesFileResult::Read) return true;
  ShowError("The size-class file\n" + path +
                "\nholds fewer diameters than its size classes.\n"
                "\nThe boundary files of the solver were not written.",
            "QOVA_GUI-File Error");
  return false;
}

// Open must have returned true before the index operator or CommitAll is used, since the pointers
// are null until then. Both loops stop at the first file that fails and name it by its extension.
class CSolverFiles {
 public:
  // False after the message of the first file that cannot be opened.
  bool Open(const std::string& base) {
    for (int f = 0; f < kOutputCount; ++f) {
      m_files[f] = std::make_unique<CReplacementFile>(base + kExtensions[f]);
      if (!m_files[f]->IsOpen()) return Refuse(f);
    }
    return true;
  }
  CTextWriter& operator[](int f) { return m_files[f]->Writer(); }
  bool CommitAll() {
    for (int f = 0; f < kOutputCount; ++f)
      if (!m_files[f]->Commit()) return Refuse(f);
    return true;
  }

 private:
  // Returns false so that a caller can show the message and fail in one statement.
  static bool Refuse(int f) {
    ShowError(std::string("The \"") + kExtensions[f] +
                  "\" file may be write protected or used by other application.",
              "QOVA_GUI-File Save Error");
    return false;
  }
  std::array<std::unique_ptr<CReplacementFile>, kOutputCount> m_files;
};

void WriteRanges(CTextWriter& out, const std::vector<BoundaryString>& strings, int inletCount,
                 int outletCount) {
  out.Int(inletCount).Tab().Int(outletCount).EndLine();
  // Two passes put the inlets before the outlets whatever their order in the group, so a range's
  // place within its kind agrees with its number.
  for (bool inlet : {true, false})
    for (const BoundaryString& b : strings)
      if (b.IsInlet() == inlet)
        WriteRange(out.Text(inlet ? "INLET" : "OUTLET").EndLine(), *b.segment);
  out.Text("0").EndLine();
}

// .bdl, .ssl and .sd_tdl; returns the class count of the last series written (that of the
// size classes when there is none).
int WriteSedimentFiles(CSolverFiles& out, const std::vector<BoundaryString>& strings,
                       const SizeClasses& classes, const RowMaxima& maxima) {
  // The indicator has to be the first line of .sd_tdl, ahead of the head written below.
  out[kSdTdl].Int(TidalSedimentIndicator(strings)).EndLine();
  WriteSedimentHead(out[kBdl], classes.count, maxima.bedload, classes.diameters);
  WriteSedimentHead(out[kSsl], classes.count, maxima.suspended, classes.diameters);
  WriteSedimentHead(out[kSdTdl], classes.count, maxima.suspended, classes.diameters);
  int lastClassCount = classes.count;
  // Sends a block to its file and notes its class count; the reference capture lets the last block
  // written decide the result.
  const auto write = [&](int file, int number, const SedimentSeries& series) {
    WriteSedimentRows(out[file], number, series);
    lastClassCount = series.classes;
  };
  for (const BoundaryString& b : strings) {
    const int type = b.SedimentType();
    if (b.IsInlet() && UsesBedload(type)) write(kBdl, b.number, b.bedload);
    if (b.IsInlet() && UsesSuspendedLoad(type)) write(kSsl, b.number, b.suspendedLoad);
    if (!b.IsInlet() && IsOutletSuspendedLoad(type)) write(kSdTdl, b.number, b.suspendedLoad);
  }
  return lastClassCount;
}

std::string ProjectName() {
  std::string name;
  if (g_pGlobalSettings) SplitPath(g_pGlobalSettings->projectBasePath, name, 1);
  return name;
}

}  // namespace

int CProject::WriteSolverBoundaryFiles(const std::string& path) {
  // Only the folder of the given path counts; the file names come from the project name.
  std::string folder = std::filesystem::path(ToNativePath(path)).parent_path().string();
  // A bare file name has no parent folder. Without the dot, the base would begin with a slash and
  // point at the root.
  if (folder.empty()) folder = ".";
  const std::string base = folder + "/" + ProjectName();
  CNodeStringGroup* group = GetMainBoundaryGroup();
  if (group) m_picking.m_pCurrentNodeString = group->GetHead();

  CSolverFiles out;
  // Opening comes first, so a locked output is reported before any series is read.
  if (!out.Open(base)) return 0;

  std::vector<BoundaryString> strings;
  int inletCount = 0, outletCount = 0;
  // Without a group the files are still written, with counts of 0 and their heads.
  if (group) {
    for (const auto& segment : *group) {
      if (segment->kind != 1 && segment->kind != 2) continue;
      BoundaryString b;
      b.segment = segment.get();
      // Kinds 1, 2, 1 in the group are numbered 1, 1, 2.
      b.number = b.IsInlet() ? ++inletCount : ++outletCount;
      if (!ReadSeries(b)) return 0;
      strings.push_back(std::move(b));
    }
  }
  SizeClasses classes;
  if (!ReadSizeClasses(base + ".sgp", ModelParameters(), classes)) return 0;
  const RowMaxima maxima = FindMaxima(strings);

  WriteRanges(out[kBnd], strings, inletCount, outletCount);
  out[kHyd].Int(maxima.inlet).EndLine();
  out[kRat].Int(maxima.outlet).EndLine();
  for (const BoundaryString& b : strings)
    b.IsInlet() ? WriteInletFlow(out[kHyd], b) : WriteOutletFlow(out[kRat], b);
  const int lastClassCount = WriteSedimentFiles(out, strings, classes, maxima);
  if (!out.CommitAll()) return 0;
  // Set only after the commit, so a failed run leaves the old class count in place.
  m_boundary.m_nBoundarySizeClasses = lastClassCount;
  return 1;
}
