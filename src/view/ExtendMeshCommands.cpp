/*
 * Runs both extension commands through one routine: it asks for the lines and slope, extends the
 * mesh, then brings the data set and the node strings into step and records the edit. The mesh
 * goes first because its result decides whether the rest may change at all.
 */
#include "view/ExtendMeshCommands.h"

#include <optional>
#include <vector>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/EditedCase.h"
#include "view/MeshEditHost.h"
#include "view/UndoHistory.h"
#include "view/ViewContext.h"

void CExtendMeshCommands::Register(CCommandRouter& router) {
  const auto update = [this](CCmdUI& ui) { OnUpdateExtendMesh(ui); };
  router.Register(
      kExtendMeshUpstream, [this] { OnExtendMeshUpstream(); }, update);
  router.Register(
      kExtendMeshDownstream, [this] { OnExtendMeshDownstream(); }, update);
}

void CExtendMeshCommands::OnUpdateExtendMesh(CCmdUI& ui) const {
  const CGlobalSettings& settings = *m_context.settings;
  ui.Enable(settings.dataLoaded != 0 &&
            ModelModeOf(settings.modelMode) != ModelMode::DigitalElevationModel);
}

void CExtendMeshCommands::Extend(bool upstream) {
  const CEditedCase edited = CEditedCase::Of(m_context);
  if (!edited.mesh || m_context.settings->dataLoaded == 0) return;
  const std::optional<MeshExtensionChoice> choice = m_host.AskMeshExtension();
  if (!choice) return;
  CMeshBlock& mesh = *edited.mesh;
  // Copied up front because the mesh is extended in place, while the undo record is opened only
  // once the extension has succeeded.
  const std::vector<CMeshNode> before(mesh.Nodes().begin(), mesh.Nodes().end());
  const int niBefore = mesh.ni, njBefore = mesh.nj;
  const int done = upstream ? mesh.ExtendUpstream(choice->lines, choice->bedSlope)
                            : mesh.ExtendDownstream(choice->lines, choice->bedSlope);
  if (done != 1) return;

  CUndoRecord* record = m_history.OpenEdit(CUndoRecord::kExtendMesh);
  // With no record the edit still goes ahead, only unrecorded. The data set's old state has to be
  // taken here, before the rows below are added to it.
  if (record) {
    record->nodesBefore = before;
    record->countNodesBefore = static_cast<int>(before.size());
    record->niBefore = niBefore;
    record->njBefore = njBefore;
    if (edited.dataSet) record->SetDataSetBefore(*edited.dataSet);
  }
  if (edited.dataSet) {
    if (upstream)
      edited.dataSet->PrependRows(choice->lines);
    else
      edited.dataSet->AppendRows(choice->lines);
  }
  for (CNodeStringGroup* group : edited.groups) {
    if (!group) continue;
    if (upstream)
      group->ShiftForPrependedRows(choice->lines);
    else
      group->ShiftForAppendedRows(choice->lines);
  }
  // The after state is taken last, so that it holds the new mesh size and the data set with its
  // added rows.
  if (record) {
    record->SetNodesAfter(mesh.Nodes().data(), static_cast<int>(mesh.Nodes().size()));
    record->niAfter = mesh.ni;
    record->njAfter = mesh.nj;
    if (edited.dataSet) record->SetDataSetAfter(*edited.dataSet);
  }
  m_history.CloseEdit(true);
}
