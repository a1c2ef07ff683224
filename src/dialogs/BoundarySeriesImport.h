#pragma once
// The import of a boundary series file as the inlet and outlet pages run it: the open dialog of
// the kind, the check of the chosen file and its messages, and the copies into the current case
// folder (the settings' project base path, "_", "Case-" and the case number); a sediment file
// also becomes the settings' current suspended-load or bed-load file. And the read-only display
// of an imported series in the installed time-series editor.

#include <string>

#include "formats/InletOutletSeriesFiles.h"
#include "platform/Platform.h"

class CGlobalSettings;

struct BoundarySeriesImport {
  bool accepted = false;  // false: cancelled, or refused after its messages
  std::string path;       // the copy in the case folder
  int columns = 0;        // .dhg: 2 or 3
};

// The open dialog's title, filter and default extension of the kind.
FileDialogRequest BoundarySeriesOpenRequest(BoundarySeriesKind kind);

// Never copies a file onto itself: a file picked inside the case folder keeps its own path. A
// name without the kind's extension gets it for the copy, so that no pick replaces a case file.
BoundarySeriesImport ImportBoundarySeriesFile(BoundarySeriesKind kind, CGlobalSettings& settings);
// The same into the program's settings (g_pGlobalSettings); without them nothing is imported.
BoundarySeriesImport ImportBoundarySeriesFile(BoundarySeriesKind kind);

// The editor's title and the names of the two temporary series of the kind's display.
struct BoundaryDisplayNames {
  const char* title;
  const char* x;
  const char* y;
};
BoundaryDisplayNames BoundaryDisplayNamesOf(BoundarySeriesKind kind);

// The series of an imported .dhg, .rcv or .shg shown in the installed editor over two
// temporary series, which are discarded afterwards: the file is never changed. Nothing when the
// file shows nothing or no editor is installed.
void ShowBoundarySeries(BoundarySeriesKind kind, const std::string& path, int columns);
