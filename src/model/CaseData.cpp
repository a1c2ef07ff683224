#include "model/CaseData.h"

#include <memory>

namespace {

// Adds a fresh item under the list's rule (refused when name and id are both taken), then has
// it set itself up.
template <typename Item, typename SetUp>
int AddAndSetUp(CNamedList<Item>& list, const std::string& name, int id, SetUp setUp) {
  auto item = std::make_unique<Item>();
  item->SetName(name);
  item->SetId(id);
  Item* added = list.Add(std::move(item));
  if (added == nullptr) return 0;
  setUp(*added);
  return 1;
}

}  // namespace

CCaseData::~CCaseData() {
  // The lists go in this order: mesh blocks, scatter sets, data sets, node strings, edits.
  m_meshBlocks.Clear();
  m_scatterSets.Clear();
  m_dataSets.Clear();
  m_nodeStringGroups.Clear();
  m_undoRecords.Clear();
}

int CCaseData::AddMeshBlock(const std::string& name, const int& id, const int& ni, const int& nj,
                            const int& nk) {
  return AddAndSetUp(m_meshBlocks, name, id,
                     [&](CMeshBlock& block) { block.SetUp(name, id, ni, nj, nk); });
}

int CCaseData::AddDataSet(const std::string& name, const int& id, const int& ni, const int& nj,
                          const int& nk) {
  return AddAndSetUp(m_dataSets, name, id, [&](CDataSet& set) { set.SetUp(name, id, ni, nj, nk); });
}

int CCaseData::AddNodeStringGroup(const std::string& name, const int& id) {
  return AddAndSetUp(m_nodeStringGroups, name, id,
                     [&](CNodeStringGroup& group) { group.SetNameAndId(name, id); });
}

int CCaseData::AddScatterPointSet(const std::string& name, const int& id, const int& n) {
  return AddAndSetUp(m_scatterSets, name, id,
                     [&](CScatterPointSet& set) { set.SetUp(name, id, n); });
}

int CCaseData::AddUndoRecord(const std::string& name, const int& id, const int& kind) {
  return AddAndSetUp(m_undoRecords, name, id, [&](CUndoRecord& record) { record.kind = kind; });
}

CCaseData* CCaseDataList::AddCaseData(const std::string& name, const int& id) {
  return m_cases.PushFront(std::make_unique<CCaseData>(name, id));
}
