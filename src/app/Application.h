#pragma once
// Start-up of the program: the application object, which builds the document and the frame,
// carries out the command line and handles the commands that belong to no window (About,
// Open Geometry File, the recent files, Print Setup, Exit).

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/QOVA_GUIDoc.h"
#include "app/SpreadSheetEditor.h"
#include "project/RecentFileList.h"

class CCommandRouter;
class CMainFrame;
class CQtPlatform;
class QPrinter;
struct CPlatform;

// The OpenGL format of every window: a compatibility context, so display lists and the fixed
// pipeline are there. Must run before the application object exists.
void ConfigureOpenGLFormat();

// Numbers are read and written in the C locale whatever the user's locale is.
void UseCNumericLocale();

// The program: its start-up, then the event loop until the frame closes. Without a platform
// the Qt services are installed; with one (a test's) that one serves. An event loop of a test
// is reused. Non-zero when the file named on the command line was refused: no window showed.
int RunApplication(int argc, char* argv[], CPlatform* platform = nullptr);

class CQOVA_GUIApp : public QObject {
  Q_OBJECT

 public:
  // qtPlatform: the Qt services, whose progress bar shows in the frame's status bar and whose
  // dialogs belong to the main view; null under another platform.
  explicit CQOVA_GUIApp(CQtPlatform* qtPlatform = nullptr);
  ~CQOVA_GUIApp() override;
  CQOVA_GUIApp(const CQOVA_GUIApp&) = delete;
  CQOVA_GUIApp& operator=(const CQOVA_GUIApp&) = delete;

  // The one application object while it exists, else null.
  static CQOVA_GUIApp* Instance();

  // arguments: the command line after the program's name; the first one names a file to open.
  // Reads the recent files, makes the frame (whose view makes the settings), then opens the
  // file, or without one starts an empty document, and shows the frame. False when the file
  // was refused: the frame is gone again and was never shown.
  bool InitInstance(const std::vector<std::string>& arguments);

  // Every way of opening a file comes here: the document vets it; once accepted, it becomes
  // the newest recent file and the view loads it. True when it was opened.
  bool OpenDocumentFile(const std::string& path);
  // The vetting and the recent-file entry of an open, without the loading.
  bool AcceptDocumentFile(const std::string& path);

  // The application's commands, for those ids nothing registered before (the view and the
  // frame have them first).
  void RegisterCommands(CCommandRouter& router);

  CQOVA_GUIDoc& GetDocument() { return m_document; }
  CMainFrame* GetMainFrame() const { return m_frame.get(); }
  const CRecentFileList& RecentFiles() const { return m_recentFiles; }
  // The printer the print commands use, as Print Setup left it.
  QPrinter& Printer();

  void OnAppAbout();
  void OnFileOpen();
  void OnFilePrintSetup();
  // File > Print... and File > Print Preview: the view's picture on the printer above.
  void OnFilePrint();
  void OnFilePrintPreview();
  void OnAppExit();
  // id: kFileMRUFile1 to kFileMRUFile4.
  void OnOpenRecentFile(int id);

 protected:
  // Files dropped on the frame open like a recent file.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CQtPlatform* m_qtPlatform;
  // Installed for the pages' series buttons while the application exists.
  CSpreadSheetEditor m_seriesEditor;
  CRecentFileList m_recentFiles;
  CQOVA_GUIDoc m_document;
  std::unique_ptr<CMainFrame> m_frame;
  std::unique_ptr<QPrinter> m_printer;
};

// For the frame (or the view) once its command router exists: the running application's
// commands; nothing without a running application.
void RegisterApplicationCommands(CCommandRouter& router);

// The menu text of a recent-file command (kFileMRUFile1 to kFileMRUFile4), "&1 river.geo"; empty
// when its slot holds no file, and the entry is then hidden.
std::string RecentFileMenuText(int id);
