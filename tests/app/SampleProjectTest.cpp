// The bundled sample reach opened as a user opens it, from a copy: the program started on its
// geometry shows the case without a message, its File View names the case's items, closing
// writes the project file, and every later opening brings back the same picture and, saved once
// more, the same file.

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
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
#include "render/Scene.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

const QColor kWhite(255, 255, 255);

// The legend's box moves some of the way to the width its values need at each picture, and
// against the window's edge its place keeps moving by fractions of a pixel: the pictures are
// compared without it, the files without its width and place.
QImage PictureWithoutLegend(CQOVA_GUIView& view) {
  CColorLegend* legend = view.GetScene() ? view.GetScene()->GetColorLegend() : nullptr;
  const int shown = legend ? legend->GetVisible() : 0;
  if (legend) legend->SetVisible(0);
  view.OnDraw();
  QImage picture = view.grabFramebuffer();
  if (legend) legend->SetVisible(shown);
  return picture;
}

std::string WithoutLegendPlace(std::string text) {
  for (const char* key : {"\"Legend Width\" Value=\"", "\"Legend Coord\" X=\""}) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) continue;
    const std::size_t end = text.find("/>", at);
    text.erase(at, end - at);
  }
  return text;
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
      const QImage picture = PictureWithoutLegend(view);
      // Cells across the channel are drawn, shaded by their bed: the thalweg and the point bar
      // differ.
      const QPoint bank = CellCentre(view, 20, 1), bar = CellCentre(view, 20, 12);
      QVERIFY(picture.rect().contains(bank) && picture.rect().contains(bar));
      QVERIFY(picture.pixelColor(bank) != kWhite);
      QVERIFY(picture.pixelColor(bar) != kWhite);
      QVERIFY(picture.pixelColor(bank) != picture.pixelColor(bar));
      frame->close();
    }
    QVERIFY(std::filesystem::exists(m_projectFile));

    QImage pictures[2];
    std::string written[2];
    for (int n = 0; n < 2; ++n) {
      CQOVA_GUIApp app;
      QVERIFY(app.InitInstance({m_geometry}));
      CMainFrame* frame = app.GetMainFrame();
      QVERIFY(QTest::qWaitForWindowExposed(frame));
      pictures[n] = PictureWithoutLegend(*frame->GetView());
      frame->close();
      written[n] = WithoutLegendPlace(CTempFolder::Read(m_projectFile));
    }
    QVERIFY(pictures[0] == pictures[1]);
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
