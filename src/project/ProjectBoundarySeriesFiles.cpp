// The boundary series files of the inlets: cohesive sediment (.cs_hyd), chemicals (.ch_hyd)
// and the eight water-quality constituents (.wq_hyd1NH3 to .wq_hyd8OP). All ten share one
// layout: a header by kind, then per string its 1-based index range with the number of points
// and one line of time and load per point. The header state is kept in the project from
// reading to writing.

#include <algorithm>
#include <string>
#include <vector>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextWriter.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringGroup.h"
#include "platform/Platform.h"
#include "project/Project.h"
#include "project/StructureSupport.h"

namespace {

const char kFileErrorCaption[] = "QOVA_GUI-File Error";

enum class SeriesKind { Cohesive, Chemical, WaterQuality };

// Holds what differs between the ten files as data, so one load path and one save path serve them
// all. The functions below test kind only where layout, storage or checks differ.
struct SeriesFileKind {
  SeriesKind kind;
  int constituent;  // 0 to 7 for water quality, else -1
  // The eight constituents name the same group, so their series lie side by side on the data set
  // of one string.
  std::string groupName;
  std::string timeName, loadName;
  std::string groupMissing;  // also a string lost while being added
  std::string noDataSet;
  std::string invalid;
};

struct Constituent {
  const char* extension;
  const char* name;  // as the messages name it
};

// The row number is the constituent index used for the header state, the series names and the
// variable ids alike. Row 5, DO, goes with ".wq_hyd6DO" and "WQ_6_TIME", so moving a row would
// attach a file to another constituent's series.
const Constituent kConstituents[CProject::kWaterQualityConstituents] = {
    {".wq_hyd1NH3", "NH3"},
    {".wq_hyd2NO3", "NO3"},
    {".wq_hyd3PO4", "PO4"},
    {".wq_hyd4PHYT", "Phytoplankton"},
    {".wq_hyd5CBOD", "CBOD"},
    {".wq_hyd6DO", "DO"},
    {".wq_hyd7ON", "Organic Nitrate"},
    {".wq_hyd8OP", "Organic Phosphorous"},
};

SeriesFileKind CohesiveKind() {
  return {SeriesKind::Cohesive,
          -1,
          "CSBNDSTRING",
          "CS_HYD_TIME",
          "CS_HYD_LOAD",
          "Fail to load cohesive sediment boundary file (.cs_hyd) !",
          "Fail to load cohesive boundary file (.cs_hyd) !",
          "Invaid cohesive sediment boundary file (.cs_hyd) !"};
}

SeriesFileKind ChemicalKind() {
  return {SeriesKind::Chemical,
          -1,
          "CHBNDSTRING",
          "CH_HYD_TIME",
          "CH_HYD_LOAD",
          "Fail to load chemical boundary file (.ch_hyd) !",
          "Fail to load chemical boundary file (.ch_hyd) !",
          "Invaid chemical boundary file (.ch_hyd) !"};
}

// Indexes the table without a check, so callers test IsConstituent first. Constituent 3 gives
// "WQ_4_TIME", "WQ_4_LOAD" and "Fail to load Phytoplankton boundary file (.wq_hyd4PHYT) !".
SeriesFileKind WaterQualityKind(int constituent) {
  const Constituent& c = kConstituents[constituent];
  const std::string number = std::to_string(constituent + 1);
  const std::string file = std::string(c.name) + " boundary file (" + c.extension + ") !";
  const std::string failure = "Fail to load " + file;
  return {SeriesKind::WaterQuality, constituent, "WQBNDSTRING", "WQ_" + number + "_TIME",
          "WQ_" + number + "_LOAD", failure,     failure,       "Invaid " + file};
}

bool IsConstituent(int constituent) {
  return constituent >= 0 && constituent < CProject::kWaterQualityConstituents;
}

// Where the project keeps the header state of one kind.
struct HeaderState {
  // These are references into the project: assigning to a member of a HeaderState, even of a copy,
  // changes the project itself.
  int& inlets;
  int& bound;
  double* headerValue;  // water quality only
};

HeaderState StateOf(CProject& project, const SeriesFileKind& kind) {
  switch (kind.kind) {
    case SeriesKind::Cohesive:
      return {project.Boundary().m_nCohesiveInlets, project.Boundary().m_nCohesiveSeriesBound, nullptr};
    case SeriesKind::Chemical:
      return {project.Boundary().m_nChemicalInlets, project.Boundary().m_nChemicalSeriesBound, nullptr};
    case SeriesKind::WaterQuality:
      break;
  }
  // Reached only for water quality, whose constituent is 0 to 7; the -1 of the other kinds would
  // become a huge index here.
  const auto n = static_cast<std::size_t>(kind.constituent);
  return {project.Boundary().m_nWaterQualityInlets[n], project.Boundary().m_nWaterQualitySeriesBound[n],
          &project.Boundary().m_dWaterQualityHeaderValue[n]};
}

// Corners are 0-based, unlike in the file. times and loads have equal length because ReadBlock
// appends to both or to neither.
struct SeriesBlock {
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
  std::vector<double> times, loads;
};

struct SeriesFile {
  int count = 0;
  int bound = 0;
  double headerValue = 1.0;
  std::vector<SeriesBlock> blocks;
};

// Nothing ends a load silently, Invalid ends it with a message, and Read lets the header and
// blocks be stored.
enum class ReadResult { Nothing, Read, Invalid };

ReadResult ReadHeader(CLineReader& reader, SeriesKind kind, SeriesFile& file) {
  // A file without any number holds no strings.
  if (reader.AtEnd()) return ReadResult::Nothing;
  if (!reader.ReadInt(file.count) || !reader.ReadInt(file.bound)) return ReadResult::Invalid;
  double unused = 0.0;
  int repeatedCount = 0;
  // The chemical header has a third number that is read only to move past it; WriteHeader puts 1.0
  // there.
  if (kind == SeriesKind::Chemical && !reader.ReadDouble(unused)) return ReadResult::Invalid;
  // The count comes a second time after the header value. It has to be consumed for the blocks to
  // line up, but it is not compared with the first.
  if (kind == SeriesKind::WaterQuality &&
      (!reader.ReadDouble(file.headerValue) || !reader.ReadInt(repeatedCount)))
    return ReadResult::Invalid;
  return ReadResult::Read;
}

// A block is refused when its range leaves the mesh or its points are not all in the file.
bool ReadBlock(CLineReader& reader, int ni, int nj, SeriesBlock& block) {
  int a = 0, b = 0, c = 0, d = 0, points = 0;
  if (!reader.ReadInt(a) || !reader.ReadInt(b) || !reader.ReadInt(c) || !reader.ReadInt(d) ||
      !reader.ReadInt(points))
    return false;
  // Tested while still 1-based, so the upper limits are inclusive: with ni = 50, index 50 passes
  // and is kept as 49. Zero points is valid and gives two empty series.
  if (a < 1 || a > ni || c < 1 || c > ni || b < 1 || b > nj || d < 1 || d > nj || points < 0)
    return false;
  block.i1 = a - 1, block.j1 = b - 1, block.i2 = c - 1, block.j2 = d - 1;
  // The vectors grow with the numbers actually read, so a point count larger than the file fails
  // at the first missing number instead of reserving memory for it.
  for (int k = 0; k < points; ++k) {
    double time = 0.0, load = 0.0;
    if (!reader.ReadDouble(time) || !reader.ReadDouble(load)) return false;
    block.times.push_back(time);
    block.loads.push_back(load);
  }
  return true;
}

// Whether the blocks of the file are to be read: a water-quality file with bound 0 and a file
// with no strings are taken as header only.
bool HasBlocks(const SeriesFileKind& kind, const SeriesFile& file) {
  // Only water quality looks at the bound here. A cohesive or chemical file with bound 0 still has
  // its blocks read.
  if (kind.kind == SeriesKind::WaterQuality && file.bound == 0) return false;
  return file.count >= 1;
}

ReadResult ReadSeriesFile(CLineReader& reader, const SeriesFileKind& kind, int ni, int nj,
                          SeriesFile& file) {
  const ReadResult header = ReadHeader(reader, kind.kind, file);
  // A header without blocks to read returns Read as well, so the caller still keeps its counts.
  if (header != ReadResult::Read || !HasBlocks(kind, file)) return header;
  for (int n = 0; n < file.count; ++n) {
    SeriesBlock block;
    if (!ReadBlock(reader, ni, nj, block)) return ReadResult::Invalid;
    file.blocks.push_back(std::move(block));
  }
  return ReadResult::Read;
}

// The header state as each kind keeps it: NH3 keeps a bound of 0 too, the other
// constituents only a bound they go on to read.
void KeepHeader(const SeriesFileKind& kind, const SeriesFile& file, HeaderState state) {
  // A NO3 file with bound 0 leaves the inlets, bound and header value the project already had. The
  // same file for NH3 stores the 0, after which SaveSeriesFile writes no NH3 file.
  if (kind.kind == SeriesKind::WaterQuality && file.bound == 0 && kind.constituent != 0) return;
  state.inlets = file.count;
  state.bound = file.bound;
  if (state.headerValue) *state.headerValue = file.headerValue;
}

// Makes room for the kind's series on the string's data set.
void ClearSeries(const SeriesFileKind& kind, CDataSet& data) {
  // The data set also carries the other constituents, so only this constituent's own pair may go;
  // the other kinds clear by id instead.
  if (kind.kind == SeriesKind::WaterQuality) {
    data.RemoveVariableByName(kind.timeName);
    data.RemoveVariableByName(kind.loadName);
    return;
  }
  // Taken before the first removal, so the loop limit does not shrink as variables disappear.
  const int count = data.GetVariableCount();
  for (int id = 0; id < count; ++id) data.RemoveVariableById(id);
}

void AddSeries(const SeriesFileKind& kind, CDataSet& data, const std::string& name, int offset,
               const std::vector<double>& values) {
  // Water quality has fixed ids, so constituents can be loaded in any order without sharing one:
  // PO4, constituent 2, gets 4 for time and 5 for load. The other kinds take the next number after
  // the variables present.
  const int id = kind.kind == SeriesKind::WaterQuality ? 2 * kind.constituent + offset
                                                       : data.GetVariableCount();
  const int n = static_cast<int>(values.size());
  data.AddSeriesVariable(name, id, n);
  CVariable* series = data.GetVariable(name);
  for (int k = 0; series && k < n; ++k) series->SetValue(k, values[k]);
}

void StoreBlocks(const SeriesFileKind& kind, const SeriesFile& file, CNodeStringGroup& group) {
  for (const SeriesBlock& block : file.blocks) {
    // A string with exactly this range is reused, otherwise one is added. If the file lists a
    // range twice, the later block replaces the series of the earlier one.
    if (!group.FindSegment(block.i1, block.j1, block.i2, block.j2)) {
      group.AddSegment()->SetIndexRange(block.i1, block.j1, block.i2, block.j2);
    }
    CNodeStringSegment* string = group.GetSegment(block.i1, block.j1, block.i2, block.j2);
    // Stops at the first string that cannot be used; blocks stored before it stay in the project.
    if (!string) {
      ShowError(kind.groupMissing, kFileErrorCaption);
      return;
    }
    if (!string->dataSet) {
      ShowError(kind.noDataSet, kFileErrorCaption);
      return;
    }
    ClearSeries(kind, *string->dataSet);
    AddSeries(kind, *string->dataSet, kind.timeName, 0, block.times);
    AddSeries(kind, *string->dataSet, kind.loadName, 1, block.loads);
  }
}

// The groups are checked before the file, so a missing group is reported even when there is no
// file to read. A file that cannot be opened is passed over without a message.
void LoadSeriesFile(CProject& project, const SeriesFileKind& kind, const std::string& path) {
  CLineReader reader(path);
  CNodeStringGroup* group = LoadedGroup(project, kind.groupName);
  if (kind.kind == SeriesKind::WaterQuality) {
    CNodeStringGroup* main = LoadedMainGroup(project);
    if (!group || !main) {
      ShowError(kind.groupMissing, kFileErrorCaption);
      return;
    }
    if (main->GetSegmentCount() == 0) return;
  } else if (!group) {
    ShowError(kind.groupMissing, kFileErrorCaption);
    return;
  }
  if (!reader.IsOpen()) return;
  SeriesFile file;
  // The whole file is parsed into a local SeriesFile first, so an invalid block near the end
  // leaves header state and strings as they were.
  switch (ReadSeriesFile(reader, kind, project.CaseMesh().m_nI, project.CaseMesh().m_nJ, file)) {
    case ReadResult::Nothing:
      return;
    case ReadResult::Invalid:
      ShowError(kind.invalid, kFileErrorCaption);
      return;
    case ReadResult::Read:
      break;
  }
  KeepHeader(kind, file, StateOf(project, kind));
  StoreBlocks(kind, file, *group);
}

// The chemical file gives as bound the longest series it writes.
int LongestSeries(const SeriesFileKind& kind, const CNodeStringGroup& group) {
  int longest = 0;
  for (const auto& s : group) {
    // Only strings with both series count, the same ones WriteBlocks writes for this kind.
    // Complete strings of 3, 7 and 5 points give 7, and none at all gives 0.
    const CVariable* time = FindSeries(s->dataSet.get(), kind.timeName);
    if (time && FindSeries(s->dataSet.get(), kind.loadName))
      longest = std::max(longest, SeriesLength(time));
  }
  return longest;
}

// Must put out the numbers in the order ReadHeader takes them. headerValue is dereferenced for
// water quality only, the one kind for which StateOf sets it.
void WriteHeader(CTextWriter& out, const SeriesFileKind& kind, const HeaderState& state) {
  out.Int(state.inlets).Tab().Int(state.bound).EndLine();
  if (kind.kind == SeriesKind::Chemical) out.General(1.0).EndLine();
  if (kind.kind == SeriesKind::WaterQuality)
    out.General(*state.headerValue).EndLine().Int(state.inlets).EndLine();
}

void WriteBlocks(CTextWriter& out, const SeriesFileKind& kind, const CNodeStringGroup& group) {
  for (const auto& s : group) {
    const CVariable* time = FindSeries(s->dataSet.get(), kind.timeName);
    const CVariable* load = FindSeries(s->dataSet.get(), kind.loadName);
    // Water quality writes every string, an incomplete one with zero points.
    const bool complete = time && load;
    // For water quality only a missing data set skips the string; the other kinds need both
    // series. If just the load is missing, the length still comes from the time series and each
    // line holds two zeros.
    if (kind.kind == SeriesKind::WaterQuality ? !s->dataSet : !complete) continue;
    const int points = SeriesLength(time);
    out.Int(s->I1 + 1).Tab().Int(s->J1 + 1).Tab().Int(s->I2 + 1).Tab().Int(s->J2 + 1);
    out.Tab().Int(points).EndLine();
    for (int k = 0; k < points; ++k) {
      out.General(complete ? SeriesValue(time, k) : 0.0).Tab();
      out.General(complete ? SeriesValue(load, k) : 0.0).EndLine();
    }
  }
}

// Returns 1 only when the file was written and closed without failure. 0 covers both a failure and
// a project with nothing to save.
int SaveSeriesFile(CProject& project, const SeriesFileKind& kind, const std::string& path) {
  CNodeStringGroup* group = LoadedGroup(project, kind.groupName);
  CNodeStringGroup* main = LoadedMainGroup(project);
  HeaderState state = StateOf(project, kind);
  // The chemical bound is tested here with its stored value, before the longest series replaces
  // it.
  if (!group || state.bound < 1) return 0;
  // Water quality depends on the main group having strings and may have none of its own; the other
  // kinds need strings in their own group and do without a main group.
  if (kind.kind == SeriesKind::WaterQuality ? !main || main->GetSegmentCount() == 0
                                            : group->GetSegmentCount() == 0)
    return 0;
  CTextWriter out(path);
  if (!out.IsOpen()) return 0;
  // Both assignments go through the references into the project, so saving also updates its header
  // state. They come after the open check, so a file that cannot be opened changes nothing, and
  // before WriteHeader, which prints them.
  if (kind.kind == SeriesKind::Chemical) state.bound = LongestSeries(kind, *group);
  state.inlets = main ? main->CountKind1Segments() : 0;
  WriteHeader(out, kind, state);
  WriteBlocks(out, kind, *group);
  return out.Close() ? 1 : 0;
}

// <folder of path>/<project name><extension>
std::string CaseFilePath(const std::string& path, const std::string& extension) {
  std::string folder, name;
  CProject::SplitPath(path, folder, 0);
  // The file name comes from the project, and only the folder is taken from path. Without global
  // settings the name stays empty and the result is the folder, a slash and the extension.
  if (g_pGlobalSettings) CProject::SplitPath(g_pGlobalSettings->projectBasePath, name, 1);
  return folder + "/" + name + extension;
}

}  // namespace

void CProject::LoadCohesiveBoundaryFile(const std::string& path) {
  LoadSeriesFile(*this, CohesiveKind(), path);
}

int CProject::SaveCohesiveBoundaryFile(const std::string& path) {
  return SaveSeriesFile(*this, CohesiveKind(), path);
}

void CProject::LoadChemicalBoundaryStrings(const std::string& path) {
  LoadSeriesFile(*this, ChemicalKind(), path);
}

int CProject::SaveChemicalBoundaryStrings(const std::string& path) {
  return SaveSeriesFile(*this, ChemicalKind(), path);
}

void CProject::LoadWaterQualityBoundaryFile(const int& constituent, const std::string& path) {
  if (IsConstituent(constituent)) LoadSeriesFile(*this, WaterQualityKind(constituent), path);
}

int CProject::SaveWaterQualityBoundaryFile(const int& constituent, const std::string& path) {
  if (!IsConstituent(constituent)) return 0;
  return SaveSeriesFile(*this, WaterQualityKind(constituent), path);
}

void CProject::LoadWaterQualityBoundaryFiles(const std::string& path) {
  for (int n = 0; n < kWaterQualityConstituents; ++n)
    LoadWaterQualityBoundaryFile(n, CaseFilePath(path, kConstituents[n].extension));
}

// Tries each constituent even after one fails. A constituent with nothing to save also counts as
// not written, so 1 means that all eight files were produced.
int CProject::SaveWaterQualityBoundaryFiles(const std::string& path) {
  int allWritten = 1;
  for (int n = 0; n < kWaterQualityConstituents; ++n)
    if (!SaveWaterQualityBoundaryFile(n, CaseFilePath(path, kConstituents[n].extension)))
      allWritten = 0;
  return allWritten;
}

// Works out the file name from the case, whereas LoadChemicalBoundaryStrings opens exactly the
// path it is given.
void CProject::LoadChemicalBoundaryFile(const std::string& path) {
  LoadChemicalBoundaryStrings(CaseFilePath(path, ".ch_hyd"));
}

int CProject::SaveChemicalBoundaryFile(const std::string& path) {
  return SaveChemicalBoundaryStrings(CaseFilePath(path, ".ch_hyd"));
}
