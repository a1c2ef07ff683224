#pragma once
// The shapefile layers' commands: File > Import > Shape File (*.shp), the File View's "Shape"
// menu (Attributes..., Settings...) and the attribute table's highlight, and the view's loading
// of one layer, which the project file's reader also calls.
//
// The scene draws from the current project's shape array: after every change of it (a load, a
// pull to top, a highlight) it is given the array again before the next paint.

#include <string>

#include "view/ShapeAttributesHost.h"
#include "view/ShapeFileLoading.h"

class CCommandRouter;
class CProject;
class CVariableDisplay;
class IShapeDialogsHost;
struct CViewContext;
struct CViewState;

class CShapeCommands : public IShapeAttributesHost, public IShapeFileLoading {
 public:
  // The attribute table's message to the view, as an offset from the window-message user base.
  static constexpr int kHighlightMessage = 0x21;

  CShapeCommands(CViewContext& context, CViewState& state, CVariableDisplay& display,
                 IShapeDialogsHost& host);

  void Register(CCommandRouter& router);

  void OnFileImportShapeFile();
  void OnShapeAttributes();
  void OnShapeSettings();
  // The record the settings select, within the selected layer, highlighted; the others of that
  // layer not. Redraws.
  int OnHighlightSelectedShape();

  // The ".shp" at `path` into the current project (append 0 replaces the layers); fromList 0
  // makes it the view's layer list (the only entry, or the last) and the settings' names that
  // list. 1 when loaded, 0 when the file could not be read.
  int LoadShapeFileLayer(const std::string& path, int append, int fromList) override;

  // IShapeAttributesHost
  void OpenAttributesTable(int layer, int position) override;

  // The project's shapes given to the scene again.
  void RebindShapes();

 private:
  CProject* CurrentProject() const;
  bool HasLayer(const CProject& project, int layer) const;
  void LoadListedLayers();
  void AfterImport(CProject& project);

  CViewContext& m_context;
  CViewState& m_state;
  CVariableDisplay& m_display;
  IShapeDialogsHost& m_host;
};
