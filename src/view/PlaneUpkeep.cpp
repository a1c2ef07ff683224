/*
 * Adds or removes one grid line or one level throughout the case and brings the 3D planes, their
 * layers and the view's pointers back in step. An edit cuts or widens the objects that cross it,
 * then inserts or drops the whole plane that lies along it, then changes the plane count and binds
 * the layers again. Fresh tool edits first open an undo record if there is a history, and a
 * deletion copies into it what will be lost. Replays run the same edit from such a record. Working
 * planes and the bar are renewed last, after the counts.
 */
#include "view/PlaneUpkeep.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/IdList.h"
#include "model/UndoRecord.h"
#include "project/Project.h"
#include "render/Scene.h"
#include "view/BoundaryReload.h"
#include "view/EditedCase.h"
#include "view/MonitorPointIndexing.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/PlaneRenumbering.h"
#include "view/UndoHistory.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

namespace {

// Orientation numbers, which index the plane families. A JK plane has a fixed i, a KI plane a
// fixed j and an IJ plane a fixed level, so there are NI planes of JK, NJ of KI and one IJ plane
// per level.
constexpr int kIJ = 0, kJK = 1, kKI = 2;
constexpr int kPointDischargeGroup = 5;

bool IsI(MeshDirection line) { return line == MeshDirection::I; }

std::string Numbered(const char* prefix, int index) { return prefix + std::to_string(index); }

// The family of planes whose name carries this infix and a plane index at its end, -1 for none.
int PlaneFamilyOfName(const std::string& name) {
  // Every entry of the data set is asked, so the name's digits are found once and no string is
  // made on the way.
  const std::size_t digits = name.find_last_not_of("0123456789") + 1;
  // An empty or all-digit name gives npos + 1 = 0, and a name without digits at its end gives its
  // full length; neither can name a plane. "Initial Bed Elevation_IJ_12" is split in front of 12,
  // while "3D_ID" ends here with -1.
  if (digits == 0 || digits >= name.size()) return -1;
  const std::string_view head(name.data(), digits);
  for (int o = 0; o < kPlaneOrientationCount; ++o)
    if (head.ends_with(FindPlaneFamily(o)->infix)) return o;
  return -1;
}

std::vector<double> ReadLine(const CVariable& v, MeshDirection line, int index) {
  std::vector<double> values;
  const int ni = v.GetNI(), nj = v.GetNJ(), nk = std::max(1, v.GetNK());
  const int across = IsI(line) ? nj : ni;
  for (int k = 0; k < nk; ++k)
    for (int p = 0; p < across; ++p) {
      const int i = IsI(line) ? index : p, j = IsI(line) ? p : index;
      values.push_back(v.GetValue((k * nj + j) * ni + i));
    }
  return values;
}

// Counterpart of ReadLine. A list of another length than the line is refused whole, so a record
// that does not fit leaves the variable as it was rather than half written. The ranges are
// recomputed once, after the last value.
void WriteLine(CVariable& v, MeshDirection line, int index, const std::vector<double>& values) {
  const int ni = v.GetNI(), nj = v.GetNJ(), nk = std::max(1, v.GetNK());
  const int across = IsI(line) ? nj : ni;
  if (values.size() != static_cast<std::size_t>(across * nk)) return;
  std::size_t n = 0;
  for (int k = 0; k < nk; ++k)
    for (int p = 0; p < across; ++p) {
      const int i = IsI(line) ? index : p, j = IsI(line) ? p : index;
      v.WriteValueInPlace((k * nj + j) * ni + i, values[n++]);
    }
  v.RecomputeRanges();
}

void WriteMeshLine(CMeshBlock& mesh, MeshDirection line, int index,
                   const std::vector<CMeshNode>& nodes) {
  const int across = IsI(line) ? mesh.nj : mesh.ni;
  if (nodes.size() != static_cast<std::size_t>(across)) return;
  {
    CMeshNodeEdit edit = mesh.EditNodes();
    for (int p = 0; p < across; ++p)
      (IsI(line) ? edit.Node(index, p) : edit.Node(p, index)) = nodes[static_cast<std::size_t>(p)];
  }
  mesh.BuildCellList();
}

// A line operation on a variable or on every component of a field.
template <typename Entry>
void LineOperation(Entry& entry, MeshDirection line, bool insert, int index, double t) {
  if (insert) {
    if (IsI(line))
      entry.InsertILine(index, t);
    else
      entry.InsertJLine(index, t);
  } else if (IsI(line)) {
    entry.DeleteILine(index);
  } else {
    entry.DeleteJLine(index);
  }
}

// Exact at the ends: a plane interpolated at 0 or 1 is a copy of its neighbour.
double Between(double left, double right, double t) {
  if (t <= 0.0) return left;
  // In floating point left + (right - left) can miss right by a rounding error, so t = 1 returns
  // right itself; UndoDeletion depends on this when it restores a last line. In between, 2 and 6
  // at t = 0.25 give 3.
  if (t >= 1.0) return right;
  return left + (right - left) * t;
}

void Interpolate(const CVariable& left, const CVariable& right, double t, CVariable& into) {
  const int n = std::min(left.GetCount(), right.GetCount());
  double low = CVariable::kEmptyMin, high = CVariable::kEmptyMax;
  for (int v = 0; v < n; ++v) {
    const double value = Between(left.GetValue(v), right.GetValue(v), t);
    into.WriteValueInPlace(v, value);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  if (n == 0) return;
  into.SetRange(low, high);
  into.SetXYPair(low, high);
}

void BindLayer(CPlotLayer& layer, const CMeshBlock& mesh, CVariable* bed) {
  // The layer is handed the address of the mesh's node array and of its cell list, so it must be
  // bound again after an edit that may move or resize them. Without a bed, the values and heights
  // set before are not touched here.
  layer.SetGrid(mesh.Nodes().data(), mesh.ni, mesh.nj, mesh.nk);
  layer.SetNodeCodes(mesh.normalCode, mesh.deadCode, mesh.specialCode);
  layer.SetCells(&mesh.cells, mesh.cellCount);
  if (bed) {
    layer.SetVariableValues(bed);
    layer.SetElevationValues(bed);
  }
}

std::vector<CPlotLayer*>& LayerTable(CPlaneState& state, int orientation) {
  if (orientation == kJK) return state.m_ppPlaneLayersJK;
  if (orientation == kKI) return state.m_ppPlaneLayersKI;
  return state.m_ppPlaneLayersIJ;
}

}  // namespace

CCaseData* CPlaneUpkeep::Case() const {
  return m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
}

CDataSet* CPlaneUpkeep::Data() const {
  CCaseData* caseData = Case();
  return caseData && m_context.settings ? caseData->PeekDataSet(m_context.settings->projectBasePath)
                                        : nullptr;
}

int CPlaneUpkeep::Count(int orientation) const { return m_planes.PlaneCount(orientation); }

CPlaneUpkeep::Edit CPlaneUpkeep::LineEdit(MeshDirection line) {
  Edit edit;
  edit.line = line;
  edit.edited = IsI(line) ? kJK : kKI;
  edit.across = IsI(line) ? kKI : kJK;
  return edit;
}

CPlaneUpkeep::Edit CPlaneUpkeep::LevelEdit() {
  Edit edit;
  edit.level = true;
  edit.edited = kIJ;
  return edit;
}

int CPlaneUpkeep::EditCount(const Edit& edit) const { return Count(edit.edited); }

// Lists what the edit crosses and must therefore cut or widen, together with the direction the
// line has in that object. The planes of the edited family are absent, because they appear or
// vanish whole. Entries are matched by the current counts, so call this when counts and stored
// sizes agree: before Apply changes them, or after it has finished.
CPlaneUpkeep::Cut CPlaneUpkeep::CutOf(const Edit& edit) const {
  Cut cut;
  CCaseData* caseData = Case();
  CDataSet* data = Data();
  if (!caseData) return cut;
  auto planeMeshes = [&](int orientation, MeshDirection along) {
    for (int p = 0; p < Count(orientation); ++p)
      if (CMeshBlock* mesh =
              caseData->PeekMeshBlock(Numbered(FindPlaneFamily(orientation)->meshPrefix, p)))
        cut.meshes.emplace_back(mesh, along);
  };
  if (edit.level) {
    planeMeshes(kKI, MeshDirection::I);
    planeMeshes(kJK, MeshDirection::I);
  } else {
    if (CMeshBlock* mesh = caseData->PeekMeshBlock(m_context.settings->projectBasePath))
      cut.meshes.emplace_back(mesh, edit.line);
    planeMeshes(kIJ, edit.line);
    planeMeshes(edit.across, MeshDirection::J);
  }
  if (!data) return cut;
  const int ni = Count(kJK), nj = Count(kKI);
  // Entries are chosen by name: a plane entry follows its family, every other one of NI x NJ
  // values is a per-column entry of the 2D mesh.
  auto direction = [&](const std::string& name, const CVariable& values, MeshDirection& along) {
    const int family = PlaneFamilyOfName(name);
    if (edit.level) {
      along = MeshDirection::I;
      return family == kJK || family == kKI;
    }
    // Planes of the crossed family measure levels by NI or NJ, so the size test below would
    // generally turn them away; the name alone decides.
    if (family == edit.across) {
      along = MeshDirection::J;
      return true;
    }
    along = edit.line;
    // A plane of the edited family fails here by its name even when its size happens to be NI x
    // NJ. Entries with more than one layer are left out too.
    return (family == -1 || family == kIJ) && values.GetNI() == ni && values.GetNJ() == nj &&
           values.GetNK() <= 1;
  };
  MeshDirection along = MeshDirection::I;
  for (CVariable* variable : data->VariableIndex())
    if (direction(variable->GetName(), *variable, along))
      cut.variables.emplace_back(variable, along);
  for (CField* field : data->FieldIndex()) {
    const CVariable* first = field->GetComponent(0);
    if (first && direction(field->GetName(), *first, along)) cut.fields.emplace_back(field, along);
  }
  return cut;
}

bool CPlaneUpkeep::Apply(const Edit& edit, bool insert, int index, double t) {
  CCaseData* caseData = Case();
  if (!caseData || !m_context.settings) return false;
  const int count = EditCount(edit);
  if (insert ? (index < 0 || index > count - 2)
             : (index < 0 || index >= count || count <= 2 ||
                (edit.level && (index == 0 || index == count - 1))))
    return false;

  // The cut is collected before the planes are renumbered and the counts change, as its name and
  // size tests hold only for the state before the edit.
  const Cut cut = CutOf(edit);
  for (const auto& [mesh, along] : cut.meshes) {
    if (insert)
      GridLineChange::InsertMeshLine(*mesh, along, index, t);
    else
      GridLineChange::DeleteMeshLine(*mesh, along, index);
  }
  for (const auto& [variable, along] : cut.variables)
    LineOperation(*variable, along, insert, index, t);
  for (const auto& [field, along] : cut.fields) LineOperation(*field, along, insert, index, t);
  if (edit.level) RenumberLevels(index, insert ? 1 : -1);

  // Both plane steps read Count as the number of planes before the edit, so SetCount must come
  // after them, and RebindFamily, which needs the new number, after SetCount.
  if (insert)
    InsertPlane(edit.edited, index, t);
  else
    DropPlane(edit.edited, index);
  SetCount(edit.edited, count + (insert ? 1 : -1));
  for (int o = 0; o < kPlaneOrientationCount; ++o) RebindFamily(o);
  if (!edit.level) RebindBaseLayer();
  return true;
}

// "3D_ID" holds each column's lowest level: levels from `from` on move by one.
void CPlaneUpkeep::RenumberLevels(int from, int step) {
  CDataSet* data = Data();
  CVariable* levels = data ? data->PeekVariable("3D_ID") : nullptr;
  if (!levels) return;
  for (int n = 0; n < levels->GetCount(); ++n) {
    const int v = static_cast<int>(levels->GetValue(n));
    if (v >= from) levels->SetValue(n, v + step);
  }
}

void CPlaneUpkeep::InsertPlane(int orientation, int cell, double t) {
  const PlaneFamily& family = *FindPlaneFamily(orientation);
  CCaseData& caseData = *Case();
  CDataSet* data = Data();
  CPlotLayerGroup* group = m_context.scene ? m_context.scene->GetLayerGroup(family.group) : nullptr;
  const int count = Count(orientation);
  // Planes behind the cell move up first, which frees number cell + 1 for the new one and puts its
  // right neighbour at cell + 2. With 5 planes and cell 1, planes 2 to 4 become 3 to 5 and the new
  // plane 2 lies between 1 and 3.
  PlaneRenumbering::Shift(caseData, data, group, family, cell + 1, count, +1);
  // The list of added planes counts from 1, so plane cell + 1 stands there as cell + 2.
  if (CIdList* added = m_planes.AddedPlanes(orientation))
    PlaneRenumbering::ShiftAddedPlanes(*added, cell + 2, +1, 0);

  const PlaneObjects left = PlaneRenumbering::Find(caseData, data, group, family, cell);
  const PlaneObjects right = PlaneRenumbering::Find(caseData, data, group, family, cell + 2);
  const int k = cell + 1;
  if (left.mesh && right.mesh) {
    caseData.AddMeshBlock(Numbered(family.meshPrefix, k), k, left.mesh->ni, left.mesh->nj, 1);
    if (CMeshBlock* mesh = caseData.PeekMeshBlock(Numbered(family.meshPrefix, k))) {
      // The new mesh starts as a copy of the left plane and only its coordinates are moved towards
      // the right one; whatever else the copy brings along is the left plane's.
      mesh->CopyFrom(*left.mesh);
      {
        CMeshNodeEdit nodes = mesh->EditNodes();
        const std::size_t n = std::min(nodes.size(), right.mesh->Nodes().size());
        for (std::size_t p = 0; p < n; ++p) {
          const CMeshNode& r = right.mesh->Nodes()[p];
          nodes[p].x = Between(nodes[p].x, r.x, t);
          nodes[p].y = Between(nodes[p].y, r.y, t);
          nodes[p].z = Between(nodes[p].z, r.z, t);
        }
      }
      mesh->BuildCellList();
    }
  }
  if (!data) return;
  const std::string suffix = family.infix + std::to_string(k);
  for (int s = 0; s < kPlaneVariableSlots; ++s) {
    const CVariable* l = left.variables[s];
    const CVariable* r = right.variables[s];
    // A slot the left plane does not fill stays empty on the new plane. If only the right one
    // lacks it, left is interpolated with itself, which gives a copy of left for every t.
    if (!l) continue;
    data->AddVariable(PlaneSlotName(s) + suffix, PlaneSlotId(s, k), l->GetNI(), l->GetNJ(), 1);
    if (CVariable* into = data->PeekVariable(PlaneSlotName(s) + suffix))
      Interpolate(*l, r ? *r : *l, t, *into);
  }
  if (CField* l = left.field) {
    const CVariable* first = l->GetComponent(0);
    if (!first) return;
    data->AddField(kSuspendedLoadParent + suffix, k, l->GetComponentCount(), first->GetNI(),
                   first->GetNJ(), 1);
    CField* into = data->PeekField(kSuspendedLoadParent + suffix);
    for (int c = 0; into && c < l->GetComponentCount(); ++c) {
      const CVariable* lc = l->GetComponent(c);
      const CVariable* rc = right.field ? right.field->GetComponent(c) : nullptr;
      if (lc && into->GetComponent(c)) Interpolate(*lc, rc ? *rc : *lc, t, *into->GetComponent(c));
    }
  }
}

void CPlaneUpkeep::DropPlane(int orientation, int removed) {
  const PlaneFamily& family = *FindPlaneFamily(orientation);
  CCaseData& caseData = *Case();
  CDataSet* data = Data();
  CPlotLayerGroup* group = m_context.scene ? m_context.scene->GetLayerGroup(family.group) : nullptr;
  const PlaneObjects dropped = PlaneRenumbering::Find(caseData, data, group, family, removed);
  // The layer leaves every list that names it before it is deleted.
  if (CIdList* added = m_planes.AddedPlanes(orientation))
    PlaneRenumbering::ShiftAddedPlanes(*added, removed + 2, -1, removed + 1);
  for (CPlotLayer*& entry : LayerTable(m_planes.State(), orientation))
    if (entry == dropped.layer) entry = nullptr;
  if (dropped.layer && m_context.surface) m_context.surface->MakeCurrent();
  PlaneRenumbering::Drop(caseData, data, group, dropped);
  // The planes behind close the gap only after the drop, or two planes would carry one number for
  // a time. Removing plane 2 of 5 turns 3 and 4 into 2 and 3.
  PlaneRenumbering::Shift(caseData, data, group, family, removed + 1, Count(orientation), -1);
}

// The plane layer table holds the family's added layers by plane number, growing when the
// room runs out; every layer is bound to its plane again.
void CPlaneUpkeep::RebindFamily(int orientation) {
  const PlaneFamily& family = *FindPlaneFamily(orientation);
  CCaseData& caseData = *Case();
  CDataSet* data = Data();
  const int count = Count(orientation);
  std::vector<CPlotLayer*>& table = LayerTable(m_planes.State(), orientation);
  // The table grows but never shrinks. After a deletion from 5 planes to 4 it still has 5 entries,
  // and the loop below sets the last to null because its number is no longer below the count.
  if (table.size() < static_cast<std::size_t>(count)) table.resize(static_cast<std::size_t>(count));
  CPlotLayerGroup* group =
      m_context.scene ? m_context.scene->LayerGroups().PeekFirst(
                            [&](const CPlotLayerGroup& g) { return g.GetName() == family.group; })
                      : nullptr;
  for (std::size_t n = 0; n < table.size(); ++n) {
    const int k = static_cast<int>(n);
    const PlaneObjects plane = k < count && group
                                   ? PlaneRenumbering::Find(caseData, data, group, family, k)
                                   : PlaneObjects{};
    table[n] = plane.layer;
    if (plane.layer && plane.mesh)
      BindLayer(*plane.layer, *plane.mesh, plane.variables[kPlaneBedSlot]);
  }
}

// The mesh's own layer in group 0 follows the edited mesh: its bed, and the water surface as
// heights when the set has one; dry cells are no longer masked.
void CPlaneUpkeep::RebindBaseLayer() {
  if (!m_context.scene) return;
  const std::string& base = m_context.settings->projectBasePath;
  CPlotLayerGroup* group = m_context.scene->LayerGroups().PeekFirst(
      [](const CPlotLayerGroup& g) { return g.GetId() == 0; });
  CPlotLayer* layer =
      group ? group->Layers().PeekFirst([&](const CPlotLayer& l) { return l.GetName() == base; })
            : nullptr;
  CCaseData* caseData = Case();
  const CMeshBlock* mesh = caseData ? caseData->PeekMeshBlock(base) : nullptr;
  if (!layer || !mesh) return;
  CDataSet* data = Data();
  BindLayer(*layer, *mesh, data ? data->PeekVariable("Initial Bed Elevation") : nullptr);
  // BindLayer has just made the bed the heights, so the water surface has to be set after it to
  // take effect.
  if (const CVariable* surface = data ? data->PeekVariable("Water Surface") : nullptr)
    layer->SetElevationValues(surface);
  layer->Style().dryArea = 0;
}

void CPlaneUpkeep::SetCount(int orientation, int count) {
  CGlobalSettings& settings = *m_context.settings;
  if (orientation == kIJ) settings.levelCount = count;
  if (orientation == kJK) settings.planeCountJK = count;
  if (orientation == kKI) settings.planeCountKI = count;
  if (CProject* project = LoadedProject(m_context)) {
    project->CaseMesh().m_nI = settings.planeCountJK;
    project->CaseMesh().m_nJ = settings.planeCountKI;
  }
  int& current = *m_planes.CurrentPlane(orientation);
  // Current planes count from 1, so a current plane 5 becomes 4 when 4 planes remain. The inner
  // max keeps the bounds in order for a count of 0, which std::clamp requires.
  current = std::clamp(current, 1, std::max(1, count));
}

// The working planes show their current planes again and the bar takes the new counts.
void CPlaneUpkeep::Renew(const Edit& edit) {
  // The shown values were cut or dropped with their plane: the view's pointers follow.
  if (m_state.m_pVariable) {
    // Only addresses are compared, since the shown variable may already be deleted and must not be
    // read before it is found. A missing data set leaves held false and clears both pointers.
    CDataSet* data = Data();
    bool held = false;
    if (data)
      for (const auto& variable : data->Variables())
        held = held || variable.get() == m_state.m_pVariable;
    if (!held) m_state.m_pVariable = nullptr;
    // Even a variable that is still there gets its value address taken again, because a line
    // inserted or deleted can move the array.
    m_state.m_pValues = m_state.m_pVariable ? m_state.m_pVariable->GetValues().data() : nullptr;
  }
  for (int o = 0; o < kPlaneOrientationCount; ++o)
    m_planes.BuildPlaneLayer(*m_planes.CurrentPlane(o) - 1, m_context.settings->variableName, o,
                             kWorkingPlaneMode);
  if (edit.level) {
    m_bar.OnPlaneIJ();
    m_bar.OnPlaneJK();
    m_bar.OnPlaneKI();
    if (m_history) m_history->Counters().m_bMeshSizeChanged = 1;
  } else {
    if (m_context.scene) m_context.scene->GetLayerGroup("Plane_IJ");
    if (edit.edited == kJK)
      m_bar.OnPlaneJK();
    else
      m_bar.OnPlaneKI();
    m_bar.OnPlaneIJ();
  }
  if (m_context.surface) m_context.surface->Redraw();
}

// --- the operations ---------------------------------------------------------------------------

bool CPlaneUpkeep::InsertLine(MeshDirection line, int cell, double t) {
  // This route writes no undo record and leaves node strings and monitor points where they are,
  // unlike a fresh AddLineAt. A refused cell returns false before anything is changed or redrawn.
  const Edit edit = LineEdit(line);
  if (!Apply(edit, true, cell, t)) return false;
  Renew(edit);
  return true;
}

bool CPlaneUpkeep::DeleteLine(MeshDirection line, int removed) {
  const Edit edit = LineEdit(line);
  if (!Apply(edit, false, removed, 0.0)) return false;
  Renew(edit);
  return true;
}

bool CPlaneUpkeep::InsertLevel(int cell, double t) {
  const Edit edit = LevelEdit();
  if (!Apply(edit, true, cell, t)) return false;
  Renew(edit);
  return true;
}

bool CPlaneUpkeep::DeleteLevel(int removed) {
  const Edit edit = LevelEdit();
  if (!Apply(edit, false, removed, 0.0)) return false;
  Renew(edit);
  return true;
}

// The point is located on the top IJ plane, and the cell found there and its local coordinate give
// the place of the new line. A replay other than 0 changes the geometry but writes no record and
// moves no node strings or monitor points.
void CPlaneUpkeep::AddLineAt(MeshDirection line, const double* x, const double* y, const double* z,
                             int replay) {
  CCaseData* caseData = Case();
  if (!caseData || !m_context.settings || !x || !y || !z) return;
  CMeshBlock* top = caseData->PeekMeshBlock(Numbered("Mesh_IJ_", Count(kIJ) - 1));
  if (!top || !top->LocatePoint(*x, *y)) return;
  const int cell = IsI(line) ? top->cellI : top->cellJ;
  const double t = IsI(line) ? top->xi : top->eta;
  const Edit edit = LineEdit(line);
  // The same limit as in Apply, tested here so that no undo record is opened for an edit that
  // would be refused.
  if (cell < 0 || cell > EditCount(edit) - 2) return;
  CUndoRecord* record = nullptr;
  if (replay == 0 && m_history)
    record = m_history->OpenEdit(IsI(line) ? CUndoRecord::kInsertILine : CUndoRecord::kInsertJLine);
  if (record) {
    record->lineI = top->cellI;
    record->lineJ = top->cellJ;
    record->nodeIndex = top->nearestIndex;
    record->fraction = t;
    record->fraction2 = top->eta;
    record->pointAfter = {*x, *y, *z};
  }
  Apply(edit, true, cell, t);
  if (replay == 0) ShiftNodeStrings(line, true, cell);
  Renew(edit);
}

void CPlaneUpkeep::DeleteLineAt(MeshDirection line, const double* x, const double* y,
                                const double* z, int replay) {
  CCaseData* caseData = Case();
  if (!caseData || !m_context.settings || !x || !y || !z) return;
  CMeshBlock* top = caseData->PeekMeshBlock(Numbered("Mesh_IJ_", Count(kIJ) - 1));
  if (!top) return;
  top->LocatePoint(*x, *y);  // the nearest node counts, inside a cell or not
  const int removed = IsI(line) ? top->nearestI : top->nearestJ;
  const Edit edit = LineEdit(line);
  if (removed < 0 || removed >= EditCount(edit) || EditCount(edit) <= 2) return;
  CUndoRecord* record = nullptr;
  if (replay == 0 && m_history)
    record = m_history->OpenEdit(IsI(line) ? CUndoRecord::kDeleteILine : CUndoRecord::kDeleteJLine);
  if (record) {
    record->lineI = IsI(line) ? removed : top->cellI;
    record->lineJ = IsI(line) ? top->cellJ : removed;
    record->nodeIndex = top->nearestIndex;
    record->fraction = IsI(line) ? top->xi : top->eta;
    record->fraction2 = top->eta;
    record->pointAfter = {*x, *y, *z};
    if (m_monitors) record->monitorsBefore = m_monitors->Points();
    // Keep has to run before Apply, while the line and its plane still exist; UndoDeletion takes
    // its exact values from here.
    Keep(edit, removed, *record);
  }
  Apply(edit, false, removed, 0.0);
  if (replay == 0) ShiftNodeStrings(line, false, removed);
  Renew(edit);
}

// Moves the node strings and monitor points that refer to grid lines, then closes the edit. It
// belongs after Apply, is left out in a replay, and is the step that ends a record opened by
// AddLineAt or DeleteLineAt.
void CPlaneUpkeep::ShiftNodeStrings(MeshDirection line, bool insert, int index) {
  const CEditedCase edited = CEditedCase::Of(m_context);
  CProject* project = LoadedProject(m_context);
  const CNodeStringGroup::RemovalObserver forget = [project](const CNodeStringSegment* segment) {
    if (project) project->ForgetSegment(segment);
  };
  for (int g = 0; g < kEditedGroupCount; ++g) {
    CNodeStringGroup* group = edited.groups[g];
    if (!group) continue;
    if (insert) {
      if (IsI(line))
        group->ShiftForInsertedILine(index);
      else
        group->ShiftForInsertedJLine(index);
    } else if (g == kPointDischargeGroup) {
      for (auto& segment : *group) {
        if (IsI(line))
          segment->ShiftIForDeletedLine(index);
        else
          segment->ShiftJForDeletedLine(index);
      }
    } else if (IsI(line)) {
      group->ShiftForDeletedILine(index, forget);
    } else {
      group->ShiftForDeletedJLine(index, forget);
    }
  }
  if (m_monitors)
    m_monitors->ReindexMonitorPoints(insert ? (IsI(line) ? CMonitorPointIndexing::kILineInserted
                                                         : CMonitorPointIndexing::kJLineInserted)
                                            : (IsI(line) ? CMonitorPointIndexing::kILineDeleted
                                                         : CMonitorPointIndexing::kJLineDeleted),
                                     index);
  if (m_history)
    m_history->CloseEdit(true);
  else
    m_boundaries.ReloadBoundaryData("", 0);
}

void CPlaneUpkeep::Rebuild3DPlanesAfterAddILine(const double* x, const double* y, const double* z,
                                                const int* replay) {
  // A null replay pointer counts as 0, a fresh edit with record and node strings; the three
  // wrappers below do the same.
  AddLineAt(MeshDirection::I, x, y, z, replay ? *replay : 0);
}
void CPlaneUpkeep::Rebuild3DPlanesAfterDeleteILine(const double* x, const double* y,
                                                   const double* z, const int* replay) {
  DeleteLineAt(MeshDirection::I, x, y, z, replay ? *replay : 0);
}
void CPlaneUpkeep::Rebuild3DPlanesAfterAddJLine(const double* x, const double* y, const double* z,
                                                const int* replay) {
  AddLineAt(MeshDirection::J, x, y, z, replay ? *replay : 0);
}
void CPlaneUpkeep::Rebuild3DPlanesAfterDeleteJLine(const double* x, const double* y,
                                                   const double* z, const int* replay) {
  DeleteLineAt(MeshDirection::J, x, y, z, replay ? *replay : 0);
}

void CPlaneUpkeep::Rebuild3DPlanesAfterAddSurface(const int* level, const double* fraction,
                                                  const int* replay) {
  if (!level || !fraction || *level < 0 || !Case() || !m_context.settings) return;
  const Edit edit = LevelEdit();
  if (*level > EditCount(edit) - 2) return;
  const bool fresh = !replay || *replay == 0;
  if (fresh && m_history)
    if (CUndoRecord* record = m_history->OpenEdit(CUndoRecord::kAddLevel)) {
      record->lineI = *level;
      record->fraction = *fraction;
    }
  Apply(edit, true, *level, *fraction);
  if (fresh) {
    // A level changes no i or j, so no node string or monitor point is shifted as for a line; the
    // boundary data are only reloaded.
    m_boundaries.ReloadBoundaryData("", 0);
    if (m_history) m_history->SaveNodeStringsAfterEdit();
  }
  Renew(edit);
}

void CPlaneUpkeep::Rebuild3DPlanesAfterDeleteSurface(const int* level, const double* fraction,
                                                     const int* replay) {
  if (!level || !fraction || !Case() || !m_context.settings) return;
  const Edit edit = LevelEdit();
  // The bed and the surface bound every column: neither can go.
  if (*level <= 0 || *level >= EditCount(edit) - 1) return;
  const bool fresh = !replay || *replay == 0;
  if (fresh && m_history)
    if (CUndoRecord* record = m_history->OpenEdit(CUndoRecord::kRemoveLevel)) {
      // lineI holds the level here. The deletion itself does not use the fraction; UndoDeletion
      // takes it as the place of the returning level between its neighbours.
      record->lineI = *level;
      record->fraction = *fraction;
      Keep(edit, *level, *record);
    }
  Apply(edit, false, *level, 0.0);
  if (fresh) {
    m_boundaries.ReloadBoundaryData("", 0);
    if (m_history) m_history->SaveNodeStringsAfterEdit();
  }
  Renew(edit);
}

// --- replays ------------------------------------------------------------------------------------

void CPlaneUpkeep::Replay3DEdit(const CUndoRecord& r, bool undo) {
  using Kind = CUndoRecord::Kind;
  const bool level = r.kind == Kind::kAddLevel || r.kind == Kind::kRemoveLevel;
  const bool iLine = r.kind == Kind::kInsertILine || r.kind == Kind::kDeleteILine;
  const Edit edit = level ? LevelEdit() : LineEdit(iLine ? MeshDirection::I : MeshDirection::J);
  const int index = level || iLine ? r.lineI : r.lineJ;
  const bool insertion =
      r.kind == Kind::kInsertILine || r.kind == Kind::kInsertJLine || r.kind == Kind::kAddLevel;
  bool done = false;
  if (insertion && undo)
    done = Apply(edit, false, index + 1, 0.0);  // the inserted line is the one behind the cell
  else if (insertion)
    done = Apply(edit, true, index, r.fraction);
  else if (undo)
    done = UndoDeletion(edit, r);
  else
    done = Apply(edit, false, index, 0.0);
  if (done && !level && m_monitors) {
    // Monitor points follow the line as the tool's edit moved them.
    const bool i = iLine;
    // An undone deletion puts the saved points back instead of shifting them. With that case gone,
    // insertion != undo is true only for a repeated insertion; an undone insertion deletes line
    // index + 1, a repeated deletion line index.
    if (!insertion && undo)
      m_monitors->PutBack(r.monitorsBefore);
    else if (insertion != undo)
      m_monitors->ReindexMonitorPoints(
          i ? CMonitorPointIndexing::kILineInserted : CMonitorPointIndexing::kJLineInserted, index);
    else
      m_monitors->ReindexMonitorPoints(
          i ? CMonitorPointIndexing::kILineDeleted : CMonitorPointIndexing::kJLineDeleted,
          insertion ? index + 1 : index);
  }
  Renew(edit);
}

// A deleted line or level goes back at its index: a line interpolated there first, then every
// line the deletion kept written over it and the dropped plane's objects over the new plane.
bool CPlaneUpkeep::UndoDeletion(const Edit& edit, const CUndoRecord& r) {
  const int removed = edit.level ? r.lineI : (IsI(edit.line) ? r.lineI : r.lineJ);
  const int count = EditCount(edit);  // after the deletion
  int cell = removed - 1;
  double t = edit.level ? r.fraction : 0.5;
  if (removed <= 0) {
    cell = 0;
    t = 0.0;
  } else if (removed >= count) {
    cell = count - 2;
    t = 1.0;
  }
  if (!Apply(edit, true, cell, t)) return false;
  PutBack(edit, removed, removed >= count, r);
  // PutBack writes meshes and variables after Apply has bound the layers, so they are bound again
  // to the restored ones.
  for (int o = 0; o < kPlaneOrientationCount; ++o) RebindFamily(o);
  if (!edit.level) RebindBaseLayer();
  return true;
}

// Copies into the record what a deletion destroys: the removed line of the objects in the cut and
// the entire plane of the edited family. The case itself is only read.
void CPlaneUpkeep::Keep(const Edit& edit, int removed, CUndoRecord& record) const {
  const Cut cut = CutOf(edit);
  record.removedMeshLines.clear();
  record.removedValues.clear();
  for (const auto& [mesh, along] : cut.meshes)
    record.removedMeshLines.emplace_back(mesh->GetName(),
                                         GridLineChange::LineNodes(*mesh, along, removed));
  for (const auto& [variable, along] : cut.variables)
    record.removedValues.push_back({variable->GetName(), -1, ReadLine(*variable, along, removed)});
  for (const auto& [field, along] : cut.fields)
    for (int c = 0; c < field->GetComponentCount(); ++c)
      if (const CVariable* component = field->GetComponent(c))
        record.removedValues.push_back({field->GetName(), c, ReadLine(*component, along, removed)});

  // The dropped plane, moved into the record as copies.
  const PlaneFamily& family = *FindPlaneFamily(edit.edited);
  CCaseData& caseData = *Case();
  CDataSet* data = Data();
  const PlaneObjects plane = PlaneRenumbering::Find(caseData, data, nullptr, family, removed);
  record.droppedPlaneMesh.reset();
  if (plane.mesh) {
    record.droppedPlaneMesh =
        std::make_unique<CMeshBlock>(plane.mesh->GetName(), plane.mesh->GetId());
    record.droppedPlaneMesh->CopyFrom(*plane.mesh);
  }
  record.dataSetBefore = std::make_unique<CDataSet>();
  for (const CVariable* variable : plane.variables)
    if (variable) {
      record.dataSetBefore->AddVariable(variable->GetName(), variable->GetId(), variable->GetNI(),
                                        variable->GetNJ(), 1);
      record.dataSetBefore->PeekVariable(variable->GetName())->CopyFrom(*variable);
    }
  // The plane's field goes into the same list as the cut lines. Its name cannot clash with theirs,
  // since CutOf leaves out the edited family; here an entry holds all values of a component rather
  // than one line.
  if (plane.field)
    for (int c = 0; c < plane.field->GetComponentCount(); ++c)
      if (const CVariable* component = plane.field->GetComponent(c))
        record.removedValues.push_back(
            {plane.field->GetName(), c,
             std::vector<double>(component->GetValues().begin(), component->GetValues().end())});
  // The lowest levels are kept whole because the renumbering cannot be reversed: when level 2 is
  // deleted, 2 becomes 1 and is no longer told apart from an old 1.
  if (edit.level)
    if (const CVariable* levels = data ? data->PeekVariable("3D_ID") : nullptr)
      record.valuesBefore.assign(levels->GetValues().begin(), levels->GetValues().end());
}

void CPlaneUpkeep::PutBack(const Edit& edit, int index, bool last, const CUndoRecord& r) {
  // Expects Apply to have inserted the line again, so that counts, sizes and plane numbers are
  // those from before the deletion. Objects are matched by name, which works because the edited
  // family has its old numbers back and the other families were not renumbered.
  const Cut cut = CutOf(edit);
  if (last) {
    // The line interpolated behind the last cell approximates the last line, which now lies at
    // the index put back: it moves down exactly first.
    for (const auto& [mesh, along] : cut.meshes)
      WriteMeshLine(*mesh, along, index - 1, GridLineChange::LineNodes(*mesh, along, index));
    for (const auto& [variable, along] : cut.variables)
      WriteLine(*variable, along, index - 1, ReadLine(*variable, along, index));
    for (const auto& [field, along] : cut.fields)
      for (int c = 0; c < field->GetComponentCount(); ++c)
        WriteLine(*field->GetComponent(c), along, index - 1,
                  ReadLine(*field->GetComponent(c), along, index));
  }
  for (const auto& [mesh, along] : cut.meshes)
    for (const auto& kept : r.removedMeshLines)
      if (kept.first == mesh->GetName()) WriteMeshLine(*mesh, along, index, kept.second);
  // Null when the record holds nothing for this name and component; the values left by the
  // insertion then stay.
  auto keptValues = [&](const std::string& name, int component) -> const std::vector<double>* {
    for (const CLineValues& kept : r.removedValues)
      if (kept.variable == name && kept.component == component) return &kept.values;
    return nullptr;
  };
  for (const auto& [variable, along] : cut.variables)
    if (const auto* values = keptValues(variable->GetName(), -1))
      WriteLine(*variable, along, index, *values);
  for (const auto& [field, along] : cut.fields)
    for (int c = 0; c < field->GetComponentCount(); ++c)
      if (const auto* values = keptValues(field->GetName(), c))
        WriteLine(*field->GetComponent(c), along, index, *values);

  const PlaneFamily& family = *FindPlaneFamily(edit.edited);
  CDataSet* data = Data();
  // The plane now at this index holds interpolated or neighbouring data; the copies of the dropped
  // plane replace them wherever the sizes agree.
  const PlaneObjects plane = PlaneRenumbering::Find(*Case(), data, nullptr, family, index);
  if (plane.mesh && r.droppedPlaneMesh &&
      plane.mesh->Nodes().size() == r.droppedPlaneMesh->Nodes().size())
    plane.mesh->CopyFrom(*r.droppedPlaneMesh);
  for (CVariable* variable : plane.variables) {
    const CVariable* kept =
        variable && r.dataSetBefore ? r.dataSetBefore->PeekVariable(variable->GetName()) : nullptr;
    if (kept && kept->GetCount() == variable->GetCount()) {
      variable->CopyFrom(*kept);
      variable->SetXYPair(kept->GetInitialMin(), kept->GetInitialMax());
    }
  }
  if (plane.field)
    for (int c = 0; c < plane.field->GetComponentCount(); ++c) {
      CVariable* component = plane.field->GetComponent(c);
      const auto* values = keptValues(plane.field->GetName(), c);
      if (!component || !values ||
          values->size() != static_cast<std::size_t>(component->GetCount()))
        continue;
      for (int n = 0; n < component->GetCount(); ++n)
        component->WriteValueInPlace(n, (*values)[static_cast<std::size_t>(n)]);
      component->RecomputeRanges();
    }
  if (edit.level && data)
    if (CVariable* levels = data->PeekVariable("3D_ID"))
      if (r.valuesBefore.size() == static_cast<std::size_t>(levels->GetCount())) {
        for (int n = 0; n < levels->GetCount(); ++n)
          levels->WriteValueInPlace(n, r.valuesBefore[static_cast<std::size_t>(n)]);
        levels->RecomputeRanges();
      }
}

// --- new levels ----------------------------------------------------------------------------------

void CPlaneUpkeep::Rebuild3DPlanesAfterNewLevels() {
  // Call this after the elevations of the IJ planes have been set: those variables are the source
  // of every height here, and the meshes of all three families are made to follow them. No count
  // changes, so nothing is renumbered.
  CCaseData* caseData = Case();
  CDataSet* data = Data();
  if (!caseData || !data || !m_context.settings) return;
  const int ni = Count(kJK), nj = Count(kKI), nk = Count(kIJ);
  std::vector<const CVariable*> levels(static_cast<std::size_t>(nk));
  for (int k = 0; k < nk; ++k)
    levels[k] = data->PeekVariable(Numbered("Initial Bed Elevation_IJ_", k));
  // Returns a pointer so that a missing level or column can be told from a height of 0; such nodes
  // keep their old z.
  auto level = [&](int k, int i, int j) -> const double* {
    const CVariable* v = levels[k];
    const int n = j * ni + i;
    return v && n < v->GetCount() ? &v->GetValues()[n] : nullptr;
  };
  // Plane node (a, b) of each family stands at level k of column (i, j).
  auto follow = [&](int orientation, int plane) {
    const PlaneFamily& family = *FindPlaneFamily(orientation);
    CMeshBlock* mesh = caseData->PeekMeshBlock(Numbered(family.meshPrefix, plane));
    CVariable* bed = data->PeekVariable(kPlaneBedVariable + (family.infix + std::to_string(plane)));
    if (!mesh) return;
    {
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int b = 0; b < mesh->nj; ++b)
        for (int a = 0; a < mesh->ni; ++a) {
          // a is the level in JK and KI planes, b the remaining grid direction. With ni = 5, node
          // (3, 1) of KI plane 2 is level 3 of column i = 1, j = 2, which is value 2 * 5 + 1 = 11
          // of that level's variable.
          const int k = orientation == kIJ ? plane : a;
          const int i = orientation == kIJ ? a : orientation == kJK ? plane : b;
          const int j = orientation == kIJ ? b : orientation == kJK ? b : plane;
          if (k >= nk || i >= ni || j >= nj) continue;
          const double* z = level(k, i, j);
          if (!z) continue;
          nodes.Node(a, b).z = *z;
          // For IJ planes the bed variable is the very source read above, so only the other two
          // families have theirs written.
          if (bed && orientation != kIJ) bed->SetValue(b * mesh->ni + a, *z);
        }
    }
    mesh->BuildCellList();
  };
  for (int k = 0; k < nk; ++k) follow(kIJ, k);
  for (int i = 0; i < ni; ++i) follow(kJK, i);
  for (int j = 0; j < nj; ++j) follow(kKI, j);
  // The added layers are bound to the changed meshes first, then the working planes are built
  // again on their current planes, and only then is the view redrawn.
  for (int o = 0; o < kPlaneOrientationCount; ++o) RebindFamily(o);
  for (int o = 0; o < kPlaneOrientationCount; ++o)
    m_planes.BuildPlaneLayer(*m_planes.CurrentPlane(o) - 1, m_context.settings->variableName, o,
                             kWorkingPlaneMode);
  if (m_context.surface) m_context.surface->Redraw();
}
