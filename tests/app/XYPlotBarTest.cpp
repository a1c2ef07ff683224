// The "XY Plot" panel holds its graph, which fills it docked and floating.

#include "app/XYPlotBar.h"

#include <QMainWindow>
#include <QtTest>

#include "PanelFill.h"
#include "QtTestMain.h"
#include "dialogs/ui/Graph2DZYX.h"

// Builds the panel in a main window, checks that the number passed to the constructor becomes its
// object name as decimal text and that the graph carries its own, then passes both to the shared
// fill check.
class XYPlotBarTest : public QObject {
  Q_OBJECT

 private slots:
  void graphFillsThePanelDockedResizedAndFloating() {
    QMainWindow window;
    auto* panel = new CXYPlotBar("XY Plot", 129, &window);
    QCOMPARE(panel->objectName(), QString("129"));
    QCOMPARE(panel->windowTitle(), QString("XY Plot"));
    QVERIFY(panel->Graph() != nullptr);
    QCOMPARE(panel->Graph()->objectName(), QString("123"));
    VerifyChildFillsPanel(window, *panel, *panel->Graph());
  }
};

QOVA_QTEST_MAIN(XYPlotBarTest)
#include "XYPlotBarTest.moc"
