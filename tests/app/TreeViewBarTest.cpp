// The tree panels: the tree fills its panel docked and floating, draws the lines joining its
// items, and keeps its selection in the active colours when its window loses the focus.

#include "app/TreeViewBar.h"

#include <QImage>
#include <QMainWindow>
#include <QtTest>

#include "PanelFill.h"
#include "QtTestMain.h"

namespace {

// Two roots, the first open with two children: every kind of line shows.
void FillTree(CProjectTreeCtrl& tree) {
  auto* simulation = new QTreeWidgetItem(&tree, QStringList("Simulation"));
  new QTreeWidgetItem(simulation, QStringList("Case-1"));
  new QTreeWidgetItem(simulation, QStringList("Case-2"));
  new QTreeWidgetItem(&tree, QStringList("Auxiliary Layers"));
  tree.expandItem(simulation);
}

// The pixels of an area that are not the background: the lines are dotted.
int CountDrawn(const QImage& image, const QRect& area, const QColor& background) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) != background;
  return count;
}

}  // namespace

class TreeViewBarTest : public QObject {
  Q_OBJECT

 private slots:
  void treeFillsThePanelDockedResizedAndFloating() {
    QMainWindow window;
    auto* panel = new CTreeViewBar("File View", 130, &window);
    QCOMPARE(panel->objectName(), QString("130"));
    QCOMPARE(panel->Tree()->objectName(), QString("100"));
    VerifyChildFillsPanel(window, *panel, *panel->Tree());
  }

  // The branch area of "Case-1": the line of "Simulation" down to "Auxiliary Layers" in the
  // first column, and the line from "Simulation" across to "Case-1" in the second.
  void linesJoinItemsToTheirParentsAndSiblings() {
    CTreeViewBar panel("File View", 130);
    CProjectTreeCtrl& tree = *panel.Tree();
    FillTree(tree);
    panel.resize(260, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(tree.rootIsDecorated());
    QVERIFY(tree.isHeaderHidden());

    const QImage picture = tree.viewport()->grab().toImage();
    const QColor background = tree.palette().color(QPalette::Base);
    const int step = tree.indentation();
    const QModelIndex caseOne = tree.model()->index(0, 0, tree.model()->index(0, 0));
    const QRect item = tree.visualRect(caseOne);
    const QRect parentColumn(item.left() - 2 * step, item.top(), step, item.height());
    const QRect ownColumn(item.left() - step, item.top(), step, item.height());
    const QRect across(ownColumn.center().x() + 1, ownColumn.center().y() - 1,
                       ownColumn.right() - ownColumn.center().x(), 3);
    QVERIFY2(CountDrawn(picture, parentColumn, background) >= item.height() / 4,
             "the first root's line passes its children on to the next root");
    QVERIFY2(CountDrawn(picture, across, background) >= step / 8,
             "a line leads across to the item");
    // "Case-2", the last child, takes its line no further down than its middle.
    const QRect lastBelow = tree.visualRect(caseOne.siblingAtRow(1))
                                .adjusted(-step, 0, 0, 0)
                                .intersected(QRect(ownColumn.left(), 0, step, picture.height()));
    const QRect belowMiddle(lastBelow.left(), lastBelow.center().y() + 2, step,
                            lastBelow.bottom() - lastBelow.center().y() - 1);
    QCOMPARE(CountDrawn(picture, belowMiddle, background), 0);
  }

  void selectionKeepsItsColoursWhenTheWindowLosesTheFocus() {
    CTreeViewBar panel("Variable View", 131);
    CProjectTreeCtrl& tree = *panel.Tree();
    FillTree(tree);
    // Colours that tell an inactive selection from an active one, set after the tree exists.
    QPalette colours = panel.palette();
    colours.setColor(QPalette::Active, QPalette::Highlight, QColor(20, 60, 200));
    colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
    panel.setPalette(colours);
    panel.resize(260, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTreeWidgetItem* caseOne = tree.topLevelItem(0)->child(0);
    tree.setCurrentItem(caseOne);

    QWidget elsewhere;
    elsewhere.resize(100, 100);
    elsewhere.move(400, 0);
    elsewhere.show();
    elsewhere.activateWindow();
    QTRY_VERIFY(elsewhere.isActiveWindow());
    QVERIFY(!panel.isActiveWindow());

    const QImage picture = tree.viewport()->grab().toImage();
    const QRect row = tree.visualItemRect(caseOne);
    const QPoint pastText(tree.viewport()->width() - 10, row.center().y());
    QCOMPARE(picture.pixelColor(pastText), QColor(20, 60, 200));
  }
};

QOVA_QTEST_MAIN(TreeViewBarTest)
#include "TreeViewBarTest.moc"
