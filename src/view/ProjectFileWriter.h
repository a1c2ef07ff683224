#pragma once
// Saving the project shown: the background image's georeference file when it was set since
// the image was loaded, the project file, then the current run's edits. The project file holds
// what the scene, its current plot layer, the legend and the settings show, and the paths of
// the files shown after they have been gathered into the project folder.

#include <string>

#include "view/ProjectFileWriting.h"

class ICurrentRunSave;
struct CProjectFileContent;
struct CEditCounters;
struct CImagePlacement;
struct CProjectFileContent;
struct CViewContext;
struct CViewState;

class CProjectFileWriter : public IProjectFileWriting {
 public:
  // The current run's edits are saved by the case save after the project file.
  CProjectFileWriter(CViewContext& context, CViewState& state, CImagePlacement& image,
                     const CEditCounters& edits, ICurrentRunSave& caseSave)
      : m_context(context), m_state(state), m_image(image), m_edits(edits), m_caseSave(caseSave) {}

  // Save Project File (Ctrl+S), also run when the view goes. Nothing while nothing is loaded;
  // a georeference file that cannot be written stops the save with a message.
  void OnFileSaveProjectFile();

  // 1 after saving; 0 when the scene has no plot layer, or when the file could not be written
  // (reported, and the old file kept). The gathering of the shown files into the project folder
  // and the view's renamed paths remain either way.
  int WriteProjectFile(const std::string& path) override;

 private:
  void GatherShownFiles(const std::string& path);
  // The sections that need no plot layer, the files and the view; false (content half filled)
  // without one.
  bool FillContent(CProjectFileContent& content) const;

  CViewContext& m_context;
  CViewState& m_state;
  CImagePlacement& m_image;
  const CEditCounters& m_edits;
  ICurrentRunSave& m_caseSave;
};
