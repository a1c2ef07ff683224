/*
 * Moves boundary load series between files and the case, for cohesive, chemical and water-quality
 * loads. LoadSeriesFile reads a file, keeps its header in the boundary state and puts the two
 * series of each block on the matching node string. SaveSeriesFile goes the other way: it gathers
 * blocks from the strings, writes them and then stores the header it wrote. PlaceOf and StateOf
 * pick the names and state fields of a kind, so the kinds share both routines. A save needs a
 * bound of at least 1 in the state, or it writes nothing.
 */
#include "project/BoundarySeriesFiles.h"

#include <algorithm>
#include <vector>

#include "formats/BoundarySeriesFile.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "platform/Platform.h"
#include "project/BoundaryState.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"

namespace {

const char kFileErrorCaption[] = "QOVA_GUI-File Error";

// Where the case keeps the series of one file kind.
struct SeriesPlace {
  std::string groupName;
  std::string timeName, loadName;
};

SeriesPlace PlaceOf(BoundarySeriesFileKind kind) {
  switch (kind.kind) {
    case LoadSeriesKind::Cohesive:
      return {"CSBNDSTRING", "CS_HYD_TIME", "CS_HYD_LOAD"};
    case LoadSeriesKind::Chemical:
      return {"CHBNDSTRING", "CH_HYD_TIME", "CH_HYD_LOAD"};
    case LoadSeriesKind::WaterQuality:
      break;
  }
  // Names count constituents from 1 while the index starts at 0: constituent 0 has WQ_1_TIME and
  // WQ_1_LOAD.
  const std::string number = std::to_string(kind.constituent + 1);
  return {"WQBNDSTRING", "WQ_" + number + "_TIME", "WQ_" + number + "_LOAD"};
}

// Where the boundary state keeps the header of one kind.
struct HeaderState {
  // References into the boundary state, so assigning to them changes the state itself; a
  // HeaderState must not outlive it.
  int& inlets;
  int& bound;
  double* headerValue;  // water quality only
};

HeaderState StateOf(CBoundaryState& boundary, BoundarySeriesFileKind kind) {
  switch (kind.kind) {
    case LoadSeriesKind::Cohesive:
      return {boundary.m_nCohesiveInlets, boundary.m_nCohesiveSeriesBound, nullptr};
    case LoadSeriesKind::Chemical:
      return {boundary.m_nChemicalInlets, boundary.m_nChemicalSeriesBound, nullptr};
    case LoadSeriesKind::WaterQuality:
      break;
  }
  // The index is not checked here. The public water-quality methods turn away a constituent out of
  // range before it gets this far.
  const auto n = static_cast<std::size_t>(kind.constituent);
  return {boundary.m_nWaterQualityInlets[n], boundary.m_nWaterQualitySeriesBound[n],
          &boundary.m_dWaterQualityHeaderValue[n]};
}

// The header state as each kind keeps it: NH3 keeps a bound of 0 too, the other
// constituents only a bound they go on to read.
void KeepHeader(BoundarySeriesFileKind kind, const BoundarySeriesFileContent& file,
                HeaderState state) {
  if (kind.IsWaterQuality() && file.bound == 0 && kind.constituent != 0) return;
  state.inlets = file.count;
  state.bound = file.bound;
  if (state.headerValue) *state.headerValue = file.headerValue;
}

// Makes room for the kind's series on the string's data set.
void ClearSeries(BoundarySeriesFileKind kind, const SeriesPlace& place, CDataSet& data) {
  // The constituents share one data set, so just this one's pair goes; clearing the whole set
  // would lose the others. The other kinds empty theirs.
  if (kind.IsWaterQuality()) {
    data.RemoveVariableByName(place.timeName);
    data.RemoveVariableByName(place.loadName);
    return;
  }
  // Counted once beforehand, so that the removals cannot shorten the loop. The ids 0 to count - 1
  // are those AddSeries gives these kinds.
  const int count = data.GetVariableCount();
  for (int id = 0; id < count; ++id) data.RemoveVariableById(id);
}

void AddSeries(BoundarySeriesFileKind kind, CDataSet& data, const std::string& name, int offset,
               const std::vector<double>& values) {
  // Water quality has fixed ids, two for each constituent: constituent 3 has its times at 6 and
  // its loads at 7. The other kinds start from an emptied set, which gives 0 and 1.
  const int id = kind.IsWaterQuality() ? 2 * kind.constituent + offset : data.GetVariableCount();
  const int n = static_cast<int>(values.size());
  data.AddSeriesVariable(name, id, n);
  CVariable* series = data.GetVariable(name);
  for (int k = 0; series && k < n; ++k) series->SetValue(k, values[k]);
}

void StoreBlocks(BoundarySeriesFileKind kind, const BoundarySeriesFileContent& file,
                 CNodeStringGroup& group) {
  const SeriesPlace place = PlaceOf(kind);
  for (const BoundarySeriesBlock& block : file.blocks) {
    // A block for a string the group lacks adds that string, and the lookup below then serves old
    // and new strings alike.
    if (!group.FindSegment(block.I1, block.J1, block.I2, block.J2))
      group.AddSegment()->SetIndexRange(block.I1, block.J1, block.I2, block.J2);
    CNodeStringSegment* string = group.GetSegment(block.I1, block.J1, block.I2, block.J2);
    if (!string) {
      // An error here or below ends the whole load: blocks stored earlier stay in the case and the
      // remaining ones are dropped.
      ShowError(kind.LoadFailureMessage(), kFileErrorCaption);
      return;
    }
    if (!string->dataSet) {
      ShowError(kind.NoDataSetMessage(), kFileErrorCaption);
      return;
    }
    ClearSeries(kind, place, *string->dataSet);
    AddSeries(kind, *string->dataSet, place.timeName, 0, block.times);
    AddSeries(kind, *string->dataSet, place.loadName, 1, block.loads);
  }
}

// A look at a string's series that leaves the order of its data set alone.
const CVariable* PeekSeries(const CDataSet* data, const std::string& name) {
  return data ? data->Variables().PeekByName(name) : nullptr;
}

// The blocks to write: every string with both series; for water quality every string with a
// data set, one lacking a series with its points as zeros.
std::vector<BoundarySeriesBlock> BlocksOf(BoundarySeriesFileKind kind,
                                          const CNodeStringGroup& group) {
  const SeriesPlace place = PlaceOf(kind);
  std::vector<BoundarySeriesBlock> blocks;
  for (const auto& s : group) {
    const CVariable* time = PeekSeries(s->dataSet.get(), place.timeName);
    const CVariable* load = PeekSeries(s->dataSet.get(), place.loadName);
    const bool complete = time && load;
    // Water quality passes over a string just for having no data set, the other kinds for lacking
    // either series.
    if (kind.IsWaterQuality() ? !s->dataSet : !complete) continue;
    BoundarySeriesBlock block{s->I1, s->J1, s->I2, s->J2, {}, {}};
    // The time series decides how many points are written. A water-quality string with 5 times but
    // no loads gives 5 pairs of zeros, its times included.
    const int points = SeriesLength(time);
    for (int k = 0; k < points; ++k) {
      block.times.push_back(complete ? SeriesValue(time, k) : 0.0);
      block.loads.push_back(complete ? SeriesValue(load, k) : 0.0);
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// The chemical file gives as bound the longest series it writes.
int LongestSeries(const std::vector<BoundarySeriesBlock>& blocks) {
  std::size_t longest = 0;
  for (const BoundarySeriesBlock& block : blocks) longest = std::max(longest, block.times.size());
  return static_cast<int>(longest);
}

void LoadSeriesFile(const CCaseMesh& caseMesh, CBoundaryState& boundary, CCaseDataList* store,
                    BoundarySeriesFileKind kind, const std::string& path) {
  CCaseData* caseData = MainCaseData(store);
  CNodeStringGroup* group =
      caseData ? caseData->PeekNodeStringGroup(PlaceOf(kind).groupName) : nullptr;
  // Water quality also depends on the group with id 0. A missing group is reported, but one
  // without segments ends the load silently before the file is opened.
  if (kind.IsWaterQuality()) {
    CNodeStringGroup* main = caseData ? caseData->PeekNodeStringGroupById(0) : nullptr;
    if (!group || !main) {
      ShowError(kind.LoadFailureMessage(), kFileErrorCaption);
      return;
    }
    if (main->GetSegmentCount() == 0) return;
  } else if (!group) {
    ShowError(kind.LoadFailureMessage(), kFileErrorCaption);
    return;
  }
  const FileRead<BoundarySeriesFileContent> read =
      ReadBoundarySeriesFile(path, kind, {caseMesh.m_nI, caseMesh.m_nJ});
  // Nothing in the case or the boundary state has changed up to here, so a failed read or an empty
  // file leaves both as they were.
  if (!ReportFileOutcome(read.outcome) || read.record.empty) return;
  // Kept before the blocks are stored, so the new header stays even if StoreBlocks stops with an
  // error.
  KeepHeader(kind, read.record, StateOf(boundary, kind));
  StoreBlocks(kind, read.record, *group);
}

// Returns 1 when the file was written in full and 0 otherwise, which includes having nothing to
// save.
int SaveSeriesFile(CBoundaryState& boundary, CCaseDataList* store, BoundarySeriesFileKind kind,
                   const std::string& path) {
  CCaseData* caseData = MainCaseData(store);
  CNodeStringGroup* group =
      caseData ? caseData->PeekNodeStringGroup(PlaceOf(kind).groupName) : nullptr;
  CNodeStringGroup* main = caseData ? caseData->PeekNodeStringGroupById(0) : nullptr;
  HeaderState state = StateOf(boundary, kind);
  if (!group || state.bound < 1) return 0;
  // Water quality asks whether group 0 has segments, the other kinds whether their own group has.
  // Either way no file is touched when there are none.
  if (kind.IsWaterQuality() ? !main || main->GetSegmentCount() == 0 : group->GetSegmentCount() == 0)
    return 0;
  BoundarySeriesFileContent content;
  content.blocks = BlocksOf(kind, *group);
  // The count comes from group 0 for all kinds, not from the group that holds the series.
  content.count = main ? main->CountKind1Segments() : 0;
  // Needs the blocks gathered above: chemical strings of 3, 7 and 5 points give a bound of 7. The
  // other kinds write the bound they loaded or were given.
  content.bound =
      kind.kind == LoadSeriesKind::Chemical ? LongestSeries(content.blocks) : state.bound;
  if (state.headerValue) content.headerValue = *state.headerValue;
  const FileOutcome written = WriteBoundarySeriesFile(path, kind, content);
  // With this status the header in the state stays as it was.
  if (written.status == FileStatus::Missing) return 0;
  // The header written is the header kept, whether the last bytes reached the disk or not.
  state.inlets = content.count;
  state.bound = content.bound;
  return written.Ok() ? 1 : 0;
}

}  // namespace

void CBoundarySeriesFiles::LoadCohesiveBoundaryFile(const std::string& path) {
  LoadSeriesFile(m_caseMesh, m_boundary, m_store, BoundarySeriesFileKind::Cohesive(), path);
}

int CBoundarySeriesFiles::SaveCohesiveBoundaryFile(const std::string& path) {
  return SaveSeriesFile(m_boundary, m_store, BoundarySeriesFileKind::Cohesive(), path);
}

void CBoundarySeriesFiles::LoadChemicalBoundaryStrings(const std::string& path) {
  LoadSeriesFile(m_caseMesh, m_boundary, m_store, BoundarySeriesFileKind::Chemical(), path);
}

int CBoundarySeriesFiles::SaveChemicalBoundaryStrings(const std::string& path) {
  return SaveSeriesFile(m_boundary, m_store, BoundarySeriesFileKind::Chemical(), path);
}

void CBoundarySeriesFiles::LoadWaterQualityBoundaryFile(int constituent, const std::string& path) {
  // Checked before anything else because StateOf uses the number as an index.
  if (!BoundarySeriesFileKind::IsConstituent(constituent)) return;
  LoadSeriesFile(m_caseMesh, m_boundary, m_store, BoundarySeriesFileKind::WaterQuality(constituent),
                 path);
}

int CBoundarySeriesFiles::SaveWaterQualityBoundaryFile(int constituent, const std::string& path) {
  if (!BoundarySeriesFileKind::IsConstituent(constituent)) return 0;
  return SaveSeriesFile(m_boundary, m_store, BoundarySeriesFileKind::WaterQuality(constituent),
                        path);
}

void CBoundarySeriesFiles::LoadWaterQualityBoundaryFiles(const std::string& path) {
  // The constituents have a file each, told apart by extension, and an error in one does not keep
  // the next from loading.
  for (int n = 0; n < BoundarySeriesFileKind::kConstituents; ++n)
    LoadWaterQualityBoundaryFile(
        n, CaseFilePath(path, BoundarySeriesFileKind::WaterQuality(n).Extension()));
}

int CBoundarySeriesFiles::SaveWaterQualityBoundaryFiles(const std::string& path) {
  // A failure is noted but the loop goes on, so the remaining files still get written. A
  // constituent with a bound below 1 saves nothing and also turns the result to 0.
  int allWritten = 1;
  for (int n = 0; n < BoundarySeriesFileKind::kConstituents; ++n)
    if (!SaveWaterQualityBoundaryFile(
            n, CaseFilePath(path, BoundarySeriesFileKind::WaterQuality(n).Extension())))
      allWritten = 0;
  return allWritten;
}

void CBoundarySeriesFiles::LoadChemicalBoundaryFile(const std::string& path) {
  LoadChemicalBoundaryStrings(CaseFilePath(path, BoundarySeriesFileKind::Chemical().Extension()));
}

int CBoundarySeriesFiles::SaveChemicalBoundaryFile(const std::string& path) {
  return SaveChemicalBoundaryStrings(
      CaseFilePath(path, BoundarySeriesFileKind::Chemical().Extension()));
}

// Just the folder of the given path counts: the file name is the project's, with the extension of
// the kind.
std::string CBoundarySeriesFiles::CaseFilePath(const std::string& path,
                                               const std::string& extension) const {
  std::string folder;
  SplitPath(path, folder, 0);
  return folder + "/" + m_projectName + extension;
}
