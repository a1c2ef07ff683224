// The bundled sample reach opened as a user opens it, from a copy: the program started on its
// geometry shows the case without a message, its File View names the case's items and its legend
// the layer's levels, closing writes the project file, and every later opening brings back the
// same picture, legend included, and, saved once more, the same file byte for byte. Named with a
// blank, it opens from its geometry after its project file's refusal.

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "TreeItems.h"
#include "ViewPictures.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "app/TreeViewBar.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/MeshNode.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

const QColor kWhite(255, 255, 255);

QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

bool IsDark(const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

// The picture's row of a window height y (y up).
int Row(const QImage& picture, double y) {
  return picture.height() - 1 - static_cast<int>(std::floor(y));
}

// Whether a column of the picture near window x is dark from window y0 down to y1.
bool DarkColumnNear(const QImage& picture, double x, double y0, double y1) {
  for (int column = static_cast<int>(std::floor(x)) - 1; column <= static_cast<int>(x); ++column) {
    if (column < 0 || column >= picture.width()) continue;
    int dark = 0, rows = 0;
    for (int row = Row(picture, y0) + 1; row < Row(picture, y1); ++row, ++rows)
      if (IsDark(picture.pixelColor(column, row))) ++dark;
    if (rows > 0 && dark == rows) return true;
  }
  return false;
}

// The colour bands the legend shows: runs of colour between the black lines of its column.
int LegendBands(const QImage& picture, const CColorLegend& legend) {
  const std::vector<double>& ax = legend.GetAnchorX();
  const std::vector<double>& ay = legend.GetAnchorY();
  if (ax.size() < 2) return 0;
  const int column = static_cast<int>(ax[0] - 0.1125 * legend.GetBoxWidth());
  int bands = 0;
  bool inBand = false;
  for (int row = Row(picture, ay.front()); row <= Row(picture, ay.back()); ++row) {
    const bool colour = !IsDark(picture.pixelColor(column, row));
    if (colour && !inBand) ++bands;
    inBand = colour;
  }
  return bands;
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

  // Opened from its geometry, the sample shows its case; the project file written at close
  // brings the same screen back at every later opening, and is written again byte for byte.
  void theSampleComesBackAsItWasLeft() {
    CQtScriptedPlatform platform;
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
      const QImage picture = Picture(view);
      // Cells across the channel are drawn, shaded by their bed: the thalweg and the point bar
      // differ.
      const QPoint bank = CellCentre(view, 20, 1), bar = CellCentre(view, 20, 12);
      QVERIFY(picture.rect().contains(bank) && picture.rect().contains(bar));
      QVERIFY(picture.pixelColor(bank) != kWhite);
      QVERIFY(picture.pixelColor(bar) != kWhite);
      QVERIFY(picture.pixelColor(bank) != picture.pixelColor(bar));

      // The legend labels the levels the layer draws, and its whole box is in the window.
      const CColorLegend& legend = *view.GetScene()->GetColorLegend();
      const CPlotLayer& layer = *view.GetScene()->GetCurrentPlotLayer();
      QCOMPARE(layer.GetStyle().contourLevels, 15);
      QCOMPARE(legend.GetLevelCount(), 15);
      QCOMPARE(static_cast<int>(legend.GetAnchorY().size()), 15);
      QCOMPARE(LegendBands(picture, legend), 14);
      const double right = legend.GetX() + legend.GetBoxWidth();
      const double top = legend.GetY(), bottom = top - 1.05 * legend.GetBoxHeight();
      QVERIFY2(right <= picture.width(),
               qPrintable(QString("%1 in %2").arg(right).arg(picture.width())));
      QVERIFY2(DarkColumnNear(picture, right, top, bottom), qPrintable(QString::number(right)));
      QVERIFY(DarkColumnNear(picture, legend.GetX(), top, bottom));
      // The same picture at every frame.
      QVERIFY(Picture(view) == picture);
      frame->close();
    }
    QVERIFY(std::filesystem::exists(m_projectFile));
    const std::string first = CTempFolder::Read(m_projectFile);

    QImage pictures[2];
    std::string written[2];
    for (int n = 0; n < 2; ++n) {
      CQOVA_GUIApp app;
      QVERIFY(app.InitInstance({m_geometry}));
      CMainFrame* frame = app.GetMainFrame();
      QVERIFY(QTest::qWaitForWindowExposed(frame));
      pictures[n] = Picture(*frame->GetView());
      frame->close();
      written[n] = CTempFolder::Read(m_projectFile);
    }
    QVERIFY(pictures[0] == pictures[1]);
    QCOMPARE(written[0], first);
    QCOMPARE(written[1], written[0]);
    QVERIFY(written[0].find("<File Type=\"Mesh\" Path=\"" +
                            m_folder.filePath("meander_Case-1/meander.geo").toStdString()) !=
            std::string::npos);

    QStringList messages;
    for (const MessageRecord& message : platform.Messages())
      messages << QString::fromStdString(message.text);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY2(platform.failures.isEmpty(), qPrintable(platform.failures.join('\n')));
  }

  // Scatter points over the sample, listed in the File View as an import lists them: the check
  // box of "Scatter Points" takes them out of the picture and brings them back.
  void theScatterPointsCheckBoxTakesThePointsOutOfThePictureAndBack() {
    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({m_geometry}));
    CMainFrame* frame = app.GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    CQOVA_GUIView& view = *frame->GetView();
    const QImage withoutPoints = Picture(view);

    // A point on every node of two cross sections, in the mesh's own map coordinates.
    CMeshBlock* mesh = ShownMesh(view);
    QVERIFY(mesh);
    std::vector<CMeshNode> points;
    for (int i : {10, 30})
      for (int j = 0; j < mesh->nj; ++j) points.push_back(mesh->Node(i, j));
    for (CMeshNode& point : points) point.z += 100.0;
    view.GetScene()->SetScatterPoints(points.data(), static_cast<int>(points.size()));
    g_pGlobalSettings->hasScatterPoints = 1;
    view.Projects().GetProject(g_pGlobalSettings->projectBasePath)->RebuildProjectTree();
    const QImage withPoints = Picture(view);
    QVERIFY(withPoints != withoutPoints);

    CProjectTreeCtrl* tree = frame->m_wndFileView->Tree();
    QTreeWidgetItem* item =
        FindTreeItem(*tree, {"Project:: meander", "Auxiliary Layers", "Scatter Points"});
    QVERIFY(item);
    tree->scrollToItem(item);
    const QPoint box = tree->StateIconRect(item).center();
    QCOMPARE(tree->HitTest(box), CProjectTreeCtrl::Hit::StateIcon);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(view.GetScene()->GetScatterShown(), 0);
    QVERIFY(Picture(view) == withoutPoints);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(view.GetScene()->GetScatterShown(), 1);
    QVERIFY(Picture(view) == withPoints);

    view.GetScene()->ClearScatterPoints();
    g_pGlobalSettings->hasScatterPoints = 0;
    frame->close();
    QVERIFY2(platform.failures.isEmpty(), qPrintable(platform.failures.join('\n')));
  }

  // The sample under a name with a blank, opened with File > Open Project File...: its reader
  // refuses the name first, then the project opens from the geometry beside the file.
  void aProjectNamedWithABlankIsRefusedFirstThenOpensFromItsGeometry() {
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    namespace fs = std::filesystem;
    const fs::path folder = copy.path().toStdString();
    fs::create_directory(folder / "My Site_Case-1");
    fs::copy_file(fs::path(QOVA_SAMPLE_DIR) / "meander.geo", folder / "My Site.geo");
    for (const auto& entry : fs::directory_iterator(fs::path(QOVA_SAMPLE_DIR) / "meander_Case-1"))
      fs::copy_file(entry.path(),
                    folder / "My Site_Case-1" / ("My Site" + entry.path().extension().string()));
    const std::string base = (folder / "My Site").string();
    std::ofstream(base + ".qova") << "<QOVA_GUI_Project><Project_My_Site/></QOVA_GUI_Project>";

    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({}));
    CMainFrame* frame = app.GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    platform.QueueFileName(base + ".qova");
    platform.ExpectNotice();
    frame->Actions().ActionsOf(kFileOpenProjectFile).front()->trigger();

    QStringList messages;
    for (const MessageRecord& message : platform.Messages())
      messages << QString::fromStdString(message.caption + ": " + message.text);
    QCOMPARE(messages,
             QStringList{"Error: The project name has spaces!\nLoading Project File Failed!"});
    QCOMPARE(platform.Messages()[0].icon, MessageIcon::Stop);
    QVERIFY2(platform.failures.isEmpty(), qPrintable(platform.failures.join('\n')));
    QCOMPARE(frame->windowTitle(), QString::fromStdString(base) + " - QOVA_GUI");
    QTreeWidget* tree = frame->m_wndFileView->Tree();
    QVERIFY(tree->topLevelItemCount() >= 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("Project:: My Site"));
    CQOVA_GUIView& view = *frame->GetView();
    const QImage picture = Picture(view);
    const QPoint channel = CellCentre(view, 20, 1);
    QVERIFY(picture.rect().contains(channel));
    QVERIFY(picture.pixelColor(channel) != kWhite);
    frame->close();
  }
};

QOVA_QTEST_MAIN(SampleProjectTest)
#include "SampleProjectTest.moc"
