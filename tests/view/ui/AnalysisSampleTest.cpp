// The XY plot's sections and hydrographs and the Tabular Data dialog on the bundled sample
// reach, opened from a copy as a user opens it: the I sections slide along the reach, a kept
// section keeps its colour, the hydrographs come from the case's boundary files, and a row of
// the table marks its node in the picture until the dialog closes.

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "ModalScript.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "SampleProgramTest.h"
#include "TempFolder.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/ControlToolBar.h"
#include "app/MainFrame.h"
#include "dialogs/GraphModel.h"
#include "dialogs/ui/DLGTabularData.h"
#include "dialogs/ui/Graph2DZYX.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerDrawing.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// The sample's island: dead nodes inside a ring of boundary nodes (0-based indices).
constexpr int kIslandI = 40, kIslandJ = 7;

// Drops the x values, so that two series can be compared, or searched for a value, by height
// alone.
QVector<double> Ys(const SGraphSeries& series) {
  QVector<double> ys;
  for (const SGraphPoint& point : series.points) ys << point.y;
  return ys;
}

}  // namespace

// Each test runs the whole program on the copied sample and works it through its widgets and
// actions. What comes of it is read in three places: the graph's model, the scene's current layer
// and the pixels of the view. The copy is made once for the class, but the program is started
// before and ended after each test, so no test relies on the window state of another.
class AnalysisSampleTest : public CSampleProgramTest {
  Q_OBJECT

 private:
  CQOVA_GUIView& View() { return *m_frame->GetView(); }
  CGraphModel& Graph() { return m_frame->XYPlotGraph()->Model(); }
  void Trigger(int command) {
    // The action's state is refreshed first, because triggering a disabled QAction does nothing.
    m_frame->Actions().Update(command);
    m_frame->Actions().ActionsOf(command).front()->trigger();
  }
  // The user drags the slider to `position`.
  void Slide(int position) {
    g_sliderSection->setSliderPosition(position);
    // SliderMove takes the slider position over as the value and emits actionTriggered, as a drag
    // does.
    g_sliderSection->triggerAction(QAbstractSlider::SliderMove);
  }
  const SGraphSeries* Named(const std::string& name) {
    // Gives the first series of that name, or null when there is none; callers check the pointer
    // before they use it.
    for (const auto& [number, series] : Graph().AllSeries())
      if (series.name == name) return &series;
    return nullptr;
  }
  void PickDataType(int index) {
    g_comboDataType->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit g_comboDataType->activated(index);
  }
  CMeshBlock& Mesh() {
    return *View().DataStore().GetCaseData(0)->GetMeshBlock(g_pGlobalSettings->projectBasePath);
  }
  // The window pixel of mesh node (i, j).
  QPoint NodePixel(int i, int j) {
    const CMeshNode& node = Mesh().Node(i, j);
    int x = 0, y = 0;
    // The view works in coordinates relative to the origin, while the mesh nodes hold global ones.
    View().WorldToScreen(node.x - g_pGlobalSettings->originX, node.y - g_pGlobalSettings->originY,
                         x, y);
    return {x, y};
  }
  static int Differing(const QImage& a, const QImage& b, QPoint around) {
    // Counts the pixels that differ in a square of 13 by 13 about the point, leaving out those
    // beyond the picture. Both pictures must be of the same size, since the bounds are taken from
    // the first.
    int count = 0;
    for (int dx = -6; dx <= 6; ++dx)
      for (int dy = -6; dy <= 6; ++dy) {
        const QPoint p = around + QPoint(dx, dy);
        if (a.rect().contains(p) && a.pixel(p) != b.pixel(p)) ++count;
      }
    return count;
  }

 private slots:
  void initTestCase() { QVERIFY(CopySample()); }
  void init() { QVERIFY(StartProgram()); }
  void cleanup() {
    // The program is ended before the check, so it is shut down even when there are failures to
    // report.
    const QString failures = EndProgram();
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
  }

  void iSectionsSlideAlongTheReachAndAKeptSectionKeepsItsColour() {
    QCOMPARE(g_comboDataType->count(), 3);
    QCOMPARE(g_comboDataType->currentText(), QString("Cross Section"));
    QVERIFY(g_btnSectionI->isChecked());
    QCOMPARE(g_sliderSection->maximum(), 80);
    QCOMPARE(g_pGlobalSettings->variableName, std::string("Initial Bed Elevation"));
    QCOMPARE(Graph().GraphTitle(), std::string("Initial Bed Elevation in I Direction"));
    CPlotLayer* layer = View().GetScene()->GetCurrentPlotLayer();
    QVERIFY(layer && layer->GetDrawing());
    // The build counts are taken before the sliding and compared after it; the marker count must
    // go up by one with each slide.
    const int positions = layer->GetDrawing()->GetPositionBuildCount();
    const int colours = layer->GetDrawing()->GetColourBuildCount();
    const int plots = View().State().m_nSectionMarker;

    Slide(80);
    QCOMPARE(g_editSectionNumber->text(), QString("80"));
    QCOMPARE(Graph().FindSeries(0)->name, std::string("CS I = 80"));
    QCOMPARE(View().State().m_nSectionMarker, plots + 1);
    Slide(12);
    QCOMPARE(View().State().m_nSectionMarker, plots + 2);
    const CMeshBlock& mesh = Mesh();
    QCOMPARE(static_cast<int>(Graph().FindSeries(0)->points.size()), mesh.nj);
    // Section numbers start at 1 and node indices at 0, so section 12 is read from i = 11.
    QCOMPARE(Graph().FindSeries(0)->points[3].y, mesh.Node(11, 3).z);
    // Sliding through the sections rebuilds none of the mesh's geometry.
    QCOMPARE(layer->GetDrawing()->GetPositionBuildCount(), positions);
    QCOMPARE(layer->GetDrawing()->GetColourBuildCount(), colours);

    Trigger(kAddACrossSection);
    // A kept section is stored under its section number, 12, while series 0 remains the one that
    // follows the slider.
    const SGraphSeries* kept = Graph().FindSeries(12);
    QVERIFY(kept);
    QCOMPARE(kept->name, std::string("CS I = 12"));
    QCOMPARE(kept->lineColour, View().State().m_crPalette[0]);
    QCOMPARE(Ys(*kept), Ys(*Graph().FindSeries(0)));
  }

  void theFlowHydrographComesFromTheBoundaryFilesAndTheRatingCurveLeavesTheGraph() {
    PickDataType(1);
    QVERIFY(!g_sliderSection->isEnabled());
    // The strings in the order of the case's list: the outlet, then the inlet.
    const SGraphSeries* inlet = Named("Discharge Hydrograph");
    QVERIFY(inlet);
    const QVector<double> discharge = Ys(*inlet);
    QVERIFY(discharge.contains(50.0));
    QVERIFY(discharge.contains(120.0));
    QCOMPARE(discharge.last(), 60.0);
    const SGraphSeries* outlet = Named("Stage Hydrograph");
    QVERIFY(outlet);
    // Stage and discharge differ in unit, so the stage is drawn against the right axis and the
    // discharge against the left.
    QVERIFY(outlet->rightAxis);
    QVERIFY(!inlet->rightAxis);
    QCOMPARE(Graph().Axis(CGraphModel::EAxis::Right).title, std::string("Water Level (m)"));
    QCOMPARE(Graph().GraphTitle(), std::string("Hydrograph"));

    // The rating curve entry must change neither the title nor the number of series, so the count
    // is taken just before it is picked.
    const std::size_t series = Graph().AllSeries().size();
    PickDataType(2);
    QCOMPARE(Graph().GraphTitle(), std::string("Hydrograph"));
    QCOMPARE(Graph().AllSeries().size(), series);

    PickDataType(0);
    QVERIFY(g_sliderSection->isEnabled());
    // Going back to the sections starts again at the first one.
    QCOMPARE(Graph().FindSeries(0)->name, std::string("CS I = 1"));
  }

  void aTableRowMarksItsNodeUntilTheDialogClosesAndTheExportWritesTheMeshSize() {
    // The picture without a marker is taken before the dialog opens and serves both comparisons,
    // with the marker and after the close.
    const QImage before = View().grabFramebuffer();
    const QPoint node = NodePixel(5, 3);  // row of node 3 * 80 + 5
    const std::string exported = m_folder.filePath("table.txt").toStdString();
    // Queued in advance, because the name is asked for while the dialog is open and Trigger has
    // not yet returned.
    m_platform->QueueFileName(exported);
    bool acted = false;
    CModalScript script({When<CDLGTabularData>([&](CDLGTabularData& dialog) {
      // A failed check leaves this lambda but not the test around it; the flag, set first, tells
      // whether the dialog appeared at all.
      acted = true;
      const CTabularDataGrid& grid = dialog.Grid();
      // Grid rows are the node index plus 2, with i running fastest: 7 * 80 + 40 + 2 is 602.
      const int islandRow = kIslandJ * 80 + kIslandI + 2;
      QCOMPARE(grid.CellText(islandRow, 4), std::string("0"));
      QCOMPARE(dialog.Table()->model()->rowCount(), 80 * 15);
      QCOMPARE(dialog.Table()->model()->headerData(3, Qt::Horizontal).toString(),
               QString("Water Surface\n(m)"));

      QTableView* table = dialog.Table();
      const QModelIndex index = table->model()->index(3 * 80 + 5, 2);
      // The row must be scrolled into view first, or its rectangle lies outside the viewport and
      // the click misses it.
      table->scrollTo(index);
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
      QCOMPARE(g_pGlobalSettings->tableRow, 3 * 80 + 5 + 2);
      QCOMPARE(View().GetScene()->GetCurrentPlotLayer()->GetStyle().markers, 1);
      QVERIFY(Differing(before, View().grabFramebuffer(), node) > 0);

      QTest::mouseClick(dialog.findChild<QPushButton*>("3"), Qt::LeftButton);
      // QDialog closes on Escape by default; this one has to stay open, and the button "1" closes
      // it.
      QTest::keyClick(table, Qt::Key_Escape);
      QVERIFY(dialog.isVisible());
      QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
    })});
    Trigger(kDataTable);
    QVERIFY(acted);
    QCOMPARE(View().GetScene()->GetCurrentPlotLayer()->GetStyle().markers, 0);
    // Draws the view again without the marker, so the grabbed picture can match the first one
    // pixel for pixel around the node.
    View().OnDraw();
    QCOMPARE(Differing(before, View().grabFramebuffer(), node), 0);
    std::ifstream in(exported);
    std::string first;
    std::getline(in, first);
    QCOMPARE(first, std::string("Imax = 80   Jmax = 15"));
  }
};

QOVA_QTEST_MAIN(AnalysisSampleTest)

#include "AnalysisSampleTest.moc"
