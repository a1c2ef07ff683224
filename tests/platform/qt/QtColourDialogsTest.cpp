// The standard colour dialog over Qt: preset with the stored colour, the chosen one returned in
// the scene's packing (red in the lowest byte), nothing after Cancel.

#include <QColorDialog>
#include <QTimer>
#include <QtTest>

#include "QtTestMain.h"
#include "platform/qt/QtPlatform.h"

namespace {

// Answers the colour dialog once it is up: records its preset, then picks `chosen` and presses
// OK, or presses Cancel when `chosen` is invalid.
void AnswerColourDialog(QColor* preset, QColor chosen) {
  QTimer::singleShot(0, [preset, chosen] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      AnswerColourDialog(preset, chosen);
      return;
    }
    *preset = dialog->currentColor();
    if (!chosen.isValid()) {
      dialog->reject();
      return;
    }
    dialog->setCurrentColor(chosen);
    dialog->accept();
  });
}

}  // namespace

class QtColourDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void packedColoursKeepRedInTheLowestByte() {
    QCOMPARE(ToQColor(0x2040c0), QColor(0xc0, 0x40, 0x20));
    QCOMPARE(ToPackedColour(QColor(0x12, 0x34, 0x56)), 0x563412);
    QCOMPARE(ToPackedColour(ToQColor(0xffffff)), 0xffffff);
  }

  void chosenColourIsReturnedPacked() {
    CQtColourDialogs dialogs;
    QColor preset;
    AnswerColourDialog(&preset, QColor(0x10, 0x80, 0xf0));
    const std::optional<int> chosen = dialogs.ChooseColour(0x0000c0);
    QCOMPARE(preset, QColor(0xc0, 0, 0));
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, 0xf08010);
  }

  void cancelReturnsNothing() {
    CQtColourDialogs dialogs;
    QColor preset;
    AnswerColourDialog(&preset, QColor());
    QVERIFY(!dialogs.ChooseColour(0x00ff00).has_value());
    QCOMPARE(preset, QColor(0, 0xff, 0));
  }
};

QOVA_QTEST_MAIN(QtColourDialogsTest)
#include "QtColourDialogsTest.moc"
