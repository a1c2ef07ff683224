// The Textures page, made by the display options sheet but never shown there: it builds its
// object and texture choices and its preview, and a sheet showing it stores nothing.

#include "dialogs/ui/DisplayTexturePmt.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "render/Scene.h"

// One test puts the page alone in a live property sheet over an initialized scene, finds its
// controls by their labels and reads their entries back. It then picks a different object and
// texture and presses OK, the path on which a page would normally write to the scene. The scene's
// bed and water textures are read before the picks and compared after OK, so the test depends on
// no particular starting texture.
class DisplayTexturePmtTest : public QObject {
  Q_OBJECT

 private slots:
  void buildsItsChoicesAndPreview() {
    CSettingsScope settings;
    CScene scene;
    scene.Initialize(nullptr, SettingsWindow());
    // Declared outside the inner block so that it outlives the sheet, which holds a plain pointer
    // to it; the scene in turn outlives the page.
    auto page = std::make_unique<CDisplayTexturePmt>(&scene);
    {
      CPropertySheet sheet("Display Options");
      sheet.AddPage(page.get());
      QVERIFY(ShowAndActivate(sheet));
      QCOMPARE(page->Caption(), QString("Textures"));
      auto* object = FindControl<QComboBox>(page.get(), "Object");
      QVERIFY(object);
      QCOMPARE(object->count(), 2);
      QCOMPARE(object->itemText(0), QString("Bed"));
      QCOMPARE(object->itemText(1), QString("Water"));
      auto* texture = FindControl<QComboBox>(page.get(), "Texture");
      QVERIFY(texture);
      QStringList textures;
      for (int i = 0; i < texture->count(); ++i) textures << texture->itemText(i);
      QCOMPARE(textures, QStringList({"Texture_1", "Texture_2", "Texture_3", "Texture_4",
                                      "Texture_5", "Texture_6", "No Texture"}));
      auto* preview = FindControl<QLabel>(page.get(), "Preview");
      QVERIFY(preview);
      QVERIFY(preview->isVisible());

      const int bed = scene.GetBedTexture(), water = scene.GetWaterTexture();
      QVERIFY(PickEntry(object, "Water"));
      QVERIFY(PickEntry(texture, "No Texture"));
      QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
      QCOMPARE(scene.GetBedTexture(), bed);
      QCOMPARE(scene.GetWaterTexture(), water);
    }
  }
};

QOVA_QTEST_MAIN(DisplayTexturePmtTest)
#include "DisplayTexturePmtTest.moc"
