/*
 * Moves line structures and point discharges between their files and the main case's node string
 * groups. A load reads the file against the mesh limits and changes the group only after a good
 * outcome; a save gathers the segments into a content record and writes it. One-line dikes, brink
 * lines and levees share one group, and loading dikes renews it, levees included, so the dike file
 * has to be loaded before the levee file.
 */
#include "project/StructureFiles.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "formats/LeveeFile.h"
#include "formats/OneLineDikeFile.h"
#include "formats/PointDischargeFile.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/MeshBlock.h"
#include "model/NodeStringGroup.h"
#include "project/BoundaryState.h"
#include "project/CaseMesh.h"
#include "project/NodeStringPicking.h"
#include "project/ProjectFileSupport.h"

namespace {

const char kLineGroup[] = "OneLineDike";
const int kLineGroupId = 4;
const char kDischargeGroup[] = "POINTDISCHARGE";
const int kDischargeGroupId = 6;

// The kind tells the three structures apart inside their shared group, so loading and saving must
// use the same values.
constexpr int kOneLineDike = -1;
constexpr int kBrinkLine = -2;
constexpr int kLevee = -3;

const char* BreachSeriesName(int model) {
  return model == 1 ? "BreachingType_1" : "BreachingType_2";
}

// Indexed by column from kDischargeTime to kDischargeLoad, so the order has to follow those
// constants; saving finds the series by these names.
const char* const kDischargeSeries[] = {"POINT_DIS_TIME", "POINT_DIS_FLOW", "POINT_DIS_LOAD"};

CNodeStringSegment* AddLineStructure(CNodeStringGroup& group, const CMeshBlock& mesh,
                                     const NodeRange& range, int kind,
                                     const StructurePointMapping& mapping) {
  CNodeStringSegment* segment = group.AddSegment();
  segment->SetIndexRange(range.I1, range.J1, range.I2, range.J2);
  segment->SetKind(kind);
  SetLineEnds(*segment, mesh, mapping);
  return segment;
}

NodeRange RangeOf(const CNodeStringSegment& segment) {
  return {segment.I1, segment.J1, segment.I2, segment.J2};
}

std::vector<NodeRange> RangesOfKind(const CNodeStringGroup& group, int kind) {
  std::vector<NodeRange> ranges;
  for (const auto& s : group)
    if (s->kind == kind) ranges.push_back(RangeOf(*s));
  return ranges;
}

// The first `count` entries of the series, 0 beyond its end.
std::vector<double> SeriesValues(const CVariable* series, int count) {
  // `count` must not be negative, as the cast would turn it into a huge size.
  std::vector<double> values(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) values[static_cast<std::size_t>(k)] = SeriesValue(series, k);
  return values;
}

// Stores the type negated as the kind: type 2 becomes kind -2, which saving turns back into 2. The
// data set is reset before the series go in, because they are added through dataSet without a null
// check.
void FillDischarge(CNodeStringSegment& discharge, const CMeshBlock& mesh,
                   const PointDischargeRecord& record, const StructurePointMapping& mapping) {
  const NodeRange& block = record.block;
  discharge.SetIndexRange(block.I1, block.J1, block.I2, block.J2);
  discharge.ResetDataSet();
  // The reader refuses the one type without a negation.
  discharge.SetKind(static_cast<int>(-record.type));
  SetBlockCorners(discharge, mesh, mapping);
  // The column doubles as the variable's id, by which the new series is fetched again to be
  // filled.
  for (int column = kDischargeTime; column <= kDischargeLoad; ++column) {
    discharge.dataSet->AddSeriesVariable(kDischargeSeries[column], column, record.ordinates);
    CVariable* series = discharge.dataSet->GetVariableById(column);
    const std::vector<double>& values = record.series[static_cast<std::size_t>(column)];
    for (std::size_t k = 0; k < values.size(); ++k)
      series->SetValue(static_cast<int>(k), values[k]);
  }
}

}  // namespace

// Gives default limits when there is no mesh or it has fewer nodes than ni x nj. The loaders
// dereference the mesh for each range read, so they count on the readers accepting none under
// those limits. Signs are tested first because a negative size would turn huge in the cast, and
// the product is taken in size_t because 50000 x 50000 overflows a 32-bit int.
MeshNodeLimits CStructureFiles::MeshLimits() const {
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || mesh->ni < 0 || mesh->nj < 0 ||
      mesh->Nodes().size() <
          static_cast<std::size_t>(mesh->ni) * static_cast<std::size_t>(mesh->nj))
    return {};
  return {mesh->ni, mesh->nj};
}

// Swaps the named group for an empty one. The picking must forget each segment before the group is
// removed, or it could keep pointers to segments that are gone. Callers must go on with the
// returned pointer, which is null when the group could not be added.
CNodeStringGroup* CStructureFiles::RenewGroup(CCaseData& caseData, const char* name, int id) {
  if (CNodeStringGroup* old = caseData.PeekNodeStringGroup(name)) {
    for (const auto& s : *old) m_picking.Forget(s.get());
    caseData.RemoveNodeStringGroupByName(name);
  }
  caseData.AddNodeStringGroup(name, id);
  return caseData.PeekNodeStringGroup(name);
}

bool CStructureFiles::LoadOneLineDikes(const std::string& path,
                                       const StructurePointMapping& mapping) {
  CCaseData* caseData = MainCaseData(m_store);
  if (!caseData) return false;
  const FileRead<OneLineDikeFileContent> read = ReadOneLineDikeFile(path, MeshLimits());
  // A file that cannot be read leaves the earlier structures in place, as the group is not renewed
  // yet.
  if (!ReportFileOutcome(read.outcome)) return false;
  CNodeStringGroup* group = RenewGroup(*caseData, kLineGroup, kLineGroupId);
  if (!group) return false;
  // Any range read lies in the mesh, so there is one when there are ranges.
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  for (const NodeRange& range : read.record.dikes)
    m_picking.m_pCurrentStructure = AddLineStructure(*group, *mesh, range, kOneLineDike, mapping);
  // Brink lines come second, so the last of them ends up current; without them it is the last
  // dike.
  for (const NodeRange& range : read.record.brinkLines)
    m_picking.m_pCurrentStructure = AddLineStructure(*group, *mesh, range, kBrinkLine, mapping);
  return true;
}

bool CStructureFiles::SaveOneLineDikes(const std::string& path) const {
  CCaseData* caseData = MainCaseData(m_store);
  const CNodeStringGroup* group = caseData ? caseData->PeekNodeStringGroup(kLineGroup) : nullptr;
  OneLineDikeFileContent content;
  // A group holding only levees is not empty here: the content then has two lists without ranges.
  content.empty = !group || group->GetSegmentCount() == 0;
  if (!content.empty) {
    content.dikes = RangesOfKind(*group, kOneLineDike);
    content.brinkLines = RangesOfKind(*group, kBrinkLine);
  }
  return WriteOneLineDikeFile(path, content).Ok();
}

bool CStructureFiles::LoadLeveeBreaching(const std::string& path,
                                         const StructurePointMapping& mapping) {
  CCaseData* caseData = MainCaseData(m_store);
  if (!caseData) return false;
  const FileRead<LeveeFileContent> read = ReadLeveeFile(path, MeshLimits());
  if (!ReportFileOutcome(read.outcome)) return false;
  // Joins the existing group and adds one only when needed; renewing it here would lose the dikes
  // and brink lines loaded before.
  CNodeStringGroup* group = caseData->PeekNodeStringGroup(kLineGroup);
  if (!group && caseData->AddNodeStringGroup(kLineGroup, kLineGroupId))
    group = caseData->PeekNodeStringGroup(kLineGroup);
  if (!group) return false;
  for (const LeveeRecord& record : read.record.levees) {
    CNodeStringSegment* levee =
        AddLineStructure(*group, *m_caseMesh.m_pMesh, record.range, kLevee, mapping);
    // For a levee these two fields carry the alignment and the breaching model, and
    // SaveLeveeBreaching reads them back from there.
    levee->SetFlowBCType(record.alignment);
    levee->SetSedimentBCType(record.breachingModel);
    levee->ResetDataSet();
    if (!record.breachValues.empty()) {
      const int count = static_cast<int>(record.breachValues.size());
      // Id 0 is where SaveLeveeBreaching looks; a levee without values gets no variable.
      levee->dataSet->AddSeriesVariable(BreachSeriesName(record.breachingModel), 0, count);
      CVariable* parameters = levee->dataSet->GetVariableById(0);
      for (int k = 0; k < count; ++k)
        parameters->SetValue(k, record.breachValues[static_cast<std::size_t>(k)]);
    }
    m_picking.m_pCurrentStructure = levee;
  }
  return true;
}

bool CStructureFiles::SaveLeveeBreaching(const std::string& path) const {
  CCaseData* caseData = MainCaseData(m_store);
  const CNodeStringGroup* group = caseData ? caseData->PeekNodeStringGroup(kLineGroup) : nullptr;
  LeveeFileContent content;
  content.empty = !group || group->GetSegmentCount() == 0;
  if (!content.empty) {
    for (const auto& s : *group) {
      if (s->kind != kLevee) continue;
      // The number of values follows from the breaching model, not from the stored series: a
      // shorter series is filled up with zeros, a longer one cut.
      LeveeRecord levee{s->flowBCType, RangeOf(*s), s->sedimentBCType, {}};
      // Without parameters the model's values are written as zeros.
      if (const CVariable* parameters = (s->dataSet ? s->dataSet->PeekVariableById(0) : nullptr))
        levee.breachValues = SeriesValues(parameters, BreachValueCount(s->sedimentBCType));
      content.levees.push_back(std::move(levee));
    }
  }
  return WriteLeveeFile(path, content).Ok();
}

bool CStructureFiles::LoadPointDischarges(const std::string& path,
                                          const StructurePointMapping& mapping) {
  CCaseData* caseData = MainCaseData(m_store);
  if (!caseData) return false;
  const FileRead<PointDischargeFileContent> read = ReadPointDischargeFile(path, MeshLimits());
  // A case without the file has no point discharges.
  if (read.outcome.status == FileStatus::Missing) {
    // The boundary state's pointer is renewed along with the group, since the old group is gone.
    // The result is false although the discharges were cleared, so false does not mean unchanged.
    m_boundary.m_pPointDischargeGroup = RenewGroup(*caseData, kDischargeGroup, kDischargeGroupId);
    return false;
  }
  if (!ReportFileOutcome(read.outcome)) return false;
  m_boundary.m_pPointDischargeGroup = RenewGroup(*caseData, kDischargeGroup, kDischargeGroupId);
  if (!m_boundary.m_pPointDischargeGroup) return false;
  for (const PointDischargeRecord& record : read.record.discharges) {
    m_picking.m_pCurrentPointDischarge = m_boundary.m_pPointDischargeGroup->AddSegment();
    FillDischarge(*m_picking.m_pCurrentPointDischarge, *m_caseMesh.m_pMesh, record, mapping);
  }
  return true;
}

bool CStructureFiles::SavePointDischarges(const std::string& path) const {
  CCaseData* caseData = MainCaseData(m_store);
  const CNodeStringGroup* group =
      caseData ? caseData->PeekNodeStringGroup(kDischargeGroup) : nullptr;
  PointDischargeFileContent content;
  // Unlike with the line structures, a group without segments does not count as empty here.
  content.empty = !group;
  if (group) {
    for (const auto& s : *group) {
      const CDataSet* data = s->dataSet.get();
      PointDischargeRecord discharge;
      // In 64 bits: a kind of INT_MIN has no int type.
      discharge.type = -static_cast<long long>(s->kind);
      // The time series sets the length of all three: with 5 times and 3 loads, the loads are
      // filled up with two zeros.
      discharge.block = RangeOf(*s);
      discharge.ordinates =
          SeriesLength((data ? data->PeekVariable(kDischargeSeries[kDischargeTime]) : nullptr));
      for (int column = kDischargeTime; column <= kDischargeLoad; ++column)
        discharge.series[static_cast<std::size_t>(column)] = SeriesValues(
            (data ? data->PeekVariable(kDischargeSeries[column]) : nullptr), discharge.ordinates);
      content.discharges.push_back(std::move(discharge));
    }
  }
  return WritePointDischargeFile(path, content).Ok();
}
