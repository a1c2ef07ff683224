// The Add Text dialog as a user works it over a real label: every change reaches the label and
// asks the view to draw at once, Enter neither closes nor breaks the text, the lists open on
// the label's entries, and OK stays open on a refused scale.

#include "dialogs/ui/DLGAddText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "FixedAdvanceFonts.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "render/TextLabel.h"

class DLGAddTextTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  CFixedAdvanceFonts m_fonts;
  std::unique_ptr<CTextLabel> m_label;
  std::unique_ptr<CDLGAddText> m_dialog;
  QStringList m_redrawTexts;  // the label's text at every redraw asked for
  CTextLabel* m_redrawn = nullptr;

  void Open() {
    m_dialog = std::make_unique<CDLGAddText>(m_label.get(), [this](CTextLabel* label) {
      m_redrawn = label;
      m_redrawTexts << QString::fromStdString(label->GetText());
    });
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
  }
  // On the button's indicator: a radio button stretched by its layout is hit on its indicator
  // and text only.
  void ClickRadio(int id) {
    QRadioButton* button = m_dialog->Button(id);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  void Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

 private slots:
  void init() {
    m_platform = std::make_unique<CQtScriptedPlatform>();
    m_label = std::make_unique<CTextLabel>();
    m_label->Setup(&m_fonts, "Ford", 0);
    m_label->SetFontName("HELVETICA");
    m_label->SetFontHeight(14);
    m_label->SetFontWeight(400);
    m_label->SetReverseOrBoxStyle(2);
    m_label->SetFrameColor(0xFF0000);
    m_label->SetFillColor(0x00FFFF);
    m_label->SetHeightOrScale(1.0);
    m_redrawTexts.clear();
    m_redrawn = nullptr;
  }
  void cleanup() {
    m_dialog.reset();
    QVERIFY2(m_platform->failures.isEmpty(), qPrintable(m_platform->failures.join('\n')));
    m_platform.reset();
  }

  void typingRedrawsAfterEveryKeystrokeAndEnterNeitherClosesNorBreaksTheText() {
    Open();
    QLineEdit* text = m_dialog->TextField();
    text->setFocus();
    text->end(false);
    QTest::keyClicks(text, "ing");
    QCOMPARE(m_redrawTexts, QStringList({"Fordi", "Fordin", "Fording"}));
    QCOMPARE(m_redrawn, m_label.get());
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(text->text(), QString("Fording"));
    QCOMPARE(m_label->GetText(), std::string("Fording"));
  }

  void anUpperCaseFaceShowsHelveticaUntilHelveticaIsPicked() {
    Open();
    QCOMPARE(m_dialog->FontNameList()->currentText(), QString("Helvetica"));
    QCOMPARE(m_label->GetFont().face, std::string("HELVETICA"));
    Pick(m_dialog->FontNameList(), 2);
    QCOMPARE(m_label->GetFont().face, std::string("Helvetica"));
    QCOMPARE(m_redrawTexts.size(), 1);
  }

  void aRotatedThreeDLabelShowsItsAngleAndKeepsItWhileItsTextIsEdited() {
    m_label->SetColorMapOrFontType(1);
    m_label->SetAngle(30.0);
    Open();
    QCOMPARE(m_dialog->AngleField()->text(), QString("30"));
    QVERIFY(m_dialog->AngleField()->isEnabled());
    QVERIFY(m_dialog->Button(1017)->isChecked());
    QTest::keyClicks(m_dialog->TextField(), "s");
    QCOMPARE(m_label->GetAngle(), 30.0);
    QCOMPARE(m_label->GetFontType(), 1);
  }

  void aTwoDLabelDisablesAngleAndScaleUntilThreeDIsChosen() {
    Open();
    QVERIFY(m_dialog->Button(1016)->isChecked());
    QVERIFY(!m_dialog->AngleField()->isEnabled());
    QVERIFY(!m_dialog->ScaleField()->isEnabled());
    ClickRadio(1017);
    QVERIFY(m_dialog->AngleField()->isEnabled());
    QVERIFY(m_dialog->ScaleField()->isEnabled());
    QCOMPARE(m_label->GetFontType(), 1);
    QVERIFY(m_redrawTexts.isEmpty());
  }

  void noBoxDisablesTheColourListsAndFilledBringsTheColoursBack() {
    Open();
    QCOMPARE(m_dialog->FrameColourList()->currentText(), QString("Blue"));
    QCOMPARE(m_dialog->FillColourList()->currentText(), QString("Yellow"));
    ClickRadio(1013);
    QVERIFY(!m_dialog->FrameColourList()->isEnabled());
    QVERIFY(!m_dialog->FillColourList()->isEnabled());
    QCOMPARE(m_label->GetBoxStyle(), 0);
    QCOMPARE(m_label->GetFrameColor(), 0xFF0000);
    ClickRadio(1014);
    QVERIFY(m_dialog->FrameColourList()->isEnabled());
    QVERIFY(!m_dialog->FillColourList()->isEnabled());
    ClickRadio(1015);
    QVERIFY(m_dialog->FillColourList()->isEnabled());
    QCOMPARE(m_label->GetBoxStyle(), 2);
    QCOMPARE(m_label->GetFillColor(), 0x00FFFF);
    QCOMPARE(m_redrawTexts.size(), 3);
    Pick(m_dialog->TextColourList(), 1);
    QCOMPARE(m_label->GetTextColor(), 0x0000FF);
  }

  void okStaysOpenOnAScaleOutsideItsRangeAndCancelKeepsTheChangesMade() {
    m_label->SetColorMapOrFontType(1);
    Open();
    QLineEdit* scale = m_dialog->ScaleField();
    scale->selectAll();
    QTest::keyClicks(scale, "150");
    // "15" was taken on the way; "150" is refused and leaves it.
    QCOMPARE(m_label->GetScale(), 15.0);
    m_platform->ExpectNotice();
    QTest::mouseClick(m_dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_platform->Messages().back().text,
             std::string("Please enter a number between 1 and 100."));
    scale->selectAll();
    QTest::keyClicks(scale, "4");
    QCOMPARE(m_label->GetScale(), 4.0);
    QTest::mouseClick(m_dialog->findChild<QPushButton*>("2"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_label->GetScale(), 4.0);
  }
};

QOVA_QTEST_MAIN(DLGAddTextTest)

#include "DLGAddTextTest.moc"
