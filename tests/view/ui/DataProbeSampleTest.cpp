// The Data Probe on the bundled sample reach, opened from a copy as a user opens it: Data >
// Probe... lists node 1 in map coordinates, Enter and Probe move the probe and the view's
// marker, a Probe on the island finds a dead node, "Extract along I" writes the I line, a
// polyline file across the island writes the samples outside it only, and Exit hands the view
// back to panning.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "SampleProgramTest.h"
#include "TempFolder.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "dialogs/ui/DLGDataProbe.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ProbeCommands.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// The sample's island: dead nodes inside a ring of boundary nodes (0-based indices).
constexpr int kIslandI = 40, kIslandJ = 7;

CMeshBlock* ShownMesh(CQOVA_GUIView& view) {
  CCaseData* caseData = view.DataStore().GetCaseData(0);
  return caseData ? caseData->PeekMeshBlock(g_pGlobalSettings->projectBasePath) : nullptr;
}

// The middle of cell (i, j): the mean of its four corners.
std::pair<double, double> CellMiddle(const CMeshBlock& mesh, int i, int j) {
  double x = 0.0, y = 0.0;
  for (const auto& [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    x += mesh.Node(i + di, j + dj).x / 4;
    y += mesh.Node(i + di, j + dj).y / 4;
  }
  return {x, y};
}

std::vector<std::vector<double>> DataLines(const std::string& path) {
  std::vector<std::vector<double>> lines;
  std::istringstream text(CTempFolder::Read(path));
  std::string line;
  std::getline(text, line);
  while (std::getline(text, line)) {
    std::vector<double> values;
    std::istringstream fields(line);
    for (double value; fields >> value;) values.push_back(value);
    lines.push_back(values);
  }
  return lines;
}

}  // namespace

class DataProbeSampleTest : public CSampleProgramTest {
  Q_OBJECT

 private:
  CQOVA_GUIView& View() { return *m_frame->GetView(); }
  // As a menu brings its entries up to date when it opens.
  void Trigger(int command) {
    m_frame->Actions().Update(command);
    m_frame->Actions().ActionsOf(command).front()->trigger();
  }
  CDLGDataProbe* Probe() { return View().findChild<CDLGDataProbe*>(); }
  template <typename T>
  T* Control(ProbeControl id) {
    return Probe() ? Probe()->findChild<T*>(QString::number(id)) : nullptr;
  }
  QString Shown(int row, int column) {
    const QTableWidgetItem* item = Control<QTableWidget>(kProbeValueList)->item(row, column);
    return item ? item->text() : QString("(no cell)");
  }
  void Type(ProbeControl field, const QString& text) {
    QLineEdit* edit = Control<QLineEdit>(field);
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  void Click(ProbeControl button) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
  }
  QStringList Node() {
    QStringList node;
    for (const ProbeControl field : {kProbeIField, kProbeJField, kProbeGField})
      node << Control<QLineEdit>(field)->text();
    return node;
  }
  bool Checked(int command) {
    CCmdUI ui(command);
    View().Router().Update(ui);
    return ui.IsEnabled() && ui.IsChecked();
  }
  CNodeList* Marker() {
    CPlotLayer* layer = View().GetScene()->GetCurrentPlotLayer();
    return layer ? layer->GetNodeList("Probe") : nullptr;
  }

 private slots:
  void initTestCase() { QVERIFY(CopySample()); }
  void init() { QVERIFY(StartProgram()); }
  void cleanup() {
    const QString failures = EndProgram();
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
  }

  void probeListsNodeOneInMapCoordinatesAndEnterAndProbeMoveTheMarker() {
    Trigger(kDataProbe);
    QVERIFY(Probe());
    QVERIFY(QTest::qWaitForWindowExposed(Probe()));
    QVERIFY(Checked(kDataProbe));
    QVERIFY(!Checked(kDataExtractFromPolyline));
    const CMeshBlock& mesh = *ShownMesh(View());
    QCOMPARE(mesh.ni, 80);
    QCOMPARE(mesh.nj, 15);
    QCOMPARE(Shown(0, 0), QString("X Coord (m)"));
    QCOMPARE(Shown(0, 1), QString::fromStdString(FormatGeneral(mesh.Nodes()[0].x)));
    QCOMPARE(Shown(1, 1), QString::fromStdString(FormatGeneral(mesh.Nodes()[0].y)));
    // Map coordinates, not the view's.
    QVERIFY(mesh.Nodes()[0].y > 4e6);

    Type(kProbeGField, "1200");
    QTest::keyClick(Control<QLineEdit>(kProbeGField), Qt::Key_Return);
    QCOMPARE(Node(), QStringList({"80", "15", "1200"}));
    const CMeshNode& last = mesh.Nodes()[1199];
    QCOMPARE(Marker()->GetHead()->GetGridIndex(), 1200);
    QCOMPARE(Marker()->GetHead()->GetX(), last.x - g_pGlobalSettings->originX);
    QCOMPARE(Marker()->GetHead()->GetY(), last.y - g_pGlobalSettings->originY);

    const CMeshNode& island = mesh.Node(kIslandI, kIslandJ);
    QCOMPARE(island.code, mesh.deadCode);
    Type(kProbeXField, QString::number(island.x + 0.1, 'f', 2));
    Type(kProbeYField, QString::number(island.y - 0.1, 'f', 2));
    Click(kProbeButton);
    const int g = kIslandJ * mesh.ni + kIslandI + 1;
    QCOMPARE(Node(), QStringList({QString::number(kIslandI + 1), QString::number(kIslandJ + 1),
                                  QString::number(g)}));
    QCOMPARE(Marker()->GetHead()->GetGridIndex(), g);
    // The dead node's own bed.
    QCOMPARE(Shown(2, 1), QString::fromStdString(FormatGeneral(island.z)));

    // Again: the open probe comes forward with its node.
    QPointer<CDLGDataProbe> probe(Probe());
    Trigger(kDataProbe);
    QCOMPARE(Probe(), probe.data());
    QCOMPARE(Node().last(), QString::number(g));

    Click(kProbeExitButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!probe);
    QCOMPARE(View().Tools().m_nToolMode, kToolPan);
    QVERIFY(!Checked(kDataProbe));
  }

  void extractAlongIWritesTheIslandsILineNodeByNode() {
    Trigger(kDataProbe);
    Type(kProbeIField, QString::number(kIslandI + 1));
    const std::string path = m_folder.filePath("along-i.txt").toStdString();
    m_platform->QueueFileName(path);
    Click(kProbeAlongIButton);
    const std::vector<std::vector<double>> lines = DataLines(path);
    QCOMPARE(lines.size() + 1, std::size_t{16});
    const CMeshBlock& mesh = *ShownMesh(View());
    for (int j = 0; j < mesh.nj; ++j) {
      QCOMPARE(lines[j].size(), std::size_t{5});
      QVERIFY(std::fabs(lines[j][1] - mesh.Node(kIslandI, j).y) < 1e-2);
    }
  }

  // From the middle of a cell upstream of the island to one downstream, through the island.
  void aPolylineFileAcrossTheIslandWritesTheSamplesOutsideItOnly() {
    Trigger(kDataExtractFromPolyline);
    QVERIFY(Checked(kDataExtractFromPolyline));
    CMeshBlock& mesh = *ShownMesh(View());
    const auto [x0, y0] = CellMiddle(mesh, 30, 6);
    const auto [x1, y1] = CellMiddle(mesh, 50, 6);
    std::ostringstream file;
    file.precision(12);
    file << "2\n" << x0 << " " << y0 << "\n" << x1 << " " << y1 << "\n";
    const std::string polyline = m_folder.filePath("across.txt").toStdString();
    std::ofstream(polyline) << file.str();
    m_platform->QueueFileName(polyline);
    Click(kProbeFromFileButton);

    // A point read from a file has 5 points before it; 39 give one sample per half cell.
    CPlotLayer* layer = View().GetScene()->GetCurrentPlotLayer();
    CNodePoint* end = layer->GetNodeList("ExtractData")->GetNamedNode("Poly_1", 1);
    QVERIFY(end);
    QCOMPARE(end->GetId(), 5);
    end->SetId(39);
    const std::string path = m_folder.filePath("polyline.txt").toStdString();
    m_platform->QueueFileName(path);
    QPointer<CDLGDataProbe> probe(Probe());
    Click(kProbeSavePolylineButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!probe);

    const std::vector<std::vector<double>> lines = DataLines(path);
    QVERIFY2(lines.size() < 41 && lines.size() > 20, qPrintable(QString::number(lines.size())));
    QVERIFY(std::fabs(lines.front()[0] - x0) < 1e-2 && std::fabs(lines.front()[1] - y0) < 1e-2);
    QVERIFY(std::fabs(lines.back()[0] - x1) < 1e-2 && std::fabs(lines.back()[1] - y1) < 1e-2);
    for (const std::vector<double>& line : lines) {
      QVERIFY(mesh.LocatePoint(line[0], line[1]));
      const CIntArray& cell = mesh.cells[static_cast<std::size_t>(mesh.locatedCell)];
      for (int c = 0; c < 4; ++c)
        QVERIFY(mesh.Nodes()[static_cast<std::size_t>(cell.GetAt(c))].code != mesh.deadCode);
    }
    QCOMPARE(View().Tools().m_nToolStage, 0);
  }
};

QOVA_QTEST_MAIN(DataProbeSampleTest)
#include "DataProbeSampleTest.moc"
