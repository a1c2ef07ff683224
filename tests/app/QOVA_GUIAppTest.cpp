// The program's start-up, its command line, the ways a geometry is opened and the commands of
// the application, run for real under Xvfb with the scripted platform answering.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "app/AboutDlg.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "model/GlobalSettings.h"
#include "platform/qt/QtPlatform.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// A 2 x 2 mesh the geometry check accepts.
constexpr const char* kGeometry =
    "2\t2\n0 0 1 1 0 0.03\n1 0 1 1 0 0.03\n0 1 1 1 0 0.03\n1 1 1 1 0 0.03\n";
constexpr const char* kRecentSection = "Recent File List";

// Every window that is shown while it exists.
class CShownWindows : public QObject {
 public:
  CShownWindows() { qApp->installEventFilter(this); }
  ~CShownWindows() override { qApp->removeEventFilter(this); }
  QStringList shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      shown << QString::fromLatin1(watched->metaObject()->className());
    return false;
  }
};

// How long a test lets what it waits for take: a bound that only a fault reaches, however slow
// the machine, not a measure of anything.
constexpr int kFaultMs = 120000;

// Runs the program as main() does, with the scripted platform. `whileRunning` runs once the
// event loop turns; a program left running is ended after a while so a fault cannot hang.
int RunProgram(const std::vector<std::string>& arguments,
               const std::function<void()>& whileRunning = {}) {
  std::vector<std::string> words{"qova_gui"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  });
  guard.start(kFaultMs);
  if (whileRunning) QTimer::singleShot(0, whileRunning);
  return RunApplication(static_cast<int>(words.size()), argv.data(), g_pPlatform);
}

std::string Write(const QTemporaryDir& folder, const std::string& name, const std::string& bytes) {
  const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

bool IsEmptyFolder(const QString& path) {
  return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
}

// Runs `answer` on the next modal dialog once it shows.
void WhenModalShows(const std::function<void(QWidget*)>& answer) {
  QTimer::singleShot(0, [answer] {
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() != nullptr, kFaultMs);
    answer(QApplication::activeModalWidget());
  });
}

}  // namespace

class QOVA_GUIAppTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dataHome.isValid() && m_workFolder.isValid());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    QVERIFY(QDir::setCurrent(m_workFolder.path()));
  }

  // Opened and closed with nothing loaded: the frame shows an empty document, nothing is
  // asked or written, not even the desktop's entry for the program.
  void startsWithAnEmptyDocumentAndWritesNothing() {
    CQtScriptedPlatform platform;
    bool shown = false;
    QString title;
    std::string base = "unset";
    int loaded = -1;
    const int result = RunProgram({}, [&] {
      CMainFrame* frame = CQOVA_GUIApp::Instance()->GetMainFrame();
      shown = frame->isVisible();
      title = frame->windowTitle();
      base = g_pGlobalSettings->projectBasePath;
      loaded = g_pGlobalSettings->dataLoaded;
      frame->close();
    });
    QCOMPARE(result, 0);
    QVERIFY(shown);
    QCOMPARE(title, QString("Untitled - QOVA_GUI"));
    QCOMPARE(base, std::string());
    QCOMPARE(loaded, 0);
    QVERIFY(platform.Messages().empty());
    QVERIFY2(IsEmptyFolder(m_workFolder.path()), "a file was written where the program started");
    QVERIFY2(IsEmptyFolder(m_dataHome.path()), "the desktop entry was written at start");
    QCOMPARE(platform.failures, QStringList());
  }

  void refusedFileEndsTheProgramWithoutAWindow_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("declineQuestion");
    QTest::addColumn<QString>("message");
    QTest::newRow("another extension")
        << "notes.txt" << true << false << "Can only open file with .geo or .lof extension!";
    QTest::newRow("a missing file") << "absent.geo" << false << false << "Cannot open the file ";
    QTest::newRow("a geometry the check refuses")
        << "bad.geo" << true << false
        << "The number of lines in file do not match the Imax and Jmax given.";
    QTest::newRow("a case folder's geometry, the switch declined")
        << "river_Case-1/river.geo" << true << true
        << "Cannot open Geo file in Case directory! \nDo you want to switch to the parent "
           "directory?";
  }

  void refusedFileEndsTheProgramWithoutAWindow() {
    QFETCH(QString, file);
    QFETCH(bool, exists);
    QFETCH(bool, declineQuestion);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const std::string path = folder.filePath(file).toStdString();
    if (exists)
      Write(folder, file.toStdString(), file == "bad.geo" ? "2 2\n0 0 1 1 0 0.03\n" : kGeometry);
    CQtScriptedPlatform platform;
    platform.QueueAnswer(declineQuestion ? MessageAnswer::No : MessageAnswer::Ok);
    CShownWindows windows;

    const int result = RunProgram({path});

    QVERIFY(result != 0);
    QCOMPARE(windows.shown, QStringList());
    QCOMPARE(platform.Messages().size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(platform.Messages()[0].text).startsWith(message),
             platform.Messages()[0].text.c_str());
    QVERIFY(CQOVA_GUIApp::Instance() == nullptr);
    QCOMPARE(platform.failures, QStringList());
  }

  // However the geometry comes in, it is opened the same way: the project base path for the
  // view, the document named after the file, the file first among the recent files.
  void geometryOpensAlikeFromEveryWayIn_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("the command line") << "command line";
    QTest::newRow("the command line, relative to where the program starts") << "relative";
    QTest::newRow("File > Open Geometry File") << "menu";
    QTest::newRow("File > the first recent file") << "recent";
    QTest::newRow("a file dropped on the frame") << "drop";
  }

  void geometryOpensAlikeFromEveryWayIn() {
    QFETCH(QString, way);
    QTemporaryDir folder;
    const std::string path = Write(folder, "river.geo", kGeometry);
    const std::string base = folder.filePath("river").toStdString();
    CQtScriptedPlatform platform;
    if (way == "recent") platform.SetString(kRecentSection, "File1", path);
    CQOVA_GUIApp app;
    CCommandRouter router;
    const QString startedIn = QDir::currentPath();

    if (way == "command line") {
      QVERIFY(app.InitInstance({path}));
    } else if (way == "relative") {
      QDir::setCurrent(folder.path());
      const bool opened = app.InitInstance({"river.geo"});
      QDir::setCurrent(startedIn);
      QVERIFY(opened);
    } else {
      QVERIFY(app.InitInstance({}));
      QCOMPARE(g_pGlobalSettings->projectBasePath, std::string());
      app.RegisterCommands(router);
      if (way == "menu") {
        platform.QueueFileName(path);
        QVERIFY(router.Execute(kFileOpen));
        QCOMPARE(platform.FileDialogs().size(), std::size_t{1});
        QCOMPARE(platform.FileDialogs()[0].request.filter,
                 std::string("QOVA_GUI GEO Files (*.geo)|*.geo|All Files (*.*)|*.*||"));
      } else if (way == "recent") {
        QVERIFY(router.Execute(kFileMRUFile1));
      } else {
        Drop(app.GetMainFrame(), path);
      }
    }

    CMainFrame* frame = app.GetMainFrame();
    QTRY_COMPARE(g_pGlobalSettings->projectBasePath, base);
    QVERIFY(frame->isVisible());
    // The window names the project shown by its base path.
    QCOMPARE(frame->windowTitle(), QString::fromStdString(base) + " - QOVA_GUI");
    QCOMPARE(app.GetDocument().GetPathName(), path);
    QCOMPARE(app.RecentFiles().GetSize(), 1);
    QCOMPARE(platform.GetString(kRecentSection, "File1", ""), path);
    QVERIFY(platform.Messages().empty());
    QCOMPARE(platform.failures, QStringList());
  }

  // A drop goes through the document's vetting too, with its refusal of other extensions.
  void droppedFileOfAnotherTypeIsRefused() {
    QTemporaryDir folder;
    const std::string path = Write(folder, "notes.txt", "x");
    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({}));
    platform.ExpectNotice();
    Drop(app.GetMainFrame(), path);
    QTRY_COMPARE(platform.Messages().size(), std::size_t{1});
    QCOMPARE(platform.Messages()[0].text,
             std::string("Can only open file with .geo or .lof extension!"));
    QCOMPARE(platform.Messages()[0].caption, std::string("QOVA_GUI-New Case Open Error"));
    QCOMPARE(app.RecentFiles().GetSize(), 0);
    QCOMPARE(app.GetMainFrame()->windowTitle(), QString("Untitled - QOVA_GUI"));
    QCOMPARE(platform.failures, QStringList());
  }

  // The slots show the stored files, at most four; a file that has gone since drops out when
  // it is chosen, one that is still there stays though it was refused.
  void recentFileSlotsFollowTheProfile() {
    QTemporaryDir folder;
    const std::string river = Write(folder, "river.geo", kGeometry);
    const std::string bad = Write(folder, "bad.geo", "1 1\n");
    const std::string gone = folder.filePath("gone.geo").toStdString();
    CQtScriptedPlatform platform;
    platform.SetString(kRecentSection, "File1", river);
    platform.SetString(kRecentSection, "File2", gone);
    platform.SetString(kRecentSection, "File3", bad);
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({}));
    CCommandRouter router;
    app.RegisterCommands(router);

    const auto enabled = [&router](int id) {
      CCmdUI ui(id);
      router.Update(ui);
      return ui.IsEnabled();
    };
    QVERIFY(enabled(kFileMRUFile1) && enabled(kFileMRUFile2) && enabled(kFileMRUFile3));
    QVERIFY(!enabled(kFileMRUFile4));
    QCOMPARE(RecentFileMenuText(kFileMRUFile1), std::string("&1 river.geo"));
    QCOMPARE(RecentFileMenuText(kFileMRUFile4), std::string());

    platform.ExpectNotice();
    router.Execute(kFileMRUFile2);
    QCOMPARE(app.RecentFiles().GetSize(), 2);
    QCOMPARE(RecentFileMenuText(kFileMRUFile2), std::string("&2 bad.geo"));
    QVERIFY(!enabled(kFileMRUFile3));

    platform.ExpectNotice();
    router.Execute(kFileMRUFile2);
    QCOMPARE(platform.Messages().size(), std::size_t{2});
    QCOMPARE(app.RecentFiles().GetSize(), 2);
    QCOMPARE(platform.failures, QStringList());
  }

  // The view and the frame have a command first; the application only takes what is left.
  void applicationTakesOnlyTheCommandsNobodyHas() {
    CCommandRouter router;
    RegisterApplicationCommands(router);
    QVERIFY(!router.IsBuilt(kAppAbout));

    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({}));
    bool viewOpened = false;
    router.Register(kFileOpen, [&viewOpened] { viewOpened = true; });
    RegisterApplicationCommands(router);
    for (int id : {kAppAbout, kFilePrintSetup, kAppExit, kFileMRUFile1, kFileMRUFile2,
                   kFileMRUFile3, kFileMRUFile4})
      QVERIFY(router.IsBuilt(id));
    QVERIFY(router.Execute(kFileOpen));
    QVERIFY(viewOpened);
    QVERIFY(platform.FileDialogs().empty());
  }

  void aboutBoxOpensAndClosesWithOk() {
    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({}));
    CCommandRouter router;
    app.RegisterCommands(router);
    QString title;
    QStringList buttons;
    QWidget* owner = nullptr;
    WhenModalShows([&](QWidget* dialog) {
      title = dialog->windowTitle();
      owner = dialog->parentWidget();
      QVERIFY(qobject_cast<CAboutDlg*>(dialog));
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) buttons << button->text();
      QVERIFY(!dialog->findChildren<QLabel*>().isEmpty());
      QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
    });
    QVERIFY(router.Execute(kAppAbout));
    QCOMPARE(title, QString("About QOVA_GUI"));
    QCOMPARE(buttons, QStringList{"OK"});
    QCOMPARE(owner, static_cast<QWidget*>(app.GetMainFrame()));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void printSetupShowsThePageSetupOfThePrinter() {
    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({}));
    CCommandRouter router;
    app.RegisterCommands(router);
    QPrinter* printer = nullptr;
    WhenModalShows([&](QWidget* dialog) {
      auto* setup = qobject_cast<QPageSetupDialog*>(dialog);
      QVERIFY(setup);
      printer = setup->printer();
      setup->reject();
    });
    QVERIFY(router.Execute(kFilePrintSetup));
    QCOMPARE(printer, &app.Printer());
  }

  // The message boxes and dialogs of the loaders, writers and commands belong to the main view:
  // the application names it to the Qt platform once it has made it.
  void messageBoxesAndDialogsBelongToTheMainView() {
    CQtPlatform qt;
    CQtScriptedPlatform platform;  // in front of the Qt one: nothing may be shown
    CQOVA_GUIApp app(&qt);
    QVERIFY(app.InitInstance({}));
    QVERIFY(app.GetMainFrame()->GetView() != nullptr);
    QCOMPARE(qt.DialogParent(), static_cast<QWidget*>(app.GetMainFrame()->GetView()));
    QVERIFY(platform.Messages().empty());
    QCOMPARE(platform.failures, QStringList());
  }

  void exitClosesTheFrame() {
    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({}));
    CCommandRouter router;
    app.RegisterCommands(router);
    QVERIFY(app.GetMainFrame()->isVisible());
    QVERIFY(router.Execute(kAppExit));
    QVERIFY(!app.GetMainFrame()->isVisible());
  }

 private:
  // Drops the file on the middle of the view, whence it reaches the frame as a drop on the
  // window would.
  static void Drop(CMainFrame* frame, const std::string& path) {
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QWidget* target = frame->GetView();
    const QPoint at = target->rect().center();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
  }

  QTemporaryDir m_dataHome;
  QTemporaryDir m_workFolder;
};

QOVA_QTEST_MAIN(QOVA_GUIAppTest)

#include "QOVA_GUIAppTest.moc"
