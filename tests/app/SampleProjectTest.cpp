// The bundled sample reach opened as a user opens it, from a copy: the program started on its
// geometry shows the case without a message, its File View names the case's items, closing
// writes the project file, and opening again brings back the same picture and, saved once more,
// the same file.

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/TreeViewBar.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

const QColor kWhite(255, 255, 255);

class CQtScriptedPlatform : public CScriptedPlatform {
 public:
  CQtScriptedPlatform()
      : CScriptedPlatform(
            [this](const std::string& what) { failures << QString::fromStdString(what); }) {}
  QStringList failures;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The legend finds its place over the first few pictures; drawn until two agree.
QImage SettledPicture(CQOVA_GUIView& view) {
  view.OnDraw();
  QImage last = view.grabFramebuffer();
  for (int n = 0; n < 20; ++n) {
    view.OnDraw();
    QImage next = view.grabFramebuffer();
    if (next == last) break;
    last = next;
  }
  return last;
}

QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& text) {
  if (!parent) return nullptr;
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->child(i)->text(0) == text) return parent->child(i);
  return nullptr;
}

QStringList ChildTexts(QTreeWidgetItem* parent) {
  QStringList texts;
  if (parent)
    for (int i = 0; i < parent->childCount(); ++i) texts << parent->child(i)->text(0);
  return texts;
}

// The window pixel (rows downwards) at the centre of mesh cell (i, j), whose nodes are in map
// coordinates.
QPoint CellCentre(CQOVA_GUIView& view, int i, int j) {
  CCaseData* caseData = view.DataStore().GetCaseData(0);
  CMeshBlock* mesh =
      caseData ? caseData->GetMeshBlock(g_pGlobalSettings->projectBasePath) : nullptr;
  if (!mesh) return {-1, -1};
  double x = 0.0, y = 0.0;
  for (int di = 0; di < 2; ++di)
    for (int dj = 0; dj < 2; ++dj) {
      x += 0.25 * mesh->Node(i + di, j + dj).x;
      y += 0.25 * mesh->Node(i + di, j + dj).y;
    }
  int column = 0, row = 0;
  // The picture is drawn less the coordinate origin.
  view.WorldToScreen(x - g_pGlobalSettings->originX, y - g_pGlobalSettings->originY, column, row);
  return {column, row};
}

}  // namespace

class SampleProjectTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;
  std::string m_geometry;
  std::string m_projectFile;

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    std::filesystem::copy(QOVA_SAMPLE_DIR, m_folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    m_geometry = m_folder.filePath("meander.geo").toStdString();
    m_projectFile = m_folder.filePath("meander.qova").toStdString();
  }

  void theSampleComesBackAsItWasLeft() {
    CQtScriptedPlatform platform;
    QImage first;
    {
      CQOVA_GUIApp app;
      QVERIFY(app.InitInstance({m_geometry}));
      CMainFrame* frame = app.GetMainFrame();
      QVERIFY(QTest::qWaitForWindowExposed(frame));
      QCOMPARE(frame->windowTitle(), m_folder.filePath("meander") + " - QOVA_GUI");

      QTreeWidget* tree = frame->m_wndFileView->Tree();
      QVERIFY(tree->topLevelItemCount() >= 1);
      QTreeWidgetItem* project = tree->topLevelItem(0);
      QCOMPARE(project->text(0), QString("Project:: meander"));
      QTreeWidgetItem* caseItem = Child(Child(project, "Simulation"), "Case-1");
      QVERIFY2(caseItem, qPrintable(ChildTexts(Child(project, "Simulation")).join(", ")));
      for (const char* item : {"Mesh", "Boundary Conditions", "Flow Parameters"})
        QVERIFY2(Child(caseItem, item), qPrintable(ChildTexts(caseItem).join(", ")));

      CQOVA_GUIView& view = *frame->GetView();
      first = SettledPicture(view);
      // A cell in the middle of the channel is drawn, shaded by its value.
      const QPoint centre = CellCentre(view, 40, 2);
      QVERIFY2(first.rect().contains(centre),
               qPrintable(QString("%1 %2").arg(centre.x()).arg(centre.y())));
      QVERIFY(first.pixelColor(centre) != kWhite);
      frame->close();
    }
    QVERIFY(std::filesystem::exists(m_projectFile));
    const std::string written = Slurp(m_projectFile);

    {
      CQOVA_GUIApp app;
      QVERIFY(app.InitInstance({m_geometry}));
      CMainFrame* frame = app.GetMainFrame();
      QVERIFY(QTest::qWaitForWindowExposed(frame));
      QCOMPARE(SettledPicture(*frame->GetView()), first);
      frame->close();
    }
    QCOMPARE(Slurp(m_projectFile), written);
    QStringList messages;
    for (const MessageRecord& message : platform.Messages())
      messages << QString::fromStdString(message.text);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY2(platform.failures.isEmpty(), qPrintable(platform.failures.join('\n')));
  }
};

QOVA_QTEST_MAIN(SampleProjectTest)
#include "SampleProjectTest.moc"
