// The bundled sample reach opened as a user opens it, from a copy: the program started on its
// geometry shows the case without a message, its File View names the case's items and its legend
// the layer's levels, closing writes the project file, and every later opening brings back the
// same picture, legend included, and, saved once more, the same file byte for byte.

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
#include "ViewPictures.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/TreeViewBar.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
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
};

QOVA_QTEST_MAIN(SampleProjectTest)
#include "SampleProjectTest.moc"
