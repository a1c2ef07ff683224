/*
 * Replaces the edited mesh with a regular one inside a rectangle the user clicks. The command
 * starts an empty polygon on the current plot layer; each click of the tool comes back through
 * AddCorner, and the fourth squares the polygon, asks for the mesh size and generates. Generation
 * then fills the bed, resets the default variables and fields, saves the mesh, shows it and drops
 * the edit history, in that order, since each step uses what the earlier ones left. The tool state
 * shared with the other tools holds the mode, the number of corners placed and whether a polygon
 * is in progress.
 */
#include "view/RectangularMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "model/Polygon.h"
#include "platform/Platform.h"
#include "project/Project.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/EditedCase.h"
#include "view/MeshEditHost.h"
#include "view/UndoHistory.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"
#include "view/tools/RectangularMeshTool.h"
#include "view/tools/ToolTable.h"

namespace {

constexpr int kElevationGrid = 1000;
constexpr int kCorners = 4;
// A mesh this small in both directions is replaced without asking.
constexpr int kAskFromLines = 4;

// The defaults of the new mesh: name, id when set up again, id when added, value (the bed is
// the node's elevation).
struct DefaultVariable {
  const char* name;
  int setUpId, addedId;
  double value;
};
constexpr DefaultVariable kDefaultVariables[] = {{"Initial Bed Elevation", 0, 1, 0.0},
                                                 {"Initial Water Surface", 1, 0, 1.0},
                                                 {"Bed Roughness", 2, 2, 0.025},
                                                 {"Bed Erodibility", 3, 3, 1.0},
                                                 {"Maximum Deposition Thickness", 4, 4, 90.0},
                                                 {"Maximum Erosion Thickness", 5, 5, -90.0}};
// Also picks out, in SetDefaultValues, the one variable that is filled from the nodes instead of
// the table.
constexpr const char* kBedVariable = "Initial Bed Elevation";

// The whole number of lines in `length` at `step`, when there is one an int holds.
bool WholeLines(double length, double step, int& lines) {
  // The test is negated so that a NaN step is refused along with zero and negative ones.
  if (!(step > 0.0) || !std::isfinite(length)) return false;
  const double count = std::floor(length / step);
  // Converting a double too large for an int is undefined, so the range is checked first; the
  // negation also catches infinity and NaN. A length of 10 at step 3 gives floor(3.33), so 3.
  if (!(count < static_cast<double>(std::numeric_limits<int>::max()))) return false;
  lines = static_cast<int>(count);
  return true;
}

}  // namespace

// The tool's callback captures this object, so the tool, which the object owns, must not be used
// after it is gone.
CRectangularMesh::CRectangularMesh(CViewContext& context, CViewState& state, CToolState& toolState,
                                   CUndoHistory& history, CVariableDisplay& display,
                                   IMeshEditHost& host)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_history(history),
      m_display(display),
      m_host(host),
      m_tool(std::make_unique<CRectangularMeshTool>(
          toolState, [this](double x, double y) { AddCorner(x, y); })) {}

// Defined here because the header only declares IMouseTool, and deleting through the unique_ptr
// needs the complete type.
CRectangularMesh::~CRectangularMesh() = default;

void CRectangularMesh::Register(CCommandRouter& router) {
  router.Register(
      kGenerateRectangularMesh, [this] { OnGenerateRectangularMesh(); },
      [this](CCmdUI& ui) { OnUpdateGenerateRectangularMesh(ui); });
}

void CRectangularMesh::RegisterTools(CToolTable& table) {
  table.Register(kToolRectangularMesh, *m_tool);
}

void CRectangularMesh::OnUpdateGenerateRectangularMesh(CCmdUI& ui) const {
  const CGlobalSettings& settings = *m_context.settings;
  const bool enabled = settings.dataLoaded != 0 &&
                       ModelModeOf(settings.modelMode) == ModelMode::DigitalElevationModel;
  ui.Enable(enabled);
  ui.SetCheck(enabled && m_toolState.m_nToolMode == kToolRectangularMesh);
}

// Looked up afresh on each use, since the scene can be absent or its current layer can change.
// Callers must handle null.
CPlotLayer* CRectangularMesh::Layer() const {
  return m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
}

void CRectangularMesh::OnGenerateRectangularMesh() {
  const CMeshBlock* mesh = CEditedCase::Of(m_context).mesh;
  // The question comes only when both directions have at least 4 lines; a 3 by 50 mesh is replaced
  // without asking.
  if (mesh && mesh->ni >= kAskFromLines && mesh->nj >= kAskFromLines &&
      ShowMessage("Do you want to create a new mesh?", "QOVA-GUI-Question", MessageButtons::YesNo,
                  MessageIcon::Question) != MessageAnswer::Yes)
    return;
  // A polygon of Define a Polygon is ended: this tool places a rectangle of its own.
  const bool ownPolygon = m_toolState.m_nToolMode == kToolRectangularMesh;
  m_toolState.m_nToolMode = kToolRectangularMesh;
  // Choosing the command again in the middle of a placement keeps the corners already clicked.
  // ownPolygon had to be read before the mode was overwritten above, or every polygon in progress
  // would count as this tool's.
  if (m_toolState.m_bPolygonStarted == 1 && ownPolygon) return;
  m_toolState.m_bPolygonStarted = 0;
  m_toolState.m_nToolStage = 0;
  StartPolygon();
}

// Removes the layer's current polygon, if it has vertices, and adds an empty one for the clicks to
// fill. Without a plot layer nothing starts and the started flag stays 0.
void CRectangularMesh::StartPolygon() {
  CPlotLayer* layer = Layer();
  if (!layer) return;
  if (const CPolygon* current = layer->Polygons().GetCurrent()) {
    // Deletion works by position, so the mean of up to four vertices is used: corners (0,0),
    // (4,0), (4,2) and (0,2) give the centre (2,1).
    const int count = std::min(current->GetVertexCount(), kCorners);
    if (count > 0) {
      double x = 0.0, y = 0.0;
      for (int v = 0; v < count; ++v) x += current->GetXs()[v], y += current->GetYs()[v];
      layer->DeletePolygonAt(x / count, y / count);
    }
  }
  layer->AddPolygon();
  m_toolState.m_bPolygonStarted = 1;
}

void CRectangularMesh::AddCorner(double x, double y) {
  CPlotLayer* layer = Layer();
  CPolygon* polygon = layer ? layer->Polygons().GetCurrent() : nullptr;
  if (!polygon) return;
  const CGlobalSettings& settings = *m_context.settings;
  // The stage counts the corners placed, so the first click makes it 1 and fills vertex 0, and the
  // fourth makes it 4 and completes the shape.
  ++m_toolState.m_nToolStage;
  polygon->AddVertex(m_toolState.m_nToolStage - 1, x, y);
  polygon->SetOffset(settings.originX, settings.originY);
  layer->Polygons().SetVisible(1);
  if (m_toolState.m_nToolStage != kCorners) {
    m_display.RefreshVariableDisplay();
    return;
  }
  // Squared before the size is asked for, because LinesFor measures just two sides, from corner 0
  // to corners 1 and 3.
  polygon->MakeRectangle();
  m_context.surface->Redraw();
  SizeAndGenerate(*polygon);
  // Runs whether the size was cancelled, refused or used, so the tool does not stay active after
  // the fourth corner.
  EndRun();
}

// Mode 1 takes the typed counts; any other mode divides the sides by the element lengths. With
// sides of 120 and 50, lengthI 5 and lengthJ 10, ni is 50 / 5 = 10 and nj is 120 / 10 = 12,
// whichever side was clicked first.
bool CRectangularMesh::LinesFor(const MeshSizeChoice& choice, const CPolygon& rectangle, int& ni,
                                int& nj) {
  if (rectangle.GetVertexCount() != kCorners) return false;
  if (choice.mode == 1) {
    ni = choice.imax;
    nj = choice.jmax;
  } else {
    const auto& x = rectangle.GetXs();
    const auto& y = rectangle.GetYs();
    const double along = std::hypot(x[1] - x[0], y[1] - y[0]);
    const double across = std::hypot(x[3] - x[0], y[3] - y[0]);
    const double shorter = along <= across ? along : across;
    const double longer = along <= across ? across : along;
    if (!WholeLines(shorter, choice.lengthI, ni) || !WholeLines(longer, choice.lengthJ, nj))
      return false;
  }
  // Applies to typed counts as well as to computed ones.
  return ni >= 3 && nj >= 3;
}

void CRectangularMesh::SizeAndGenerate(CPolygon& rectangle) {
  const std::optional<MeshSizeChoice> choice = m_host.AskMeshSize();
  // Cancelling removes the rectangle, found by its centre. A size that LinesFor refuses leaves the
  // rectangle on the layer and the mesh untouched.
  if (!choice) {
    double x = 0.0, y = 0.0;
    for (int v = 0; v < kCorners; ++v) x += rectangle.GetXs()[v], y += rectangle.GetYs()[v];
    if (CPlotLayer* layer = Layer()) layer->DeletePolygonAt(x / kCorners, y / kCorners);
    return;
  }
  int ni = 0, nj = 0;
  if (LinesFor(*choice, rectangle, ni, nj)) Generate(rectangle, ni, nj);
}

bool CRectangularMesh::Generate(const CPolygon& rectangle, int ni, int nj) {
  const CEditedCase edited = CEditedCase::Of(m_context);
  if (!edited.mesh) return false;
  try {
    if (edited.mesh->GenerateFromQuadrilateral(rectangle.GetXs(), rectangle.GetYs(), ni, nj) != 1)
      return false;
  } catch (const std::bad_alloc&) {
    ShowError("There is not enough memory for a mesh of " + std::to_string(ni) + " x " +
                  std::to_string(nj) + " nodes; the mesh is kept as it was.",
              "QOVA_GUI");
    return false;
  }
  // Without an elevation grid the new mesh keeps the generator's zero bed.
  if (const CMeshBlock* grid = edited.caseData->PeekMeshBlockById(kElevationGrid))
    grid->InterpolateElevationsTo(edited.mesh);
  // Must follow the elevation interpolation, because the bed variable is copied from the nodes' z.
  SetDefaultValues();
  m_context.settings->variableName = kBedVariable;
  CProject* project = LoadedProject(m_context);
  const std::string& path = m_state.m_strGeometryFile;
  // A failed save, or no loaded project, is only reported: the new mesh is already in memory and
  // is still shown.
  if (!project || project->SaveMesh(path) != 1)
    ShowError("The new mesh could not be written to " + path + ".", "QOVA_GUI-File Save Error");
  ShowNewMesh();
  ForgetEditHistory();
  return true;
}

void CRectangularMesh::SetDefaultValues() {
  const CEditedCase edited = CEditedCase::Of(m_context);
  CDataSet* data = edited.dataSet;
  const CMeshBlock& mesh = *edited.mesh;
  if (!data) return;
  const CGlobalSettings& settings = *m_context.settings;
  const int ni = mesh.ni, nj = mesh.nj, count = ni * nj;
  // Read before the loop, whose first entry adds the bed and would change the answer. In a data
  // set without a bed, added variables take addedId, so the bed gets 1 and the water surface 0;
  // otherwise a missing one takes setUpId.
  const bool fresh = data->PeekVariable(kBedVariable) == nullptr;
  for (const DefaultVariable& item : kDefaultVariables) {
    CVariable* variable = data->PeekVariable(item.name);
    if (!variable) {
      data->AddVariable(item.name, fresh ? item.addedId : item.setUpId, ni, nj, 1);
      variable = data->PeekVariable(item.name);
    } else if (variable->GetCount() != count) {
      variable->SetUp(item.name, item.setUpId, ni, nj, 1);
    }
    if (!variable) continue;
    const bool bed = std::string(item.name) == kBedVariable;
    for (int n = 0; n < count; ++n)
      variable->WriteValueInPlace(n, bed ? mesh.Nodes()[n].z : item.value);
    // The values are written in place one by one, so the ranges are brought up to date once at the
    // end.
    variable->RecomputeRanges();
  }
  // Keeps the division below from dividing by zero. With 4 size classes each starts at 0.25, so
  // the composition adds up to 1.
  const int sizeClasses = std::max(settings.sizeClassCount, 1);
  const struct {
    const char* name;
    int id, components;
    double value;
  } fields[] = {{"Layer Thickness", 0, settings.bedLayerCount, 0.05},
                {"Layer Sample", 1, settings.bedLayerCount, 1.0},
                {"Initial Bed Composition", 2, settings.sizeClassCount, 1.0 / sizeClasses}};
  for (const auto& item : fields) {
    CField* field = data->PeekField(item.name);
    if (!field) {
      data->AddField(item.name, item.id, item.components, ni, nj, 1);
      field = data->PeekField(item.name);
    } else if (field->GetComponentCount() > 0 && field->GetComponent(0)->GetCount() != count) {
      field->SetUp(item.name, item.id, item.components, ni, nj, 1);
    }
    if (!field) continue;
    // Goes by the field's own component count, since a field that already existed need not have
    // been set up again here.
    for (int c = 0; c < field->GetComponentCount(); ++c) {
      CVariable* component = field->GetComponent(c);
      for (int n = 0; n < count; ++n) component->WriteValueInPlace(n, item.value);
      component->RecomputeRanges();
    }
  }
}

void CRectangularMesh::ShowNewMesh() {
  m_history.RebindDisplay();
  const CEditedCase edited = CEditedCase::Of(m_context);
  CPlotLayer* layer = Layer();
  if (!layer || !edited.dataSet) return;
  CVariable* bed = edited.dataSet->PeekVariable(kBedVariable);
  layer->SetVariableValues(bed);
  layer->SetElevationValues(edited.dataSet->PeekVariable("Initial Water Surface"));
  m_state.m_pVariable = bed;
  // Points into the bed variable's own values, so it has to be set again after the variable is
  // resized. Without a bed both pointers are null.
  m_state.m_pValues = bed ? const_cast<double*>(bed->GetValues().data()) : nullptr;
}

void CRectangularMesh::ForgetEditHistory() { m_history.Forget(); }

void CRectangularMesh::EndRun() {
  m_toolState.m_nToolMode = kToolPan;
  m_toolState.m_nToolStage = 0;
  m_toolState.m_bPolygonStarted = 0;
  m_display.RefreshVariableDisplay();
}
