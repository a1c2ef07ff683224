// The sample's map layers used as a new user would: both imported through the Shape File
// Loader over the sample's layers/ folder, the banks restyled, the island pulled back on top,
// the island highlighted from its attribute table, and the layers back, in order and colour,
// when the project is opened again.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "ModalScript.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/TreeViewBar.h"
#include "gis/ui/DLGAttributesTable.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

constexpr int kBlue = 0xff0000, kRed = 0x0000ff;

template <typename T>
T* Control(const QWidget* root, int id) {
  return root->findChild<T*>(QString::number(id));
}

CShapeLayers& Layers(CQOVA_GUIView& view) {
  return view.Projects().GetProject(g_pGlobalSettings->projectBasePath)->Shapes();
}

int MagentaPixels(CQOVA_GUIView& view) {
  view.OnDraw();
  const QImage picture = view.grabFramebuffer();
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) == QColor(255, 0, 255)) ++count;
  return count;
}

}  // namespace

class ShapeLayersSampleTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;
  std::string m_geometry;

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    std::filesystem::copy(QOVA_SAMPLE_DIR, m_folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    m_geometry = m_folder.filePath("meander.geo").toStdString();
  }

  void theSamplesLayersAreLoadedRestyledHighlightedAndKept() {
    CQtScriptedPlatform platform;
    {
      CQOVA_GUIApp app;
      QVERIFY(app.InitInstance({m_geometry}));
      CMainFrame* frame = app.GetMainFrame();
      QVERIFY(QTest::qWaitForWindowExposed(frame));
      CQOVA_GUIView& view = *frame->GetView();
      CGlobalSettings& settings = *g_pGlobalSettings;

      // The loader lists both layers of the folder; OK loads them in its order.
      platform.QueueFileName(m_folder.filePath("layers/banks.shp").toStdString());
      WithModal([&] { view.Router().Execute(kFileImportShapeFile); },
                [](QWidget* loader) {
                  QCOMPARE(loader->windowTitle(), QString("Shape File Loader"));
                  static_cast<QDialog*>(loader)->accept();
                });
      CShapeLayers& layers = Layers(view);
      QCOMPARE(layers.m_nShapeCount, 3);
      QCOMPARE(layers.m_pShapes[0].lineColour, kBlue);  // banks, layer 0
      QCOMPARE(layers.m_pShapes[2].fillColour, kRed);   // island, layer 1
      QCOMPARE(settings.shapeFileCount, 2);
      QTreeWidget* tree = frame->m_wndFileView->Tree();
      QVERIFY(!tree->findItems("island", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());

      // The banks restyled and pulled on top, then the island pulled back over them.
      settings.selectedShapeFile = 0;
      platform.QueueColour(0x00ff00);
      WithModal([&] { view.Router().Execute(kShapeSettings); },
                [](QWidget* dialog) {
                  QCOMPARE(dialog->windowTitle(), QString("Settings for banks"));
                  Control<QPushButton>(dialog, 1307)->click();
                  Control<QLineEdit>(dialog, 1376)->setText("3");
                  Control<QPushButton>(dialog, 1311)->click();
                  static_cast<QDialog*>(dialog)->accept();
                });
      QCOMPARE(layers.m_pShapes[2].layerNumber, 0);
      QCOMPARE(layers.m_pShapes[2].lineColour, 0x00ff00);
      QCOMPARE(layers.m_pShapes[2].size, 3);
      settings.selectedShapeFile = 1;
      WithModal([&] { view.Router().Execute(kShapeSettings); },
                [](QWidget* dialog) {
                  Control<QPushButton>(dialog, 1311)->click();
                  static_cast<QDialog*>(dialog)->accept();
                });
      QCOMPARE(layers.m_pShapes[2].layerNumber, 1);

      // The island's row of its table highlights it in magenta until the table closes.
      const int before = MagentaPixels(view);
      int during = 0;
      WithModal([&] { view.Router().Execute(kShapeAttributes); },
                [&](QWidget* dialog) {
                  auto* table = static_cast<CDLGAttributesTable*>(dialog);
                  QCOMPARE(table->windowTitle(), QString("Attributes Table: island"));
                  QTableView* grid = table->Grid();
                  const QRect cell = grid->visualRect(grid->model()->index(0, 1));
                  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                  Control<QPushButton>(dialog, 1356)->click();
                  during = MagentaPixels(view);
                  table->accept();
                });
      // The case's own picture holds some magenta already.
      QVERIFY2(during > before + 100, qPrintable(QString("%1 %2").arg(before).arg(during)));
      QCOMPARE(MagentaPixels(view), before);
      frame->close();
    }
    {
      // Opened again, the project brings the two layers back in their order and colours.
      CQOVA_GUIApp app;
      QVERIFY(app.InitInstance({m_geometry}));
      CMainFrame* frame = app.GetMainFrame();
      QVERIFY(QTest::qWaitForWindowExposed(frame));
      CShapeLayers& layers = Layers(*frame->GetView());
      QCOMPARE(layers.m_nShapeCount, 3);
      QCOMPARE(layers.m_pShapes[0].lineColour, kBlue);
      QCOMPARE(layers.m_pShapes[2].fillColour, kRed);
      QCOMPARE(g_pGlobalSettings->shapeFileCount, 2);
      frame->close();
    }
    QVERIFY2(platform.Messages().empty(),
             platform.Messages().empty() ? "" : platform.Messages()[0].text.c_str());
    QVERIFY2(platform.failures.isEmpty(), qPrintable(platform.failures.join('\n')));
  }
};

QOVA_QTEST_MAIN(ShapeLayersSampleTest)

#include "ShapeLayersSampleTest.moc"
