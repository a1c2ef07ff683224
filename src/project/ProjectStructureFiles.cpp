// The structure files of a case: one-line dikes and brink lines (.ldk), levees with their
// breach parameters (.levee) and point discharges with their series (.pdis). Index values in
// the files are 1-based. Each reader takes in the whole file before it changes anything, so a
// file that does not fit the mesh is refused as a whole.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "io/LineReader.h"
#include "io/TextWriter.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/MeshBlock.h"
#include "model/NodeStringGroup.h"
#include "platform/Platform.h"
#include "project/Project.h"
#include "project/StructureSupport.h"

namespace {

// Moves line structures and point discharges between text files and the node string groups of the
// loaded case. A load parses the text into plain records, checking indices against the mesh, and
// only then builds segments from them; a save walks the group and writes the layout its reader
// expects. One-line dikes, brink lines and levees share one group and are told apart by their
// kind, while point discharges have a group of their own. Because loading the .ldk renews the
// shared group, the .levee file has to be loaded after it.
const char kFileErrorCaption[] = "QOVA_GUI-File Error";
const char kLineGroup[] = "OneLineDike";
const int kLineGroupId = 4;
const char kDischargeGroup[] = "POINTDISCHARGE";
const int kDischargeGroupId = 6;

// These kinds hold in the line group only. Point discharges also store negative kinds, their
// negated type, so -1 means something else in that group.
constexpr int kOneLineDike = -1;
constexpr int kBrinkLine = -2;
constexpr int kLevee = -3;

// Indexed by breach model together with the value counts below. Entry 0 is a filler, and
// HasBreachValues must be asked before either table is used.
const char* const kBreachSeries[] = {"", "BreachingType_1", "BreachingType_2"};
constexpr int kBreachValueCount[] = {0, 6, 10};

bool HasBreachValues(int model) { return model == 1 || model == 2; }

// The position in this list, the enumerator and the id of the variable in the data set are the
// same number, so an entry cannot be moved alone.
const char* const kDischargeSeries[] = {"POINT_DIS_TIME", "POINT_DIS_FLOW", "POINT_DIS_LOAD"};
enum DischargeSeries { kTime, kFlow, kLoad };
// Bounds the memory a record can claim when no rows in the file back up its length.
constexpr int kLongestSeriesWithoutRows = 1000000;

// Which series a row of a discharge type holds, in file order.
std::vector<int> DischargeColumns(int type) {
  // Reader and writer both take their columns from here, which keeps the two in step. A type
  // outside 1 to 3 has no rows at all.
  switch (type) {
    case 1:
      return {kTime, kFlow};
    case 2:
      return {kTime, kFlow, kLoad};
    case 3:
      return {kTime, kLoad};
    default:
      return {};
  }
}

// A count where the file may simply end: nothing left reads as 0. Negative counts are refused.
bool ReadCount(CLineReader& reader, int& count) {
  // Zeroed before the end test, so that a file with nothing left gives a valid count of 0. The
  // savers rely on this when they leave out trailing counts.
  count = 0;
  if (reader.AtEnd()) return true;
  return reader.ReadInt(count) && count >= 0;
}

// .ldk and .levee hold I1 I2 J1 J2, .pdis holds I1 J1 I2 J2.
enum class IndexOrder { IIJJ, IJIJ };

// Four 1-based indices turned 0-based, each naming a node of the mesh.
bool ReadRange(CLineReader& reader, const CMeshBlock* mesh, IndexOrder order, int& i1, int& j1,
               int& i2, int& j2) {
  int a = 0, b = 0, c = 0, d = 0;
  if (!reader.ReadInt(a) || !reader.ReadInt(b) || !reader.ReadInt(c) || !reader.ReadInt(d))
    return false;
  // Brings both orders to I1 J1 I2 J2. An .ldk row "3 7 5 5" becomes 3 5 7 5 by the swap and then
  // (2, 4) to (6, 4) after the step to 0-based.
  if (order == IndexOrder::IIJJ) std::swap(b, c);
  i1 = a - 1, j1 = b - 1, i2 = c - 1, j2 = d - 1;
  // One end outside the mesh is enough to refuse the range, and with it the whole file.
  return MeshHoldsNode(mesh, i1, j1) && MeshHoldsNode(mesh, i2, j2);
}

// Writes the order I1 I2 J1 J2, which ReadRange takes back as IIJJ. The line is left open for the
// caller to end.
void WriteRange(CTextWriter& out, const CNodeStringSegment& s) {
  out.Int(s.I1 + 1).Tab().Int(s.I2 + 1).Tab().Int(s.J1 + 1).Tab().Int(s.J2 + 1);
}

// A parsed line structure, kept apart from the case until the whole file has been read. Alignment,
// model and values are filled for levees only.
struct LineRecord {
  int kind = 0;
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
  int alignment = 0;
  int model = 0;
  std::vector<double> values;
};

// `count` records, each taken by readOne; false as soon as one does not read.
template <typename Record, typename ReadOne>
bool ReadRecords(int count, std::vector<Record>& records, ReadOne readOne) {
  // Records are added behind those already in the vector, which lets dikes and brink lines gather
  // in one list. A count of 0 succeeds without a read.
  for (int n = 0; n < count; ++n) {
    Record record;
    if (!readOne(record)) return false;
    records.push_back(std::move(record));
  }
  return true;
}

bool ReadLineRecords(CLineReader& reader, const CMeshBlock* mesh, int kind,
                     std::vector<LineRecord>& records) {
  int count = 0;
  return ReadCount(reader, count) && ReadRecords(count, records, [&](LineRecord& record) {
           record.kind = kind;
           return ReadRange(reader, mesh, IndexOrder::IIJJ, record.i1, record.j1, record.i2,
                            record.j2);
         });
}

bool ReadLeveeRecords(CLineReader& reader, const CMeshBlock* mesh,
                      std::vector<LineRecord>& records) {
  int count = 0;
  return ReadCount(reader, count) && ReadRecords(count, records, [&](LineRecord& record) {
           record.kind = kLevee;
           // The alignment stands before the four indices and the model after them, the order in
           // which SaveLeveeBreaching writes them.
           if (!reader.ReadInt(record.alignment) ||
               !ReadRange(reader, mesh, IndexOrder::IIJJ, record.i1, record.j1, record.i2,
                          record.j2) ||
               !reader.ReadInt(record.model))
             return false;
           // Without breach values the record ends here. Models 1 and 2 go on with 6 and 10
           // numbers, and one that is missing refuses the file.
           if (!HasBreachValues(record.model)) return true;
           record.values.resize(kBreachValueCount[record.model]);
           for (double& value : record.values)
             if (!reader.ReadDouble(value)) return false;
           return true;
         });
}

// The segment belongs to the group; the returned pointer is only for further settings and for the
// current selection.
CNodeStringSegment* AddLineStructure(CNodeStringGroup& group, const CMeshBlock& mesh,
                                     const LineRecord& record) {
  CNodeStringSegment* segment = group.AddSegment();
  segment->SetIndexRange(record.i1, record.j1, record.i2, record.j2);
  segment->SetKind(record.kind);
  SetLineEnds(*segment, mesh, ReadersMapPositions());
  return segment;
}

// The files put the count ahead of the records, so it has to be found by a pass of its own.
int CountKind(const CNodeStringGroup& group, int kind) {
  int count = 0;
  for (const auto& s : group)
    if (s->kind == kind) ++count;
  return count;
}

// Empties the named group of case data 0, or creates it; its old segments are forgotten.
CNodeStringGroup* RenewGroup(CProject& project, CCaseData& caseData, const char* name, int id) {
  if (CNodeStringGroup* old = caseData.GetNodeStringGroup(name)) {
    // Must come before the removal, while the segment pointers taken from the group are still
    // good.
    for (const auto& s : *old) project.ForgetSegment(s.get());
    caseData.RemoveNodeStringGroupByName(name);
  }
  caseData.AddNodeStringGroup(name, id);
  // Looked up afresh, since the old pointer went with the removed group. The result can be null if
  // the group was not added.
  return caseData.GetNodeStringGroup(name);
}

void RefuseFile(const char* text) { ShowError(text, kFileErrorCaption); }

}  // namespace

int CProject::LoadOneLineDikes(const std::string& path) {
  CCaseData* caseData = LoadedCase(*this);
  CLineReader reader(path);
  // A case that is not loaded or a file that does not open ends quietly with 0; the message is
  // kept for files that are malformed.
  if (!caseData || !reader.IsOpen()) return 0;
  std::vector<LineRecord> records;
  // Two counted blocks follow one another, dikes first. A file that ends after the dikes is still
  // valid, as the second count then reads as 0.
  if (!ReadLineRecords(reader, m_caseMesh.m_pMesh, kOneLineDike, records) ||
      !ReadLineRecords(reader, m_caseMesh.m_pMesh, kBrinkLine, records)) {
    RefuseFile("Invalid one line dike file (.ldk) !");
    return 0;
  }
  // The levees of the group go as well; they come back from the .levee file.
  CNodeStringGroup* group = RenewGroup(*this, *caseData, kLineGroup, kLineGroupId);
  if (!group) return 0;
  // The last record read ends up as the current structure.
  for (const LineRecord& record : records)
    m_picking.m_pCurrentStructure = AddLineStructure(*group, *m_caseMesh.m_pMesh, record);
  return 1;
}

int CProject::SaveOneLineDikes(const std::string& path) {
  const CNodeStringGroup* group = LoadedGroup(*this, kLineGroup);
  CTextWriter out(path);
  if (group && group->GetSegmentCount() > 0) {
    // The order must be that of LoadOneLineDikes, since the file does not say which block is
    // which. Both counts are written even when one is 0.
    for (const int kind : {kOneLineDike, kBrinkLine}) {
      out.Int(CountKind(*group, kind)).EndLine();
      for (const auto& s : *group) {
        if (s->kind != kind) continue;
        WriteRange(out, *s);
        out.EndLine();
      }
    }
  }
  return out.Close() ? 1 : 0;
}

int CProject::LoadLeveeBreaching(const std::string& path) {
  CCaseData* caseData = LoadedCase(*this);
  CLineReader reader(path);
  if (!caseData || !reader.IsOpen()) return 0;
  std::vector<LineRecord> records;
  if (!ReadLeveeRecords(reader, m_caseMesh.m_pMesh, records)) {
    RefuseFile("Invalid levee breaching file (.levee) !");
    return 0;
  }
  // The group is kept when it exists, so the dikes and brink lines already in it stay and the
  // levees are added behind them.
  CNodeStringGroup* group = caseData->GetNodeStringGroup(kLineGroup);
  if (!group && caseData->AddNodeStringGroup(kLineGroup, kLineGroupId))
    group = caseData->GetNodeStringGroup(kLineGroup);
  if (!group) return 0;
  for (const LineRecord& record : records) {
    CNodeStringSegment* levee = AddLineStructure(*group, *m_caseMesh.m_pMesh, record);
    // Levees reuse the two boundary type fields: the flow type holds the alignment and the
    // sediment type the breach model. SaveLeveeBreaching reads them back from there.
    levee->SetFlowBCType(record.alignment);
    levee->SetSedimentBCType(record.model);
    levee->ResetDataSet();
    if (HasBreachValues(record.model)) {
      const int count = static_cast<int>(record.values.size());
      // Stored under id 0 for both models, because the saver finds the parameters by id and not by
      // name.
      levee->dataSet->AddSeriesVariable(kBreachSeries[record.model], 0, count);
      CVariable* parameters = levee->dataSet->GetVariableById(0);
      for (int k = 0; k < count; ++k) parameters->SetValue(k, record.values[k]);
    }
    m_picking.m_pCurrentStructure = levee;
  }
  return 1;
}

int CProject::SaveLeveeBreaching(const std::string& path) {
  const CNodeStringGroup* group = LoadedGroup(*this, kLineGroup);
  CTextWriter out(path);
  if (group && group->GetSegmentCount() > 0) {
    out.Int(CountKind(*group, kLevee)).EndLine();
    for (const auto& s : *group) {
      if (s->kind != kLevee) continue;
      out.Int(s->flowBCType).Tab();
      WriteRange(out, *s);
      out.EndLine().Int(s->sedimentBCType).EndLine();
      const CVariable* parameters = FindSeriesById(s->dataSet.get(), 0);
      if (!parameters || !HasBreachValues(s->sedimentBCType)) continue;
      // The model fixes how many values are written, so that the reader, which goes by the model
      // too, finds 6 or 10.
      for (int k = 0; k < kBreachValueCount[s->sedimentBCType]; ++k) {
        if (k > 0) out.Tab();
        out.General(SeriesValue(parameters, k));
      }
      out.EndLine();
    }
  }
  return out.Close() ? 1 : 0;
}

namespace {

// The series are indexed by DischargeSeries. One that the type does not use stays empty.
struct DischargeRecord {
  int type = 0;
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
  int ordinates = 0;
  std::vector<double> series[3];
};

bool ReadDischargeRecords(CLineReader& reader, const CMeshBlock* mesh,
                          std::vector<DischargeRecord>& records) {
  // Of the three head counts, the covered nodes are read only to get past them. A saved empty
  // group is a lone 0: the other two counts find the end of the file and read as 0.
  int nodesCovered = 0, longestSeries = 0, count = 0;
  if (!ReadCount(reader, nodesCovered) || !ReadCount(reader, longestSeries) ||
      !ReadCount(reader, count))
    return false;
  return ReadRecords(count, records, [&](DischargeRecord& record) {
    if (!reader.ReadInt(record.type) ||
        !ReadRange(reader, mesh, IndexOrder::IJIJ, record.i1, record.j1, record.i2, record.j2) ||
        !reader.ReadInt(record.ordinates))
      return false;
    // The header names the longest series, which bounds every one of them.
    if (record.ordinates < 0 || record.ordinates > longestSeries) return false;
    const std::vector<int> columns = DischargeColumns(record.type);
    // A type without rows still keeps its length, as zeros; only a sane one is taken.
    if (columns.empty() && record.ordinates > kLongestSeriesWithoutRows) return false;
    // Values arrive row by row and are dealt out to their series. Type 3 with 2 ordinates reads
    // four numbers, two for the time and two for the load, and the flow stays empty.
    for (int k = 0; k < record.ordinates && !columns.empty(); ++k) {
      for (const int column : columns) {
        double value = 0.0;
        if (!reader.ReadDouble(value)) return false;
        record.series[column].push_back(value);
      }
    }
    return true;
  });
}

void FillDischarge(CNodeStringSegment& discharge, const CMeshBlock& mesh,
                   const DischargeRecord& record) {
  discharge.SetIndexRange(record.i1, record.j1, record.i2, record.j2);
  discharge.ResetDataSet();
  // SavePointDischarges negates the kind again to get the type back.
  discharge.SetKind(-record.type);
  SetBlockCorners(discharge, mesh, ReadersMapPositions());
  for (int column = kTime; column <= kLoad; ++column) {
    // All three series are made at full length, also those the type does not use, so a later
    // change of type finds them present.
    discharge.dataSet->AddSeriesVariable(kDischargeSeries[column], column, record.ordinates);
    CVariable* series = discharge.dataSet->GetVariableById(column);
    const std::vector<double>& values = record.series[column];
    for (std::size_t k = 0; k < values.size(); ++k)
      series->SetValue(static_cast<int>(k), values[k]);
  }
}

}  // namespace

int CProject::LoadPointDischarges(const std::string& path) {
  CCaseData* caseData = LoadedCase(*this);
  if (!caseData) return 0;
  CLineReader reader(path);
  if (!reader.IsOpen()) {
    // A file that does not open still leaves the case with a new, empty discharge group, whereas a
    // malformed one below leaves the old group untouched.
    m_boundary.m_pPointDischargeGroup = RenewGroup(*this, *caseData, kDischargeGroup, kDischargeGroupId);
    return 0;
  }
  std::vector<DischargeRecord> records;
  if (!ReadDischargeRecords(reader, m_caseMesh.m_pMesh, records)) {
    RefuseFile("Invalid point discharge file (.pdis) !");
    return 0;
  }
  m_boundary.m_pPointDischargeGroup = RenewGroup(*this, *caseData, kDischargeGroup, kDischargeGroupId);
  if (!m_boundary.m_pPointDischargeGroup) return 0;
  for (const DischargeRecord& record : records) {
    m_picking.m_pCurrentPointDischarge = m_boundary.m_pPointDischargeGroup->AddSegment();
    FillDischarge(*m_picking.m_pCurrentPointDischarge, *m_caseMesh.m_pMesh, record);
  }
  return 1;
}

int CProject::SavePointDischarges(const std::string& path) {
  const CNodeStringGroup* group = LoadedGroup(*this, kDischargeGroup);
  CTextWriter out(path);
  if (!group) return out.Close() ? 1 : 0;
  long long nodesCovered = 0;
  int longestSeries = 0;
  for (const auto& s : *group) {
    nodesCovered +=
        static_cast<long long>(std::abs(s->J2 - s->J1) + 1) * (std::abs(s->I2 - s->I1) + 1);
    // This maximum goes into the head, and the reader refuses a record that is longer.
    longestSeries = std::max(longestSeries,
                             SeriesLength(FindSeries(s->dataSet.get(), kDischargeSeries[kTime])));
  }
  if (group->GetSegmentCount() == 0) {
    out.Int(0).EndLine();
    return out.Close() ? 1 : 0;
  }
  out.Int(nodesCovered).EndLine().Int(longestSeries).EndLine();
  out.Int(group->GetSegmentCount()).EndLine();
  for (const auto& s : *group) {
    const CDataSet* data = s->dataSet.get();
    const int type = -s->kind;
    const CVariable* series[3] = {FindSeries(data, kDischargeSeries[kTime]),
                                  FindSeries(data, kDischargeSeries[kFlow]),
                                  FindSeries(data, kDischargeSeries[kLoad])};
    // The time series sets the number of rows for the other columns as well.
    const int ordinates = SeriesLength(series[kTime]);
    out.Int(type).EndLine();
    out.Int(s->I1 + 1).Tab().Int(s->J1 + 1).Tab().Int(s->I2 + 1).Tab().Int(s->J2 + 1);
    out.Tab().Int(ordinates).EndLine();
    const std::vector<int> columns = DischargeColumns(type);
    for (int k = 0; k < ordinates && !columns.empty(); ++k) {
      for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) out.Tab();
        out.General(SeriesValue(series[columns[c]], k));
      }
      out.EndLine();
    }
  }
  return out.Close() ? 1 : 0;
}
