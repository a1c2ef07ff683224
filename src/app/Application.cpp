#include "app/Application.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSurfaceFormat>
#include <QUrl>
#include <clocale>
#include <filesystem>
#include <system_error>

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/TreeViewBar.h"
#include "io/Paths.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ui/QOVA_GUIView.h"
#include "view/ui/ViewPrinting.h"

namespace {

// The profile (recent files, the panels' layout) is kept under this organisation and the
// program's name.
constexpr const char* kProfileOrganisation = "Local AppWizard-Generated Applications";
constexpr const char* kApplicationName = "QOVA_GUI";
constexpr const char* kGeometryFilter = "QOVA_GUI GEO Files (*.geo)|*.geo|All Files (*.*)|*.*||";

CQOVA_GUIApp* g_application = nullptr;

// A relative path is taken from the folder the program was started in: the project's files
// are named by appending to the base path, which must not depend on where it runs later.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// The first dropped item that is a file of this machine, in the file system's own spelling.
std::optional<std::string> FirstLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return QFile::encodeName(url.toLocalFile()).toStdString();
  return std::nullopt;
}

}  // namespace

void ConfigureOpenGLFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  QSurfaceFormat::setDefaultFormat(format);
}

void UseCNumericLocale() {
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
}

int RunApplication(int argc, char* argv[], CPlatform* platform) {
  std::optional<QApplication> ownApplication;
  if (!QCoreApplication::instance()) {
    ConfigureOpenGLFormat();
    ownApplication.emplace(argc, argv);  // takes out the arguments that are Qt's own
  }
  // QApplication takes the user's locale; numbers stay in the C form.
  UseCNumericLocale();
  QCoreApplication::setOrganizationName(kProfileOrganisation);
  QCoreApplication::setApplicationName(kApplicationName);

  std::optional<CQtPlatform> qtPlatform;
  CPlatform* const previous = g_pPlatform;
  if (platform)
    g_pPlatform = platform;
  else
    qtPlatform.emplace();

  int result = 1;
  {
    CQOVA_GUIApp application(qtPlatform ? &qtPlatform.value() : nullptr);
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (application.InitInstance(arguments)) result = QApplication::exec();
  }
  if (platform) g_pPlatform = previous;
  return result;
}

CQOVA_GUIApp::CQOVA_GUIApp(CQtPlatform* qtPlatform) : m_qtPlatform(qtPlatform) {
  g_application = this;
  InstallTimeSeriesEditor(&m_seriesEditor);
}

CQOVA_GUIApp::~CQOVA_GUIApp() {
  // The frame goes first: its view deletes the settings; the document outlives them both.
  m_frame.reset();
  if (InstalledTimeSeriesEditor() == &m_seriesEditor) InstallTimeSeriesEditor(nullptr);
  if (g_application == this) g_application = nullptr;
}

CQOVA_GUIApp* CQOVA_GUIApp::Instance() { return g_application; }

bool CQOVA_GUIApp::InitInstance(const std::vector<std::string>& arguments) {
  m_recentFiles.ReadList();

  m_frame = std::make_unique<CMainFrame>(m_qtPlatform ? &m_qtPlatform->Progress() : nullptr);
  CQOVA_GUIView* view = m_frame->GetView();
  if (m_qtPlatform) m_qtPlatform->SetDialogParent(view);
  m_document.SetView(view);
  m_document.SetSaveShownProject([view] { view->WriteOpenProjectFile(); });
  m_document.SetGeometryReads(&view->Projects().GeometryReads());
  view->SetDocumentTitleHandler([this](const std::string& title) { m_document.SetTitle(title); });
  for (CTreeViewBar* panel : {m_frame->m_wndFileView, m_frame->m_wndVariableView})
    panel->Tree()->SetUpdateAllViews([this](int hint) { m_document.UpdateAllViews(hint); });
  m_document.SetFrameWindow(m_frame.get());

  // A refused file ends the program before any window shows; an accepted one is loaded once
  // the window is shown, so that its legend and titles take their places in the window's size.
  if (!arguments.empty()) {
    if (!AcceptDocumentFile(arguments.front())) {
      m_frame.reset();
      return false;
    }
  } else {
    m_document.OnNewDocument();
  }
  m_frame->show();
  m_document.SendInitialUpdate();

  m_frame->setAcceptDrops(true);
  m_frame->installEventFilter(this);
  return true;
}

bool CQOVA_GUIApp::OpenDocumentFile(const std::string& path) {
  if (!AcceptDocumentFile(path)) return false;
  m_document.SendInitialUpdate();
  return true;
}

bool CQOVA_GUIApp::AcceptDocumentFile(const std::string& path) {
  if (!m_document.OnOpenDocument(AbsolutePath(path))) return false;
  m_recentFiles.Add(m_document.GetPathName());
  return true;
}

void CQOVA_GUIApp::RegisterCommands(CCommandRouter& router) {
  const auto offer = [&router](int id, CCommandRouter::Handler handler,
                               CCommandRouter::UpdateHandler update = {}) {
    if (!router.IsBuilt(id)) router.Register(id, std::move(handler), std::move(update));
  };
  offer(kAppAbout, [this] { OnAppAbout(); });
  offer(kFileOpen, [this] { OnFileOpen(); });
  offer(kFilePrintSetup, [this] { OnFilePrintSetup(); });
  offer(kFilePrint, [this] { OnFilePrint(); });
  offer(kFilePrintPreview, [this] { OnFilePrintPreview(); });
  offer(kAppExit, [this] { OnAppExit(); });
  for (int slot = 0; slot < CRecentFileList::kSize; ++slot) {
    const int id = kFileMRUFile1 + slot;
    offer(
        id, [this, id] { OnOpenRecentFile(id); },
        [this, slot](CCmdUI& ui) { ui.Enable(slot < m_recentFiles.GetSize()); });
  }
}

QPrinter& CQOVA_GUIApp::Printer() {
  if (!m_printer) m_printer = std::make_unique<QPrinter>();
  return *m_printer;
}

void CQOVA_GUIApp::OnAppAbout() {
  CAboutDlg dialog(m_frame.get());
  dialog.exec();
}

void CQOVA_GUIApp::OnFileOpen() {
  FileDialogRequest request;
  request.title = "Open";
  request.filter = kGeometryFilter;
  if (m_recentFiles.GetSize() > 0) SplitPath(m_recentFiles[0], request.startFolder, 0);
  if (const std::optional<std::string> path = AskOpenFileName(request)) OpenDocumentFile(*path);
}

void CQOVA_GUIApp::OnFilePrintSetup() {
  QPageSetupDialog dialog(&Printer(), m_frame.get());
  dialog.exec();
}

void CQOVA_GUIApp::OnFilePrint() {
  if (m_frame && m_frame->GetView()) PrintView(*m_frame->GetView(), Printer(), m_frame.get());
}

void CQOVA_GUIApp::OnFilePrintPreview() {
  if (m_frame && m_frame->GetView()) PreviewView(*m_frame->GetView(), Printer(), m_frame.get());
}

void CQOVA_GUIApp::OnAppExit() {
  if (m_frame) m_frame->close();
}

void CQOVA_GUIApp::OnOpenRecentFile(int id) {
  const int index = id - kFileMRUFile1;
  if (index < 0 || index >= m_recentFiles.GetSize()) return;
  const std::string path = m_recentFiles[index];
  // An entry whose file has gone is dropped; one that was refused or declined stays.
  if (!OpenDocumentFile(path) && !FileExists(path)) m_recentFiles.Remove(index);
}

bool CQOVA_GUIApp::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_frame.get()) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::DragEnter) {
    auto* enter = static_cast<QDragEnterEvent*>(event);
    if (FirstLocalFile(enter->mimeData())) {
      enter->acceptProposedAction();
      return true;
    }
  } else if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (const std::optional<std::string> path = FirstLocalFile(drop->mimeData())) {
      drop->acceptProposedAction();
      // Opened once the drop is over: the open may ask questions, which must not run inside
      // the drag and drop exchange with the program the file came from.
      QMetaObject::invokeMethod(
          this,
          [this, file = *path] {
            if (m_frame) m_frame->activateWindow();
            OpenDocumentFile(file);
          },
          Qt::QueuedConnection);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void RegisterApplicationCommands(CCommandRouter& router) {
  if (CQOVA_GUIApp* application = CQOVA_GUIApp::Instance()) application->RegisterCommands(router);
}

std::string RecentFileMenuText(int id) {
  const CQOVA_GUIApp* application = CQOVA_GUIApp::Instance();
  if (!application) return std::string();
  return application->RecentFiles().GetDisplayName(id - kFileMRUFile1);
}
