#include "view/SandBagExchange.h"

#include <optional>
#include <string>
#include <vector>

#include "formats/CaseSideFiles.h"
#include "io/Paths.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

const char* const kInitialBed = "IniBed";

}  // namespace

void CSandBagExchange::OnMeshTimer() {
  CViewState& s = m_state;
  // An activation replaces the mesh under the step (a reader's question runs the event loop).
  if (s.m_bActivating || !s.m_pMeshBlock || !m_context.settings) return;
  const CGlobalSettings& settings = *m_context.settings;
  const std::string caseFolder =
      ToNativePath(settings.projectBasePath) + "_" + settings.meshRunName;
  const std::string exchange = CaseSideFilePath(caseFolder, s.m_strProjectName, ".sandbg10");
  const std::optional<SandBagReport> report = ReadSandBagReport(exchange);
  if (!report || report->count >= 0) return;

  CMeshBlock& mesh = *s.m_pMeshBlock;
  const int layer = mesh.LayerNodeCount();
  const CVariable* bed = s.m_pMeshDataSet ? s.m_pMeshDataSet->PeekVariable(kInitialBed) : nullptr;
  const bool bedFits = bed && static_cast<int>(bed->GetValues().size()) >= layer;
  // An edit since the activation may have grown the mesh.
  s.m_pNodeSandBag.resize(static_cast<std::size_t>(layer), -1);

  std::vector<int> marked;
  std::vector<LeveeBedRecord> records;
  const LargeVector<CMeshNode>& nodes = mesh.Nodes();
  for (int n = 0; n < layer; ++n) {
    if (nodes[n].code <= 0) continue;
    marked.push_back(n);
    records.push_back({n % mesh.ni + 1, n / mesh.ni + 1, bedFits ? bed->GetValue(n) : nodes[n].z});
  }
  if (!records.empty()) {
    const std::string leveeBed = CaseSideFilePath(caseFolder, s.m_strProjectName, ".leveebed");
    // Not written: the report stays unanswered and is read again at the next tick.
    if (!WriteLeveeBedFile(leveeBed, records)) return;
    for (const int n : marked) {
      mesh.SetNodeCode(n, nodes[n].code - kMarkedCodeOffset);
      s.m_pNodeSandBag[n] = -1;
    }
  }
  if (m_context.surface) m_context.surface->Redraw();
  AcknowledgeSandBagReport(exchange, report->time);
}
