// The bundled meander made 3D (five levels, written through the program's own geometry and
// layer writers, with a run's 3D flow results beside it), edited as a river engineer edits it
// in the program's window: Vertical Distribution's Add Surface on a click mid-layer, OK, then
// Undo; Adjust Vertical Distribution with Contract, OK; Add I Line clicked mid-reach, Undo,
// Restore Previous Undo. The planes, the 3D Plot Control bar and the picture read back from the
// view follow each step.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Meander3D.h"
#include "ModalScript.h"
#include "QtTestMain.h"
#include "SampleProgramTest.h"
#include "ViewPictures.h"
#include "app/CommandActions.h"
#include "app/ControlToolBar.h"
#include "app/MainFrame.h"
#include "dialogs/ui/DLGVerticalDistribution.h"
#include "formats/GeometryFile.h"
#include "formats/VerticalLayerFile.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "project/VerticalStretching.h"
#include "render/ColorLegend.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

using meander3d::kDead;
using meander3d::kLevels;
using meander3d::Layers;

// Reads in binary, so line ends stay as they are. A file that is not there gives an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Draws first, so the picture shows the planes as they are now and not as they were at the last
// paint.
QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

}  // namespace

// The sample folder is prepared once and shared, while the program is started and ended anew
// around each test. Qt Test runs the slots in the order they are declared, so the test that
// rewrites the layer file has to stay last. Each test takes a picture and the plane counts, makes
// its edit through commands and dialogs, and compares again.
class PlaneUpkeepSampleTest : public CSampleProgramTest {
  Q_OBJECT

 private:
  // The mesh as it was written to disk. Edits in the program do not touch it, so the expected
  // counts and heights are worked out from it.
  GeometryFileContent m_mesh;

  std::string File(const std::string& name) const {
    return m_folder.filePath(name.c_str()).toStdString();
  }
  // These helpers look their object up on each call instead of keeping a pointer, because every
  // test runs a new program and an edit may replace planes and variables.
  CQOVA_GUIView& View() { return *m_frame->GetView(); }
  CGlobalSettings& Settings() { return *g_pGlobalSettings; }
  CCaseData& Case() { return *View().DataStore().GetCaseData(0); }
  // Gives null for a name the case does not have, which is how the tests check that a plane is
  // gone.
  CMeshBlock* Plane(const std::string& name) { return Case().PeekMeshBlock(name); }
  CDataSet* Data() { return Case().PeekDataSet(Settings().projectBasePath); }
  void Trigger(int command) {
    // Brings the enabled states up to date first, since a disabled action ignores trigger and the
    // command would silently not run.
    m_frame->Actions().UpdateAll();
    QAction* entry = m_frame->Actions().ActionsOf(command).front();
    QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    entry->trigger();
  }
  void ChooseFlowFinalFile() {
    // The command blocks while its dialog is open, so the second function is what answers it, here
    // with OK and nothing changed.
    WithModal([this] { Trigger(kVisualizationFlowFinalFile); },
              [](QWidget* dialog) {
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
              });
  }
  // The I-J planes on the bar, the slider moved by the keyboard to plane n.
  void ShowIJPlane(int n) {
    g_btnPlaneIJ->click();
    QCOMPARE(View().Planes().m_nPlaneOrientation, 0);
    // The key presses move the slider one plane at a time, as a user's would, and it takes the
    // focus for them first.
    g_sliderPlane->setFocus();
    while (g_sliderPlane->value() > n) QTest::keyClick(g_sliderPlane, Qt::Key_Left);
    while (g_sliderPlane->value() < n) QTest::keyClick(g_sliderPlane, Qt::Key_Right);
    QCOMPARE(View().Planes().m_nPlaneIJ, n);
  }
  // The slider's extent of an orientation, as the bar shows it once its button is clicked.
  int SliderCount(CPlainRadioButton* orientation) {
    // The click leaves the bar on this orientation, so a test calls ShowIJPlane again before it
    // takes a picture to compare.
    orientation->click();
    return g_sliderPlane->maximum();
  }
  // A click at the middle of cell (i, j) of the shown mesh.
  void ClickCell(int i, int j) {
    // The cell centre comes in device pixels and mouse events take logical ones. At a ratio of 2,
    // (300, 200) becomes (150, 100).
    const QPoint px = CellCentre(View(), i, j);
    const QPointF at(px.x() / View().devicePixelRatioF(), px.y() / View().devicePixelRatioF());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The button is held after the press and no longer after the release, and the event has to
      // say so.
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, at, View().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(&View(), &event);
    }
  }
  // A cell near the middle of the reach with its neighbours along I wet at every corner.
  std::pair<int, int> WetCellMidReach() const {
    const int ni = m_mesh.header.ni, nj = m_mesh.header.nj;
    auto wet = [&](int i, int j) { return m_mesh.nodes[j * ni + i].code != kDead; };
    // Starts at the middle and looks downstream of it in I. The bound keeps i + 2 inside the mesh.
    for (int i = ni / 2; i + 2 < ni; ++i)
      for (int j = 0; j + 1 < nj; ++j) {
        bool all = true;
        // Four node columns, i - 1 to i + 2, cover the cell and its neighbour on either side, at
        // both of its J lines.
        for (int di = -1; di <= 2; ++di) all = all && wet(i + di, j) && wet(i + di, j + 1);
        if (all) return {i, j};
      }
    return {-1, -1};
  }
  // The first wet node of the sample.
  std::size_t FirstWet() const {
    // Counts on the sample having at least one wet node, as nothing else ends the search.
    std::size_t n = 0;
    while (m_mesh.nodes[n].code == kDead) ++n;
    return n;
  }

 private slots:
  void initTestCase() {
    QVERIFY(CopySample());
    // Read before the loop below writes over the same file.
    m_mesh = meander3d::Geometry(File("meander_Case-1/meander.geo"));
    for (const std::string& folder : {std::string(), std::string("meander_Case-1/")}) {
      // Mesh and layers are written as a pair under each prefix, so the copies agree on their
      // nodes and levels.
      QVERIFY(WriteGeometryFile(File(folder + "meander.geo"), m_mesh).Ok());
      QVERIFY(WriteVerticalLayerFile(File(folder + "meander.fuz"), Layers(m_mesh)).Ok());
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before any program opens it.
    std::ofstream(File("meander_Case-1/meander_Run-1(0).flw3d"), std::ios::binary)
        << meander3d::FlowText(m_mesh, 0);
  }
  void init() {
    QVERIFY(StartProgram());
    // Makes sure the program took the sample as 3D, without which there would be no planes to
    // follow.
    QCOMPARE(Settings().modelMode, NumberOf(ModelMode::ThreeD));
    // Keeps the legend out of the pictures, so that they are compared by what the planes show.
    View().GetScene()->GetColorLegend()->SetVisible(0);
    m_frame->m_wnd3DPlotControlBar->UpdateControls();
  }
  void cleanup() {
    const QString failures = EndProgram();
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
  }

  void aSurfaceAddedMidLayerShowsItsPlaneAndUndoPutsLevelsPlanesAndPictureBack_data() {
    // The test runs once for each row, each time with a program of its own.
    QTest::addColumn<bool>("results");
    QTest::newRow("the case's mesh") << false;
    QTest::newRow("the run's 3D flow results") << true;
  }
  void aSurfaceAddedMidLayerShowsItsPlaneAndUndoPutsLevelsPlanesAndPictureBack() {
    QFETCH(bool, results);
    if (results) {
      ChooseFlowFinalFile();
      QCOMPARE(Settings().flow3DResultStage, 2);
    }
    QCOMPARE(Settings().levelCount, kLevels);
    ShowIJPlane(3);
    // A copy, because the edit changes the levels in the settings.
    const std::vector<double> levels = Settings().levels;
    QVERIFY(levels.size() >= std::size_t{kLevels});
    const QImage before = Picture(View());

    // Add Surface, a click halfway up the second layer, OK.
    WithModal([this] { Trigger(kVerticalDistribution); },
              [](QWidget* widget) {
                auto* dialog = qobject_cast<CDLGVerticalDistribution*>(widget);
                QVERIFY(dialog);
                dialog->findChild<QRadioButton*>("1429")->click();
                const std::vector<double>& lines = dialog->Values().Lines();
                QCOMPARE(lines.size(), std::size_t{kLevels});
                // Halfway between the second and third lines on the dialog: lines at 200 and 160
                // would give 180.
                const int y = static_cast<int>((lines[1] + lines[2]) / 2);
                QTest::mouseClick(dialog, Qt::LeftButton, {},
                                  QPoint(dialog->Values().CentreX() + 10, y));
                // The click picks the layer by its lower line, counted from 0.
                QCOMPARE(dialog->Values().picked, 1);
                dialog->findChild<QPushButton*>("1")->click();
              });
    QCOMPARE(Settings().levelCount, kLevels + 1);
    // Names count from 0, so with one level more than the five of the sample the last plane is
    // number 5.
    QVERIFY(Plane("Mesh_IJ_5"));
    QVERIFY(Data()->PeekVariable("Initial Bed Elevation_IJ_5"));
    // The new plane carries what its neighbours carry.
    QCOMPARE(Data()->PeekVariable("U Velocity (x)_IJ_5") != nullptr,
             Data()->PeekVariable("U Velocity (x)_IJ_1") != nullptr);
    if (results) {
      QVERIFY(Data()->PeekVariable("U Velocity (x)_IJ_5"));
      const int n = static_cast<int>(FirstWet());
      // The new level took number 2 and the old number 2 moved up to 3, so planes 1 and 3 are the
      // ones it was put between. The node number is the same on each I-J plane.
      const double below = Data()->PeekVariable("U Velocity (x)_IJ_1")->GetValue(n);
      const double between = Data()->PeekVariable("U Velocity (x)_IJ_2")->GetValue(n);
      const double above = Data()->PeekVariable("U Velocity (x)_IJ_3")->GetValue(n);
      QVERIFY2(below < between && between < above,
               qPrintable(QString("%1 %2 %3").arg(below).arg(between).arg(above)));
    }
    if (results) QCOMPARE(Data()->PeekVariable("U Velocity (x)_JK_0")->GetNI(), kLevels + 1);
    // On the J-K and K-I planes the first dimension runs over the levels, so an added surface
    // makes it one longer.
    QCOMPARE(Plane("Mesh_JK_0")->ni, kLevels + 1);
    QCOMPARE(Plane("Mesh_KI_0")->ni, kLevels + 1);
    QCOMPARE(SliderCount(g_btnPlaneIJ), kLevels + 1);
    // The new level lies halfway between the second and the third in every wet column.
    const std::size_t wet = FirstWet();
    // Within a twentieth of the gap is near enough, as the click falls on a whole pixel. Between
    // 10 and 12 the new node may lie from 10.9 to 11.1.
    const double low = Plane("Mesh_IJ_1")->Nodes()[wet].z,
                 high = Plane("Mesh_IJ_3")->Nodes()[wet].z;
    QVERIFY2(std::abs(Plane("Mesh_IJ_2")->Nodes()[wet].z - (low + high) / 2) < 0.05 * (high - low),
             qPrintable(QString::number(Plane("Mesh_IJ_2")->Nodes()[wet].z)));
    // Plane 3 is now the new level: the picture shows it.
    ShowIJPlane(3);
    const QImage added = Picture(View());
    QVERIFY(added != before);

    // One undo has to take back the level count, the planes, the variables and the level values
    // together.
    Trigger(kUndo);
    QCOMPARE(Settings().levelCount, kLevels);
    QVERIFY(!Plane("Mesh_IJ_5"));
    QVERIFY(!Data()->PeekVariable("Initial Bed Elevation_IJ_5"));
    QVERIFY(!Data()->PeekVariable("U Velocity (x)_IJ_5"));
    if (results) QCOMPARE(Data()->PeekVariable("U Velocity (x)_JK_0")->GetNI(), kLevels);
    QCOMPARE(Plane("Mesh_JK_0")->ni, kLevels);
    QCOMPARE(Plane("Mesh_KI_0")->ni, kLevels);
    // The vector may be longer than the number of levels in use, so only that many are compared.
    QCOMPARE(std::vector<double>(Settings().levels.begin(), Settings().levels.begin() + kLevels),
             std::vector<double>(levels.begin(), levels.begin() + kLevels));
    QCOMPARE(SliderCount(g_btnPlaneIJ), kLevels);
    ShowIJPlane(3);
    QVERIFY(Picture(View()) == before);
    // Closing asks for the edit history: nothing is saved.
    m_platform->QueueAnswer(MessageAnswer::No);
    m_platform->QueueAnswer(MessageAnswer::No);
  }

  void anIlineAddedMidReachIsUndoneToTheSamePictureAndRestored() {
    ChooseFlowFinalFile();
    QCOMPARE(Settings().flow3DResultStage, 2);
    const int ni = m_mesh.header.ni, nj = m_mesh.header.nj;
    QCOMPARE(Settings().planeCountJK, ni);
    QCOMPARE(Settings().planeCountKI, nj);
    QCOMPARE(SliderCount(g_btnPlaneJK), ni);
    ShowIJPlane(kLevels);
    const QImage before = Picture(View());
    auto planesAre = [&](int count) {
      QCOMPARE(ShownMesh(View())->ni, count);
      QCOMPARE(Settings().planeCountJK, count);
      QVERIFY(Plane("Mesh_JK_" + std::to_string(count - 1)));
      QVERIFY(!Plane("Mesh_JK_" + std::to_string(count)));
      QVERIFY(Data()->PeekVariable("U Velocity (x)_JK_" + std::to_string(count - 1)));
      QVERIFY(!Data()->PeekVariable("U Velocity (x)_JK_" + std::to_string(count)));
      for (int j : {0, nj / 2, nj - 1}) {
        QCOMPARE(Plane("Mesh_KI_" + std::to_string(j))->nj, count);
        QCOMPARE(Data()->PeekVariable("U Velocity (x)_KI_" + std::to_string(j))->GetNJ(), count);
      }
      for (int k = 0; k < kLevels; ++k) QCOMPARE(Plane("Mesh_IJ_" + std::to_string(k))->ni, count);
      QCOMPARE(Settings().planeCountKI, nj);
      QCOMPARE(SliderCount(g_btnPlaneJK), count);
      QCOMPARE(SliderCount(g_btnPlaneKI), nj);
      QCOMPARE(SliderCount(g_btnPlaneIJ), kLevels);
    };

    const auto [ci, cj] = WetCellMidReach();
    QVERIFY(ci > 0);
    // What Undo must give back value for value: a J-K plane behind the line, a K-I plane.
    auto valuesOf = [this](const std::string& name) {
      // A missing variable gives an empty list. Two empty lists would be equal, so the test first
      // makes sure that the lists it keeps have values.
      const CVariable* v = Data()->PeekVariable(name);
      return v ? std::vector<double>(v->GetValues().begin(), v->GetValues().end())
               : std::vector<double>();
    };
    auto heightsOf = [this](const std::string& name) {
      std::vector<double> z;
      // Folds the three coordinates of a node into one number, so a node moved along any single
      // axis changes the list.
      for (const CMeshNode& node : Plane(name)->Nodes()) z.push_back(node.x + node.y + node.z);
      return z;
    };
    // This name passes to the new line when it is added and the old plane moves one number up, so
    // Undo has to move the values back down as well.
    const std::string behind = "U Velocity (x)_JK_" + std::to_string(ci + 1);
    const std::string across = "U Velocity (x)_KI_" + std::to_string(cj);
    const std::vector<double> behindBefore = valuesOf(behind), acrossBefore = valuesOf(across);
    const std::vector<double> rowBefore = heightsOf("Mesh_KI_" + std::to_string(cj));
    QVERIFY(!behindBefore.empty() && !acrossBefore.empty());
    Trigger(kAddILine);
    // The command only sets up the edit, and the click in the cell says where the line goes.
    ClickCell(ci, cj);
    planesAre(ni + 1);
    // The new J-K plane lies between its neighbours, its velocities between theirs.
    const CVariable* u = Data()->PeekVariable("U Velocity (x)_JK_" + std::to_string(ci + 1));
    const CVariable* left = Data()->PeekVariable("U Velocity (x)_JK_" + std::to_string(ci));
    const CVariable* right = Data()->PeekVariable("U Velocity (x)_JK_" + std::to_string(ci + 2));
    QVERIFY(u && left && right);
    // Levels run fastest on a J-K plane, so row cj starts at cj * 5 and its top level is 4 further
    // on: node 19 for cj 3.
    const int wetTop = cj * kLevels + kLevels - 1;
    QVERIFY(left->GetValue(wetTop) < u->GetValue(wetTop));
    QVERIFY(u->GetValue(wetTop) < right->GetValue(wetTop));
    ShowIJPlane(kLevels);
    const QImage added = Picture(View());
    QVERIFY(added != before);

    Trigger(kUndo);
    planesAre(ni);
    // The values are compared exactly, so Undo has to bring back the old numbers and not work them
    // out again by interpolation.
    QCOMPARE(valuesOf(behind), behindBefore);
    QCOMPARE(valuesOf(across), acrossBefore);
    QCOMPARE(heightsOf("Mesh_KI_" + std::to_string(cj)), rowBefore);
    ShowIJPlane(kLevels);
    QVERIFY(Picture(View()) == before);

    Trigger(kRestorePreviousUndo);
    planesAre(ni + 1);
    ShowIJPlane(kLevels);
    // The restored line must give the very picture the click gave, pixel for pixel.
    QVERIFY(Picture(View()) == added);
    m_platform->QueueAnswer(MessageAnswer::No);
    m_platform->QueueAnswer(MessageAnswer::No);
  }

  // Last: it rewrites the case's layer file.
  void adjustWithContractRewritesTheLayerFileKeepsTheOldOneAndMovesThePlanes() {
    const std::string fuz = File("meander_Case-1/meander.fuz");
    const std::string fuz0 = File("meander_Case-1/meander.fuz0");
    // Clears away any earlier copy, so the one found after OK was made by this edit.
    std::filesystem::remove(fuz0);
    // Read before the dialog opens, as OK writes over the file.
    const std::string old = ReadBytes(fuz);
    ShowIJPlane(2);
    const QImage before = Picture(View());

    WithModal([this] { Trigger(kVerticalDistribution); },
              [](QWidget* widget) {
                auto* dialog = qobject_cast<CDLGVerticalDistribution*>(widget);
                QVERIFY(dialog);
                dialog->findChild<QRadioButton*>("1431")->click();
                QComboBox* distribution = dialog->findChild<QComboBox*>("1422");
                // The list can be used once the adjust button is chosen, so the click above has to
                // come first.
                QVERIFY(distribution->isEnabled());
                distribution->setCurrentIndex(1);
                QCOMPARE(distribution->currentText(), QString("Contract"));
                for (const auto& [id, text] : {std::pair{"1445", "0.5"}, {"1446", "10"}}) {
                  QLineEdit* edit = dialog->findChild<QLineEdit*>(id);
                  // With the old text selected, the typed text replaces it instead of being added
                  // to it.
                  edit->selectAll();
                  QTest::keyClicks(edit, text);
                }
                dialog->findChild<QPushButton*>("1")->click();
              });

    // The kept file must match the old one byte for byte.
    QCOMPARE(ReadBytes(fuz0), old);
    VerticalLayerLimits limits;
    // The reader is told how many levels, nodes and wet nodes to expect. The wet ones are counted
    // from the mesh, leaving out the dead nodes.
    limits.levelCount = kLevels;
    limits.meshNodes = static_cast<long long>(m_mesh.nodes.size());
    for (const GeometryNode& node : m_mesh.nodes) limits.wetNodes += node.code == kDead ? 0 : 1;
    FileRead<VerticalLayerFileContent> written = ReadVerticalLayerFile(fuz, limits);
    QVERIFY(written.outcome.Ok());
    QCOMPARE(written.record.levelCount, kLevels);
    // Every wet column runs from its bed to its water surface, crowded about mid-depth.
    const std::vector<double> heights = StretchedHeights(kLevels, -1, 0.5, 10.0);
    QVERIFY(heights[2] - heights[1] < heights[1] - heights[0]);
    std::size_t entry = 0;
    for (std::size_t n = 0; n < m_mesh.nodes.size(); ++n) {
      const GeometryNode& node = m_mesh.nodes[n];
      if (node.code == kDead) continue;
      // The file has columns for wet nodes only, in node order, so the entry number moves on just
      // when a node is not skipped.
      const std::span<const double> column = written.record.Column(entry++);
      for (int k = 0; k < kLevels; ++k) {
        // A bed at 10 under water at 12 puts a height of 0.5 at 11.
        const double expected =
            node.bedElevation + (node.waterSurface - node.bedElevation) * heights[k];
        QVERIFY2(std::abs(column[k] - expected) < 1e-3,
                 qPrintable(QString("node %1 level %2: %3, not %4")
                                .arg(n)
                                .arg(k)
                                .arg(column[k])
                                .arg(expected)));
      }
    }
    // Each column in the file has been matched with a wet node and none is left over.
    QCOMPARE(entry, written.record.entries.size());
    // The planes stand at the new levels.
    const std::size_t wet = FirstWet();
    const double level2 =
        m_mesh.nodes[wet].bedElevation +
        (m_mesh.nodes[wet].waterSurface - m_mesh.nodes[wet].bedElevation) * heights[2];
    QVERIFY(std::abs(Plane("Mesh_IJ_2")->Nodes()[wet].z - level2) < 1e-3);
    // Undoes the node numbering j * ni + i: with 50 nodes along I, node 123 is I 23, J 2.
    const int i = static_cast<int>(wet) % m_mesh.header.ni,
              j = static_cast<int>(wet) / m_mesh.header.ni;
    const CMeshBlock& column = *Plane("Mesh_JK_" + std::to_string(i));
    // The same point seen on the crossing plane, where the first index is the level, so both sets
    // of planes must have moved together.
    QVERIFY(std::abs(column.Node(2, j).z - level2) < 1e-3);
    // The slider counts from 1, so this is Mesh_IJ_1, the same plane the first picture showed.
    ShowIJPlane(2);
    QVERIFY(Picture(View()) != before);
  }
};

QOVA_QTEST_MAIN(PlaneUpkeepSampleTest)
#include "PlaneUpkeepSampleTest.moc"
