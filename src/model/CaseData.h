/*
 * Gives the open case one front door to five named lists, and keeps the case data themselves in a
 * sixth. The Add methods build an item, offer it to its list and set it up only once it is
 * accepted; they return 1 then and 0 on refusal. Find and Get make the entry they find the current
 * one, while the IsUnused tests, the Peek lookups and the const list accessors leave the order as
 * it is. The lists own their items, so the pointers handed out are for use, not for deleting.
 */
#pragma once
// Everything loaded for the open case: mesh blocks, data sets, node-string groups, scatter-point
// sets and edit records, each a named list whose head is the current entry.

#include <string>

#include "model/DataSet.h"
#include "model/MeshBlock.h"
#include "model/NamedList.h"
#include "model/NodeStringGroup.h"
#include "model/ScatterPointSet.h"
#include "model/UndoRecord.h"

// A case data is a named item itself, so that CCaseDataList can keep it in the same kind of list
// as the one its own contents live in.
class CCaseData : public CNamedItem {
 public:
  CCaseData() : CNamedItem(std::string(), -1) {}
  CCaseData(const std::string& name, int id) : CNamedItem(name, id) {}
  // Clears the five lists explicitly, since the automatic destruction of the members would run in
  // the reverse of their declaration, starting with the undo records.
  ~CCaseData() override;

  // Mesh blocks: a new block allocates NI x NJ x NK nodes.
  int AddMeshBlock(const std::string& name, const int& id, const int& ni, const int& nj,
                   const int& nk);
  // An add is refused only when the name and the id are both taken. A caller that wants both to be
  // unique has to ask this and the id test before adding.
  int IsMeshBlockNameUnused(const std::string& name) const {
    return m_meshBlocks.IsNameUnused(name);
  }
  int IsMeshBlockIdUnused(const int& id) const { return m_meshBlocks.IsIdUnused(id); }
  // Not const, because a lookup changes the order: with C, B, A in the list, finding A makes it A,
  // C, B. Code that depends on the current entry must not call this just to test for a name.
  int FindMeshBlockByName(const std::string& name) { return m_meshBlocks.FindByName(name); }
  int FindMeshBlockById(const int& id) { return m_meshBlocks.FindById(id); }
  // The pointer stays valid until the block is removed or the case data goes away; moving the
  // block within the list does not affect it.
  CMeshBlock* GetMeshBlock(const std::string& name) { return m_meshBlocks.GetByName(name); }
  CMeshBlock* GetMeshBlockById(const int& id) { return m_meshBlocks.GetById(id); }
  // The Peek lookups leave the order of the list alone.
  CMeshBlock* PeekMeshBlock(const std::string& name) { return m_meshBlocks.PeekByName(name); }
  // Lets code that holds a const case data look up a block, which Get cannot do because it
  // reorders the list.
  const CMeshBlock* PeekMeshBlock(const std::string& name) const {
    return m_meshBlocks.PeekByName(name);
  }
  CMeshBlock* PeekMeshBlockById(int id) { return m_meshBlocks.PeekById(id); }
  int RemoveMeshBlockByName(const std::string& name) { return m_meshBlocks.RemoveByName(name); }
  int RemoveMeshBlockById(const int& id) { return m_meshBlocks.RemoveById(id); }

  // A new set records its dimensions and value count, 150 for 10 x 5 x 3, but has no variables or
  // fields yet; those are added through CDataSet.
  int AddDataSet(const std::string& name, const int& id, const int& ni, const int& nj,
                 const int& nk);
  int IsDataSetNameUnused(const std::string& name) const { return m_dataSets.IsNameUnused(name); }
  int IsDataSetIdUnused(const int& id) const { return m_dataSets.IsIdUnused(id); }
  int FindDataSetByName(const std::string& name) { return m_dataSets.FindByName(name); }
  int FindDataSetById(const int& id) { return m_dataSets.FindById(id); }
  CDataSet* GetDataSet(const std::string& name) { return m_dataSets.GetByName(name); }
  CDataSet* GetDataSetById(const int& id) { return m_dataSets.GetById(id); }
  CDataSet* PeekDataSet(const std::string& name) { return m_dataSets.PeekByName(name); }
  const CDataSet* PeekDataSet(const std::string& name) const { return m_dataSets.PeekByName(name); }
  CDataSet* PeekDataSetById(int id) { return m_dataSets.PeekById(id); }
  int RemoveDataSetById(const int& id) { return m_dataSets.RemoveById(id); }

  // A new group gets only its name and id here; filling it is up to the caller.
  int AddNodeStringGroup(const std::string& name, const int& id);
  int IsNodeStringGroupNameUnused(const std::string& name) const {
    return m_nodeStringGroups.IsNameUnused(name);
  }
  int IsNodeStringGroupIdUnused(const int& id) const { return m_nodeStringGroups.IsIdUnused(id); }
  int FindNodeStringGroupByName(const std::string& name) {
    return m_nodeStringGroups.FindByName(name);
  }
  int FindNodeStringGroupById(const int& id) { return m_nodeStringGroups.FindById(id); }
  CNodeStringGroup* GetNodeStringGroup(const std::string& name) {
    return m_nodeStringGroups.GetByName(name);
  }
  CNodeStringGroup* GetNodeStringGroupById(const int& id) { return m_nodeStringGroups.GetById(id); }
  CNodeStringGroup* PeekNodeStringGroup(const std::string& name) {
    return m_nodeStringGroups.PeekByName(name);
  }
  CNodeStringGroup* PeekNodeStringGroupById(int id) { return m_nodeStringGroups.PeekById(id); }
  int RemoveNodeStringGroupByName(const std::string& name) {
    return m_nodeStringGroups.RemoveByName(name);
  }
  int RemoveNodeStringGroupById(const int& id) { return m_nodeStringGroups.RemoveById(id); }

  // A new set holds n points.
  int AddScatterPointSet(const std::string& name, const int& id, const int& n);
  int IsScatterPointSetNameUnused(const std::string& name) const {
    return m_scatterSets.IsNameUnused(name);
  }
  int IsScatterPointSetIdUnused(const int& id) const { return m_scatterSets.IsIdUnused(id); }
  // Scatter sets have no Peek lookup here, so looking one up by id also makes it the current one.
  // To read them without that effect, walk ScatterPointSets().
  int FindScatterPointSetById(const int& id) { return m_scatterSets.FindById(id); }
  CScatterPointSet* GetScatterPointSetById(const int& id) { return m_scatterSets.GetById(id); }
  int RemoveScatterPointSetById(const int& id) { return m_scatterSets.RemoveById(id); }

  // The kind is stored only in a record that was accepted; a refused add leaves the records
  // already there unchanged.
  int AddUndoRecord(const std::string& name, const int& id, const int& kind);
  int IsUndoRecordNameUnused(const std::string& name) const {
    return m_undoRecords.IsNameUnused(name);
  }
  int IsUndoRecordIdUnused(const int& id) const { return m_undoRecords.IsIdUnused(id); }
  int FindUndoRecordByName(const std::string& name) { return m_undoRecords.FindByName(name); }
  int FindUndoRecordById(const int& id) { return m_undoRecords.FindById(id); }
  CUndoRecord* GetUndoRecord(const std::string& name) { return m_undoRecords.GetByName(name); }
  int RemoveUndoRecordById(const int& id) { return m_undoRecords.RemoveById(id); }

  int GetMeshBlockCount() const { return m_meshBlocks.GetCount(); }
  int GetDataSetCount() const { return m_dataSets.GetCount(); }
  int GetNodeStringGroupCount() const { return m_nodeStringGroups.GetCount(); }
  int GetScatterSetCount() const { return m_scatterSets.GetCount(); }
  int GetUndoRecordCount() const { return m_undoRecords.GetCount(); }

  // Read access for walking a list from its current entry on. Adding or removing entries has to go
  // through the methods above, as the reference is const.
  const CNamedList<CMeshBlock>& MeshBlocks() const { return m_meshBlocks; }
  const CNamedList<CDataSet>& DataSets() const { return m_dataSets; }
  const CNamedList<CNodeStringGroup>& NodeStringGroups() const { return m_nodeStringGroups; }
  const CNamedList<CScatterPointSet>& ScatterPointSets() const { return m_scatterSets; }
  const CNamedList<CUndoRecord>& UndoRecords() const { return m_undoRecords; }

 private:
  // The declaration order here is not the order of clearing, which the destructor sets.
  CNamedList<CScatterPointSet> m_scatterSets;
  CNamedList<CMeshBlock> m_meshBlocks;
  CNamedList<CDataSet> m_dataSets;
  CNamedList<CNodeStringGroup> m_nodeStringGroups;
  CNamedList<CUndoRecord> m_undoRecords;
};

// The main view's data store; in use it holds one case data, id 0.
class CCaseDataList {
 public:
  virtual ~CCaseDataList() = default;

  // Always adds, whatever the name and id.
  CCaseData* AddCaseData(const std::string& name, const int& id);
  int FindByName(const std::string& name) { return m_cases.FindByName(name); }
  int FindById(const int& id) { return m_cases.FindById(id); }
  // Makes the case data it finds the current one, so it then comes first in Cases().
  CCaseData* GetCaseData(const int& id) { return m_cases.GetById(id); }
  // Removing a case data also ends the blocks, sets, groups and records it owns, so pointers into
  // it must be given up first.
  int RemoveByName(const std::string& name) { return m_cases.RemoveByName(name); }
  int RemoveById(const int& id) { return m_cases.RemoveById(id); }
  int GetCount() const { return m_cases.GetCount(); }
  // Every case data, the current first; walking them leaves the order alone.
  const CNamedList<CCaseData>& Cases() const { return m_cases; }

 private:
  // New entries are pushed to the front, so the one added last is current until a lookup brings up
  // another.
  CNamedList<CCaseData> m_cases;
};
