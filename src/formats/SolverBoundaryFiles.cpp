/*
 * Writes the six text files that hand a case's boundary strings to the solver. Open prepares a
 * replacement file for each, Write fills them all and then commits them one after another, and the
 * set is given up afterwards. Row maxima are gathered over all strings first, since they stand in
 * the file heads ahead of the series they describe. Inlets and outlets differ in the meaning of
 * their type numbers and in the files their series go to.
 */
#include "formats/SolverBoundaryFiles.h"

#include <algorithm>
#include <initializer_list>

#include "io/ReplacementFile.h"

namespace {

// These values index both kExtensions and the array of open files, so the order here and the order
// of the extensions must stay the same.
enum OutputFile { kBnd, kHyd, kRat, kBdl, kSsl, kSdTdl };
const std::array<const char*, CSolverBoundaryFiles::kFileCount> kExtensions = {
    ".bnd", ".hyd", ".rat", ".bdl", ".ssl", ".sd_tdl"};

bool IsOneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Type 3 is absent here although UsesSuspendedLoad includes it: an inlet of type 3 writes a
// suspended series, an outlet of type 3 does not.
bool IsOutletSuspendedLoad(int sedimentType) { return IsOneOf(sedimentType, {2, 5, 6}); }

const char* const kSaveErrorCaption = "QOVA_GUI-File Save Error";

std::string CannotWrite(int file) {
  return std::string("The \"") + kExtensions[file] +
         "\" file may be write protected or used by other application.";
}

// Each maximum starts at 1, so a head announces at least one row even when no string has a series.
struct RowMaxima {
  int inlet = 1, outlet = 1, bedload = 1, suspended = 1;
};

// The row count follows what the flow writers put out: an inlet of type 2 and an outlet of type 1
// count as one row, series types as their own length. With one inlet of type 1 and one of type 3
// with 48 rows, the inlet maximum is 48.
RowMaxima FindMaxima(const std::vector<SolverBoundaryString>& strings) {
  RowMaxima m;
  for (const SolverBoundaryString& b : strings) {
    int rows = 0;
    if (b.inlet && IsOneOf(b.flowBCType, {1, 2, 3}))
      rows = b.flowBCType == 1 ? 0 : b.flowBCType == 2 ? 1 : b.flow.rows;
    if (!b.inlet && IsOneOf(b.flowBCType, {1, 2, 3, 4}))
      rows = b.flowBCType == 1 ? 1 : b.flowBCType == 2 ? 0 : b.flow.rows;
    int& flowRows = b.inlet ? m.inlet : m.outlet;
    flowRows = std::max(flowRows, rows);
    if (b.UsesBedload()) m.bedload = std::max(m.bedload, b.bedload.rows);
    if (b.UsesSuspendedLoad()) m.suspended = std::max(m.suspended, b.suspendedLoad.rows);
  }
  return m;
}

// Indices are stored from 0 and written from 1, so I1 = 0 appears as 1. Adding a long long keeps
// the sum clear of int overflow.
void WriteRange(CTextWriter& out, const SolverBoundaryString& s) {
  out.Int(s.I1 + 1LL).Tab().Int(s.J1 + 1LL).Tab().Int(s.I2 + 1LL).Tab().Int(s.J2 + 1LL);
  out.EndLine();
}

void WriteRanges(CTextWriter& out, const std::vector<SolverBoundaryString>& strings) {
  const auto inlets = std::count_if(strings.begin(), strings.end(),
                                    [](const SolverBoundaryString& b) { return b.inlet; });
  const auto outlets = static_cast<long long>(strings.size()) - inlets;
  out.Int(inlets).Tab().Int(outlets).EndLine();
  // Two passes put the inlets before the outlets whatever their order in the list; within each
  // group the list order stays.
  for (bool inlet : {true, false})
    for (const SolverBoundaryString& b : strings)
      if (b.inlet == inlet) WriteRange(out.Text(inlet ? "INLET" : "OUTLET").EndLine(), b);
  out.Text("0").EndLine();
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

void WriteInletFlow(CTextWriter& out, const SolverBoundaryString& s) {
  out.Text("INLET").EndLine().Int(s.number).EndLine();
  if (s.flowBCType == 1) {
    out.Text("0").Tab().Fixed8(s.flowAngle).EndLine();
    const long long nodes = s.I1 == s.I2 ? s.J2 - s.J1 + 1LL : s.I2 - s.I1 + 1LL;
    for (long long n = 0; n < nodes; ++n) out.Fixed8(s.bcValue).EndLine();
  } else if (s.flowBCType == 2) {
    out.Text("1").Tab().Fixed8(s.flowAngle).EndLine();
    out.Text("0.0").Tab().Fixed8(s.bcValue).EndLine();
  } else if (s.flowBCType == 3 && (s.flow.columns == 2 || s.flow.columns == 3)) {
    // A negative count tells the solver that the rows carry a third column.
    const long long rows = s.flow.columns == 2 ? s.flow.rows : -static_cast<long long>(s.flow.rows);
    out.Int(rows).Tab().Fixed8(s.flowAngle).EndLine();
    WriteFlowRows(out, s.flow);
  }
}

void WriteOutletFlow(CTextWriter& out, const SolverBoundaryString& s) {
  // The line stays open after the number; each case below adds its own count and angle to it.
  out.Text("OUTLET").EndLine().Int(s.number).Tab();
  switch (s.flowBCType) {
    case 1:
      out.Text("1").Tab().Fixed8(s.flowAngle).EndLine().Fixed8(s.bcValue).EndLine();
      return;
    case 2:
      out.Text("0").Tab().Fixed8(s.flowAngle).EndLine();
      return;
    case 3:
      out.Int(s.flow.rows).Tab().Fixed8(s.flowAngle).EndLine();
      WriteFlowRows(out, s.flow);
      return;
    case 4:
      // The solver reads an angle beyond 360 degrees as a stage with tidal effects.
      out.Int(-static_cast<long long>(s.flow.rows)).Tab();
      // With a tidal flag set, an angle of 30 is written as 390; without one it stays 30.
      out.Fixed8(s.flowAngle + (s.tidalFlag != 0 ? 360.0 : 0.0)).EndLine();
      WriteFlowRows(out, s.flow);
      return;
    default:
      // Any other type writes no count or angle, only the end of the line begun above.
      out.EndLine();
  }
}

void WriteSedimentHead(CTextWriter& out, const SolverBoundaryFilesContent& content, int rows) {
  out.Int(content.sizeClasses).Tab().Int(rows).EndLine();
  for (int c = 0; c < content.sizeClasses; ++c) {
    const auto n = static_cast<std::size_t>(c);
    // A class without a diameter is written as 0, so the head has as many diameter lines as the
    // class count it announces.
    out.Fixed8(n < content.diameters.size() ? content.diameters[n] : 0.0).EndLine();
  }
}

void WriteSedimentRows(CTextWriter& out, int number, const SedimentSeries& series) {
  out.Int(number).Tab().Int(series.rows).EndLine();
  for (int row = 0; row < series.rows; ++row) {
    // The first two columns are written in swapped order, column 1 before column 0. The class
    // values start at column 2, so a series of 3 classes takes columns 2 to 4 for its second line.
    out.Fixed8(series.At(row, 1)).Tab().Fixed8(series.At(row, 0)).EndLine();
    for (int c = 0; c < series.classes; ++c) out.Fixed8(series.At(row, 2 + c)).Tab();
    out.EndLine();
  }
}

// Tidal effects at an outlet that carries suspended load: the last such outlet decides.
int TidalSedimentIndicator(const std::vector<SolverBoundaryString>& strings) {
  // Stays 0 when no outlet qualifies; otherwise the flag's own value is passed on, not just a 1.
  int indicator = 0;
  for (const SolverBoundaryString& b : strings)
    if (!b.inlet && b.flowBCType == 4 && b.tidalFlag != 0 &&
        IsOutletSuspendedLoad(b.sedimentBCType))
      indicator = b.tidalFlag;
  return indicator;
}

// The sediment series in the order the files hold them, with the file each goes to.
template <typename Visit>
void ForEachSedimentSeries(const std::vector<SolverBoundaryString>& strings, Visit visit) {
  // An inlet of type 3 is visited twice, bedload first and then suspended load. An outlet's
  // bedload series is not visited, so it goes to no file.
  for (const SolverBoundaryString& b : strings) {
    if (b.inlet && b.UsesBedload()) visit(kBdl, b.number, b.bedload);
    if (b.inlet && b.UsesSuspendedLoad()) visit(kSsl, b.number, b.suspendedLoad);
    if (!b.inlet && IsOutletSuspendedLoad(b.sedimentBCType))
      visit(kSdTdl, b.number, b.suspendedLoad);
  }
}

}  // namespace

bool SolverBoundaryString::HasFlowSeries() const {
  return inlet ? flowBCType == 3 : flowBCType == 3 || flowBCType == 4;
}

bool SolverBoundaryString::UsesBedload() const { return IsOneOf(sedimentBCType, {1, 3, 4}); }

bool SolverBoundaryString::UsesSuspendedLoad() const {
  return IsOneOf(sedimentBCType, {2, 3, 5, 6});
}

int LastSedimentSeriesClasses(const SolverBoundaryFilesContent& content) {
  // Each visit overwrites the count, so the last series in file order decides; without any series
  // the content's own class count stands.
  int classes = content.sizeClasses;
  ForEachSedimentSeries(content.strings,
                        [&classes](int, int, const SedimentSeries& s) { classes = s.classes; });
  return classes;
}

CSolverBoundaryFiles::CSolverBoundaryFiles() = default;
CSolverBoundaryFiles::~CSolverBoundaryFiles() = default;

FileOutcome CSolverBoundaryFiles::Open(const std::string& base) {
  for (int f = 0; f < kFileCount; ++f) {
    m_files[f] = std::make_unique<CReplacementFile>(base + kExtensions[f]);
    if (!m_files[f]->IsOpen()) {
      // The files already opened are dropped as well, so after a failure each entry is null and
      // Write declines to run.
      for (auto& file : m_files) file.reset();
      return FileOutcome::Missing(CannotWrite(f), kSaveErrorCaption);
    }
  }
  return FileOutcome::Done();
}

FileOutcome CSolverBoundaryFiles::Write(const SolverBoundaryFilesContent& content) {
  for (const auto& file : m_files)
    if (!file) return FileOutcome::Missing(CannotWrite(kBnd), kSaveErrorCaption);
  const auto out = [this](int f) -> CTextWriter& { return m_files[f]->Writer(); };
  const RowMaxima maxima = FindMaxima(content.strings);
  WriteRanges(out(kBnd), content.strings);
  out(kHyd).Int(maxima.inlet).EndLine();
  out(kRat).Int(maxima.outlet).EndLine();
  for (const SolverBoundaryString& b : content.strings)
    b.inlet ? WriteInletFlow(out(kHyd), b) : WriteOutletFlow(out(kRat), b);

  // This line must come before the head, which makes the ".sd_tdl" file differ from the other two
  // sediment files at its start.
  out(kSdTdl).Int(TidalSedimentIndicator(content.strings)).EndLine();
  WriteSedimentHead(out(kBdl), content, maxima.bedload);
  WriteSedimentHead(out(kSsl), content, maxima.suspended);
  WriteSedimentHead(out(kSdTdl), content, maxima.suspended);
  ForEachSedimentSeries(content.strings, [&out](int file, int number, const SedimentSeries& s) {
    WriteSedimentRows(out(file), number, s);
  });

  // Files not yet in place when one fails are dropped with the set.
  FileOutcome outcome = FileOutcome::Done();
  for (int f = 0; f < kFileCount && outcome.Ok(); ++f)
    if (!m_files[f]->Commit()) outcome = FileOutcome::Refused(CannotWrite(f), kSaveErrorCaption);
  // The set is released after success too, so another Write needs a new Open.
  for (auto& file : m_files) file.reset();
  return outcome;
}

FileOutcome WriteSolverBoundaryFiles(const std::string& base,
                                     const SolverBoundaryFilesContent& content) {
  CSolverBoundaryFiles files;
  const FileOutcome opened = files.Open(base);
  return opened.Ok() ? files.Write(content) : opened;
}
