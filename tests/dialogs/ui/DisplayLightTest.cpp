// The Light page, made by the display options sheet but never shown there: three rows of red,
// green and blue preset to 0.5 with a colour button and a swatch each, the shininess preset to
// 10, and the colour button filling only its own row.

#include "dialogs/ui/DisplayLight.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "render/Scene.h"

namespace {

const QStringList kLights{"Ambient", "Diffuse", "Specular"};
const QStringList kChannels{"Red", "Green", "Blue"};

QColor SwatchColour(const QWidget* page, const QString& light) {
  QFrame* swatch = FindControl<QFrame>(page, light + " colour");
  const QImage picture = swatch->grab().toImage();
  return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

}  // namespace

class DisplayLightTest : public QObject {
  Q_OBJECT

 private:
  std::vector<std::string> m_failures;

 private slots:
  void buildsItsRowsWithThePresets() {
    CSettingsScope settings;
    CScene scene;
    scene.Initialize(nullptr, SettingsWindow());
    CScriptedPlatform platform(
        [this](const std::string& failure) { m_failures.push_back(failure); });
    auto page = std::make_unique<CDisplayLight>(&scene);
    CPropertySheet sheet("Display Options");
    sheet.AddPage(page.get());
    QVERIFY(ShowAndActivate(sheet));
    QCOMPARE(page->Caption(), QString("Light"));
    for (const QString& light : kLights) {
      for (const QString& channel : kChannels) {
        auto* edit = FindControl<QLineEdit>(page.get(), light + " " + channel);
        QVERIFY(edit);
        QCOMPARE(edit->text(), QString("0.5"));
      }
      auto* select = FindControl<QPushButton>(page.get(), light + " Select...");
      QVERIFY(select);
      QCOMPARE(select->text(), QString("Select..."));
      QCOMPARE(SwatchColour(page.get(), light), QColor(128, 128, 128));
    }
    auto* shininess = FindControl<QLineEdit>(page.get(), "Shininess Index (1-128)");
    QVERIFY(shininess);
    QCOMPARE(shininess->text(), QString("10"));

    // The dialog opens on the row's colour; its answer fills that row alone.
    platform.QueueColour(0x0000ff);
    QTest::mouseClick(FindControl<QPushButton>(page.get(), "Diffuse Select..."), Qt::LeftButton);
    QCOMPARE(platform.ColourDialogs(), std::vector<int>{0x808080});
    QCOMPARE(FindControl<QLineEdit>(page.get(), "Diffuse Red")->text(), QString("1"));
    QCOMPARE(FindControl<QLineEdit>(page.get(), "Diffuse Green")->text(), QString("0"));
    QCOMPARE(SwatchColour(page.get(), "Diffuse"), QColor(255, 0, 0));
    QCOMPARE(FindControl<QLineEdit>(page.get(), "Ambient Red")->text(), QString("0.5"));
    QCOMPARE(SwatchColour(page.get(), "Ambient"), QColor(128, 128, 128));
    QCOMPARE(platform.UnusedAnswers(), std::size_t{0});
    for (const std::string& failure : m_failures) qWarning("%s", failure.c_str());
    QVERIFY(m_failures.empty());
  }
};

QOVA_QTEST_MAIN(DisplayLightTest)
#include "DisplayLightTest.moc"
