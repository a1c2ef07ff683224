// The three shapefile dialogs as a user meets them: the loader's lists, the layer settings
// refusing a point-size scale out of range, and the attribute table with its grid, its sort,
// its selected record and its plot.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "ShapeFixtures.h"
#include "TempFolder.h"
#include "dialogs/ui/Graph2DZYX.h"
#include "formats/ShapeFile.h"
#include "gis/ui/DLGAttributesTable.h"
#include "gis/ui/DLGLayerSettings.h"
#include "gis/ui/DLGShapeFileLoader.h"
#include "model/ShapeObject.h"

namespace {

// Finds a control by its number, which the dialogs set as the object name in decimal. The result
// is null when no child has both that name and the type T.
template <typename T>
T* Control(const QWidget& root, int id) {
  return root.findChild<T*>(QString::number(id));
}

// Reads a cell as displayed. The headings belong to the model's header, so row 0 is the first
// record here, unlike the CCellGrid, where row 0 is the headings.
QString Cell(const QTableView& grid, int row, int column) {
  return grid.model()->data(grid.model()->index(row, column)).toString();
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Since the Q_OBJECT class is defined in a
// .cpp file, its moc output has to be included at the end of this file.
class DLGShapeDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoaderMovesNamesBetweenItsLists() {
    CTempFolder folder;
    CSettingsScope settings;
    folder.Write("banks.shp", "x");
    folder.Write("island.shp", "x");
    CDLGShapeFileLoader dialog(folder.Path().string());
    QCOMPARE(dialog.windowTitle(), QString("Shape File Loader"));
    auto* found = Control<QListWidget>(dialog, 1299);
    auto* toLoad = Control<QListWidget>(dialog, 1300);
    QVERIFY(found && toLoad);
    QCOMPARE(found->count(), 2);
    QCOMPARE(toLoad->count(), 2);
    // Both lists start out full, so the chosen list is emptied first; otherwise adding a name
    // could not be seen.
    Control<QPushButton>(dialog, 1304)->click();  // X All
    QCOMPARE(toLoad->count(), 0);
    found->setCurrentRow(1);
    Control<QPushButton>(dialog, 1302)->click();  // >>
    // The second click on the same name adds nothing, which the count of 1 checks.
    Control<QPushButton>(dialog, 1302)->click();
    QCOMPARE(toLoad->count(), 1);
    QCOMPARE(toLoad->item(0)->text(), QString("island.shp"));
    // Accepting the dialog writes the settings, with the path stored without its .shp.
    dialog.accept();
    QCOMPARE(settings->shapeFileCount, 1);
    QCOMPARE(QString::fromStdString(settings->shapeFileNames[0]),
             QString::fromStdString(folder.File("island")));
  }

  void layerSettingsRefuseAPointSizeScaleOutOfRange() {
    // The scripted platform stands in for message boxes and colour dialogs, so it is created
    // before the dialog that will ask for them.
    CQtScriptedPlatform platform;
    CShapeObject shape;
    shape.fillColour = 0xff0000;
    shape.size = 5;
    CLayerSettingsValues values(shape, "counties");
    // The dialog works on this same values object, as the checks at the end read the changes from
    // it. It must outlive the dialog.
    CDLGLayerSettings dialog(values);
    QCOMPARE(dialog.windowTitle(), QString("Settings for counties"));
    QCOMPARE(Control<QLineEdit>(dialog, 1376)->text(), QString("5"));
    QVERIFY(Control<QCheckBox>(dialog, 1310)->isChecked());
    // Colours keep red in the lowest byte and blue in the third, so 0xff0000 shows as pure blue.
    QCOMPARE(Control<QFrame>(dialog, 1308)->palette().color(QPalette::Window), QColor(0, 0, 255));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Control<QLineEdit>(dialog, 1375)->setText("0.00001");
    // The notice must be expected before accept, which reports the refused scale and leaves the
    // dialog open so that the entry can be corrected.
    platform.ExpectNotice();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(platform.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(platform.Messages()[0].text),
             QString("Please enter a number between 0.0001 and 10."));
    QCOMPARE(QString::fromStdString(platform.Messages()[0].caption), QString("QOVA_GUI"));
    QCOMPARE(platform.Messages()[0].icon, MessageIcon::Exclamation);
    platform.QueueColour(0x00ff00);
    Control<QPushButton>(dialog, 1309)->click();
    QCOMPARE(Control<QFrame>(dialog, 1308)->palette().color(QPalette::Window), QColor(0, 255, 0));
    // This button pulls the layer to the top; its effect is read from PullToTop after the dialog
    // is accepted.
    Control<QPushButton>(dialog, 1311)->click();
    Control<QLineEdit>(dialog, 1375)->setText("0.5");
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(values.fillColour, 0x00ff00);
    QCOMPARE(values.PointSizeScale(), 0.5);
    QCOMPARE(values.PullToTop(), 1);
    QVERIFY(platform.failures.isEmpty());
  }

  void theAttributeTableShowsSortsSelectsAndPlots() {
    CTempFolder folder;
    CSettingsScope settings;
    QVERIFY(WriteGisCounties(folder.File("counties")));
    CShapeFile file;
    QCOMPARE(file.Open(folder.File("counties")), 1);
    int highlights = 0;
    // The callback is how the dialog asks its owner to highlight the selected record; counting the
    // calls shows when that happens.
    CDLGAttributesTable dialog(file, 0, "counties", [&highlights] { ++highlights; });
    QCOMPARE(dialog.windowTitle(), QString("Attributes Table: counties"));
    QTableView* grid = dialog.Grid();
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString(" Record # "));
    QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("AREA_KM2"));
    QCOMPARE(Cell(*grid, 0, 1), QString("Zürich Süd"));
    QCOMPARE(Cell(*grid, 0, 2), QString("1001"));
    QCOMPARE(Cell(*grid, 0, 3), QString("1545.25"));

    // The dialog is really shown, since the widths and the mouse click further down depend on a
    // laid-out window.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* plot = Control<QPushButton>(dialog, 1365);
    QCOMPARE(plot->text(), QString("Plot >>"));
    QVERIFY(plot->isEnabled());
    // The button that adds a series stays disabled until both an x and a y field have been chosen.
    QVERIFY(!Control<QPushButton>(dialog, 1363)->isEnabled());
    QVERIFY(dialog.CompactWidth() < dialog.FullWidth());
    QCOMPARE(dialog.width(), dialog.CompactWidth());
    plot->click();
    QCOMPARE(plot->text(), QString("Close Plot <<"));
    QCOMPARE(dialog.width(), dialog.FullWidth());
    plot->click();
    QCOMPARE(plot->text(), QString("Plot >>"));
    QCOMPARE(dialog.width(), dialog.CompactWidth());

    // Sorted by area (37.5 before 1545.25), the first row is record 2.
    grid->horizontalHeader()->sectionClicked(3);
    // The header was clicked by emitting its signal directly. Rows are then in the order record 2,
    // record 1, which the selection, copy and paste below rely on.
    QCOMPARE(Cell(*grid, 0, 0), QString("2"));
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // grid itself.
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(Control<QLineEdit>(dialog, 1357)->text(), QString("2"));
    QCOMPARE(settings->selectedShape, 2);
    // Selecting a row did not call back; this button does, exactly once.
    Control<QPushButton>(dialog, 1356)->click();
    QCOMPARE(highlights, 1);

    // Copy and Paste work on the grid's cells; an edit stays in the grid.
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(1, 1), grid->model()->index(1, 2)),
        QItemSelectionModel::ClearAndSelect);
    dialog.OnCopy();
    // Row 1 is record 1 after the sort. Neighbouring cells in a row are joined by a tab.
    QCOMPARE(QApplication::clipboard()->text(), QString("Zürich Süd\t1001"));
    grid->selectionModel()->select(grid->model()->index(0, 1), QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->setText("Liestal");
    dialog.OnPaste();
    QCOMPARE(Cell(*grid, 0, 1), QString("Liestal"));
    // ReadText counts records from 0, so record index 1 is record 2, the one shown in the edited
    // row 0. The file still has its old name.
    QCOMPARE(QString::fromStdString(file.ReadText(1, 0)), QString("Basel Nord"));

    auto* x = Control<QComboBox>(dialog, 1361);
    auto* y = Control<QComboBox>(dialog, 1362);
    QCOMPARE(x->itemText(0), QString("RECORD NO."));
    QCOMPARE(y->count(), 3);
    // Index 2 means FIPS for x, where the record number comes first, but AREA_KM2 for y.
    x->setCurrentIndex(2);
    y->setCurrentIndex(2);
    QVERIFY(Control<QPushButton>(dialog, 1363)->isEnabled());
    Control<QPushButton>(dialog, 1363)->click();
    QCOMPARE(dialog.Graph()->InvokeMethod45(), 1);
  }
};

QOVA_QTEST_MAIN(DLGShapeDialogsTest)

#include "DLGShapeDialogsTest.moc"
