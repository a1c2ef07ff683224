// The Visualization menu on the bundled sample: its four loads are enabled once the case is
// shown, and the flow intermediate results of the case, chosen from the menu, are what the
// window then draws.

#include <QAction>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "ViewPictures.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "render/ColorLegend.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// The intermediate results the solver would leave in the case folder: the channel 0.5 m deep
// on its first half and 2 m on the rest, at rest.
void WriteIntermediateResults(const CMeshBlock& mesh, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "600.0\t600.0\t0\r\n";
  for (int j = 0; j < mesh.nj; ++j)
    for (int i = 0; i < mesh.ni; ++i) {
      const CMeshNode& node = mesh.Node(i, j);
      if (node.code == mesh.deadCode) continue;
      const int n = j * mesh.ni + i + 1;
      const double depth = i < mesh.ni / 2 ? 0.5 : 2.0;
      out << n << '\t' << n << '\t' << j + 1 << '\t' << i + 1 << "\r\n0\t0\t0\r\n";
      out << node.z + depth << '\t' << node.z << "\t0\t0\t0\r\n";
    }
}

}  // namespace

class VisualizationMenuTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    std::filesystem::copy(QOVA_SAMPLE_DIR, m_folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
  }

  void flowIntermediateResultsAreDrawnFromTheMenu() {
    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({m_folder.filePath("meander.geo").toStdString()}));
    CMainFrame* frame = app.GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    CQOVA_GUIView& view = *frame->GetView();
    CMeshBlock* mesh = ShownMesh(view);
    QVERIFY(mesh);
    WriteIntermediateResults(*mesh, m_folder.filePath("meander_Case-1/meander.mdw").toStdString());

    frame->Actions().UpdateAll();
    for (int id : {kVisualizationFlowIntermediateFile, kVisualizationFlowFinalFile,
                   kVisualizationSedimentIntermediateFile, kVisualizationSedimentFinalFile}) {
      QAction* entry = frame->Actions().ActionsOf(id).front();
      QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
      QVERIFY(!entry->isChecked());
    }
    // The depth is what the picture is to show.
    g_pGlobalSettings->variableName = "Water Depth";
    frame->Actions().ActionsOf(kVisualizationFlowIntermediateFile).front()->trigger();
    QCOMPARE(g_pGlobalSettings->flowResultStage, 2);
    frame->Actions().UpdateAll();
    QVERIFY(frame->Actions().ActionsOf(kVisualizationFlowIntermediateFile).front()->isChecked());

    view.GetScene()->GetColorLegend()->SetVisible(0);
    view.OnDraw();
    const QImage picture = view.grabFramebuffer();
    // Cells of one depth share a colour whatever their bed; the two depths differ.
    const int mid = mesh->nj / 2;
    const QPoint shallow = CellCentre(view, mesh->ni / 4, mid);
    const QPoint shallowBank = CellCentre(view, mesh->ni / 4, 1);
    const QPoint deep = CellCentre(view, 3 * mesh->ni / 4, mid);
    for (const QPoint& at : {shallow, shallowBank, deep}) QVERIFY(picture.rect().contains(at));
    QCOMPARE(picture.pixelColor(shallow), picture.pixelColor(shallowBank));
    QVERIFY(picture.pixelColor(shallow) != picture.pixelColor(deep));
    QVERIFY(picture.pixelColor(deep) != QColor(255, 255, 255));

    QStringList messages;
    for (const MessageRecord& message : platform.Messages())
      messages << QString::fromStdString(message.text);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    frame->close();
  }
};

QOVA_QTEST_MAIN(VisualizationMenuTest)
#include "VisualizationMenuTest.moc"
