/*
 * Loads shapefiles into the current project as numbered layers and lets the user browse, highlight
 * and style them. An import takes either the list built in the loader dialog or the single file
 * picked, then rebuilds the project tree and refreshes the display. The shape objects live in one
 * array of the project, where a layer is the set of objects sharing a layer number. Whatever
 * changes that array hands it to the scene again through RebindShapes. Layer numbers also index
 * the file names in the settings, so the two must stay in step.
 */
#include "view/ShapeCommands.h"

#include <algorithm>

#include "formats/ShapeFile.h"
#include "gis/LayerSettingsValues.h"
#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ShapeDialogsHost.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kProgressWidth = 95;

// Cuts the last four characters without looking at them, so the path must end in a three-letter
// extension: "a/b.shp" gives "a/b". A path shorter than four characters gives an empty string.
std::string WithoutExtension(const std::string& path) {
  return path.substr(0, path.size() >= 4 ? path.size() - 4 : 0);
}

}  // namespace

CShapeCommands::CShapeCommands(CViewContext& context, CViewState& state, CVariableDisplay& display,
                               IShapeDialogsHost& host)
    : m_context(context), m_state(state), m_display(display), m_host(host) {}

void CShapeCommands::Register(CCommandRouter& router) {
  // The import keeps the shared rule of the commands that need data loaded.
  router.Register(kFileImportShapeFile, [this] { OnFileImportShapeFile(); });
  router.Register(kShapeAttributes, [this] { OnShapeAttributes(); });
  router.Register(kShapeSettings, [this] { OnShapeSettings(); });
}

// Looked up afresh by base path at each call; callers must handle null.
CProject* CShapeCommands::CurrentProject() const {
  if (!m_context.projects || !m_context.settings) return nullptr;
  return m_context.projects->GetProject(m_context.settings->projectBasePath);
}

// True only when at least one object carries the number, so a listed file without shapes does not
// count as a layer here.
bool CShapeCommands::HasLayer(const CProject& project, int layer) const {
  const std::vector<CShapeObject>& shapes = project.Shapes().m_pShapes;
  return layer >= 0 && std::any_of(shapes.begin(), shapes.end(), [layer](const CShapeObject& s) {
           return s.layerNumber == layer;
         });
}

// The scene receives the array's address and a count, so call this after adding, reordering or
// restyling shapes.
void CShapeCommands::RebindShapes() {
  if (!m_context.scene) return;
  CProject* project = CurrentProject();
  if (!project) return;
  const CShapeLayers& layers = project->Shapes();
  // The stored count is held within the array's real size, so the scene is never given more
  // objects than exist.
  const int count = std::clamp(layers.m_nShapeCount, 0, static_cast<int>(layers.m_pShapes.size()));
  m_context.scene->SetShapes(layers.m_pShapes.data(), count);
}

// Returns 1 once the project has taken the file, 0 otherwise, in which case the settings and the
// path list are unchanged here. A nonzero fromList means that the names are already listed.
int CShapeCommands::LoadShapeFileLayer(const std::string& path, int append, int fromList) {
  CProject* project = CurrentProject();
  CGlobalSettings* settings = m_context.settings;
  if (!project || !settings || !project->LoadShapeFileLayer(path, append)) return 0;
  settings->dataLoaded = 2;
  if (!fromList) {
    // Without append the new file becomes layer 0, so the earlier names have to go first.
    if (!append) m_state.m_shapePaths.clear();
    m_state.m_shapePaths.push_back(WithoutExtension(path));
    // Name i is layer i: the tree, the settings and the highlight find a layer by its name's
    // place in the list.
    settings->shapeFileNames = m_state.m_shapePaths;
    settings->shapeFileCount = static_cast<int>(settings->shapeFileNames.size());
  }
  settings->hasShapeFiles = 1;
  if (project->Shapes().m_nShapeCount > 0) RebindShapes();
  return 1;
}

void CShapeCommands::OnFileImportShapeFile() {
  FileDialogRequest request;
  request.title = "Open a Shape File";
  request.filter = "Shape Files (*.shp)|*.shp||";
  const std::optional<std::string> path = AskOpenFileName(request);
  if (!path) return;
  CWaitCursor wait;
  std::string folder;
  SplitPath(WithoutExtension(*path), folder, 0);
  // An empty list, or a loader that returns false, falls back to loading the picked file alone, in
  // place of the earlier layers.
  const bool listed = m_host.RunShapeFileLoader(folder) && m_context.settings &&
                      !m_context.settings->shapeFileNames.empty();
  if (listed) {
    LoadListedLayers();
  } else if (LoadShapeFileLayer(*path, 0, 0)) {
    if (CProject* project = CurrentProject()) AfterImport(*project);
  }
}

// Every listed layer, the earlier ones too, loaded again in list order; a file that fails is
// reported by the load and the others still come.
void CShapeCommands::LoadListedLayers() {
  const std::vector<std::string> names = m_context.settings->shapeFileNames;
  // Brought in step with the settings here, because loads with fromList set leave both lists
  // alone.
  m_state.m_shapePaths = names;
  {
    // The inner block ends the bar's life before the tree and the display are refreshed.
    CProgressBar bar("Loading Shapes...", kProgressWidth, static_cast<int>(names.size()), true, 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The first file is loaded without append and the later ones with it, so a reload does not
      // double the layers.
      LoadShapeFileLayer(names[i] + ".shp", i == 0 ? 0 : 1, 1);
      bar.StepIt();
    }
  }
  if (CProject* project = CurrentProject()) AfterImport(*project);
}

void CShapeCommands::AfterImport(CProject& project) {
  project.RebuildProjectTree();
  m_display.RefreshVariableDisplay();
}

void CShapeCommands::OnShapeAttributes() {
  if (!m_context.settings || m_context.settings->selectedShapeFile < 0) return;
  OpenAttributesTable(m_context.settings->selectedShapeFile, 0);
}

void CShapeCommands::OpenAttributesTable(int layer, int position) {
  CGlobalSettings* settings = m_context.settings;
  if (!settings || layer < 0 || layer >= static_cast<int>(settings->shapeFileNames.size())) return;
  // A copy, so the name stays valid even if the list changes while the table is shown.
  const std::string name = settings->shapeFileNames[layer];
  CShapeFile file;
  if (!file.Open(name + ".shp")) {
    settings->selectedShape = -1;
    return;
  }
  // The callback lets the table mark its selected record in the picture. The file stays open until
  // the host returns, because the table is given the file itself.
  m_host.RunAttributesTable(file, position, FileNameOf(name),
                            [this] { OnHighlightSelectedShape(); });
  // The highlight lasts only as long as the table: its marks are cleared and the scene rebound
  // before the redraw.
  if (CProject* project = CurrentProject()) {
    for (CShapeObject& shape : project->Shapes().m_pShapes)
      if (shape.layerNumber == layer) shape.highlighted = 0;
    RebindShapes();
  }
  file.CloseHandles();
  settings->selectedShape = -1;
  if (m_context.surface) m_context.surface->Redraw();
}

int CShapeCommands::OnHighlightSelectedShape() {
  CProject* project = CurrentProject();
  CGlobalSettings* settings = m_context.settings;
  if (!project || !settings) return 0;
  const int layer = settings->selectedShapeFile;
  if (!HasLayer(*project, layer)) return 0;
  int position = 0;
  // The position counts this layer's objects only, starting at 1. With selectedShape 3, the
  // layer's third object gets 1 and its others 0; a selection of 0 or -1 clears them all.
  for (CShapeObject& shape : project->Shapes().m_pShapes)
    if (shape.layerNumber == layer) shape.highlighted = ++position == settings->selectedShape;
  RebindShapes();
  if (m_context.surface) m_context.surface->Redraw();
  return 0;
}

void CShapeCommands::OnShapeSettings() {
  CProject* project = CurrentProject();
  CGlobalSettings* settings = m_context.settings;
  if (!project || !settings) return;
  const int layer = settings->selectedShapeFile;
  if (project->Shapes().m_nShapeCount <= 0 || !HasLayer(*project, layer)) return;
  std::vector<CShapeObject>& shapes = project->Shapes().m_pShapes;
  // HasLayer has already found an object with this number, so the search succeeds and first can be
  // dereferenced below.
  const auto first = std::find_if(shapes.begin(), shapes.end(), [layer](const CShapeObject& s) {
    return s.layerNumber == layer;
  });
  std::string title;
  if (layer < static_cast<int>(settings->shapeFileNames.size()))
    title = FileNameOf(settings->shapeFileNames[layer]);
  // The layer's first object supplies the dialog's starting values, and accepted values go to all
  // objects of the layer.
  CLayerSettingsValues values(*first, title);
  if (m_host.RunLayerSettings(values)) {
    // For a pull to the top, layers 0 0 1 1 2 with layer 1 chosen become 0 0 2 1 1. The stable
    // partition keeps the order inside each layer, on which the record positions of the highlight
    // depend.
    for (CShapeObject& shape : shapes)
      if (shape.layerNumber == layer) values.ApplyTo(shape);
    // The layer's block moves to the end of the array, which the scene draws last.
    if (values.PullToTop())
      std::stable_partition(shapes.begin(), shapes.end(),
                            [layer](const CShapeObject& s) { return s.layerNumber != layer; });
  }
  RebindShapes();
  if (m_context.surface) m_context.surface->Redraw();
}
