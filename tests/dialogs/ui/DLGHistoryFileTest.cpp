// The history playback dialog: its caption follows the history type, the fields show the
// playback's frames, the slider moves the current frame, a range radio asks for a redraw with
// its id, the edits go back into the playback, and Exit only hides it.

#include "dialogs/ui/DLGHistoryFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "QtTestMain.h"

// Each test gets a dialog of its own from init and reads the outcome in three places: the
// controls, the playback behind them and the signals caught by a spy.
class DLGHistoryFileTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CDLGHistoryFile> m_dialog;

  QLineEdit* Edit(const char* name) { return m_dialog->findChild<QLineEdit*>(name); }
  // Matches the whole text and gives null if no radio has it. The callers use the result directly,
  // so the text must be the dialog's own.
  QRadioButton* Radio(const char* text) {
    for (QRadioButton* radio : m_dialog->findChildren<QRadioButton*>())
      if (radio->text() == text) return radio;
    return nullptr;
  }

 private slots:
  void init() {
    // History type 0, current frame 1 of 12, and a range from -2.5 to 7; the tests below count on
    // these numbers.
    m_dialog = std::make_unique<CDLGHistoryFile>(0, 1, 12, nullptr, -2.5, 7.0);
    QVERIFY(ShowAndActivate(*m_dialog));
  }
  void cleanup() { m_dialog.reset(); }

  // Type 0 comes from init. The later types are set on the open dialog, so the caption has to
  // change in place.
  void theCaptionFollowsTheHistoryType() {
    QCOMPARE(m_dialog->windowTitle(), QString("Flow History File"));
    m_dialog->SetHistoryType(2);
    QCOMPARE(m_dialog->windowTitle(), QString("Bank Erosion History File"));
    m_dialog->SetHistoryType(8);
    QCOMPARE(m_dialog->windowTitle(), QString("3D SS Load Concentration History File"));
    QVERIFY(m_dialog->ToolBar());
  }

  void theFieldsShowTheFramesAndTheRange() {
    QCOMPARE(Edit("CurrentFrame")->text(), QString("1"));
    QCOMPARE(Edit("FrameCount")->text(), QString("12"));
    QVERIFY(!Edit("FrameCount")->isEnabled());
    QCOMPARE(Edit("Min")->text(), QString("-2.5"));
    QCOMPARE(Edit("Max")->text(), QString("7"));
    QVERIFY(Radio("Global")->isChecked());
    QVERIFY(!Radio("Local")->isChecked());
    auto* slider = m_dialog->findChild<QSlider*>("FrameSlider");
    QCOMPARE(slider->maximum(), 12);

    // A new count has to reach three controls: the count itself, the end frame, and the slider's
    // maximum, which would otherwise stop at 12.
    m_dialog->SetFrameCount(30);
    QCOMPARE(Edit("FrameCount")->text(), QString("30"));
    QCOMPARE(Edit("EndFrame")->text(), QString("30"));
    QCOMPARE(slider->maximum(), 30);
  }

  void theEditsGoBackIntoThePlayback() {
    TypeInto(Edit("StartFrame"), "3");
    TypeInto(Edit("EndFrame"), "9");
    TypeInto(Edit("Skip"), "2");
    TypeInto(Edit("Delay"), "4");
    TypeInto(Edit("Min"), "0.5");
    // The playback is read only after this call, which carries the texts over. "Skip" ends up as
    // the playback's Step.
    QVERIFY(m_dialog->UpdateData(true));
    const CHistoryPlayback& playback = m_dialog->Playback();
    QCOMPARE(playback.StartFrame(), 3);
    QCOMPARE(playback.EndFrame(), 9);
    QCOMPARE(playback.Step(), 2);
    QCOMPARE(playback.Delay(), 4);
    QCOMPARE(playback.CustomMin(), 0.5);
  }

  void theSliderMovesTheCurrentFrame() {
    // A spy records only what is emitted after it is made, so it comes before the key press.
    QSignalSpy redraws(m_dialog.get(), &CDLGHistoryFile::redrawRequested);
    auto* slider = m_dialog->findChild<QSlider*>("FrameSlider");
    slider->setFocus();
    // One press of the right arrow takes the slider from frame 1 to frame 2, the way a user would
    // move it.
    QTest::keyClick(slider, Qt::Key_Right);
    // The frame and its edit are compared once deferred work has run.
    RunDeferredWork();
    QCOMPARE(m_dialog->Playback().CurrentFrame(), 2);
    QCOMPARE(Edit("CurrentFrame")->text(), QString::number(m_dialog->Playback().CurrentFrame()));
    QVERIFY(!redraws.isEmpty());
  }

  void aRangeRadioAsksForARedrawWithItsId() {
    QSignalSpy redraws(m_dialog.get(), &CDLGHistoryFile::redrawRequested);
    ClickButton(Radio("Local"));
    ClickButton(Radio("Customized"));
    // Two clicks give exactly two signals, so the radio that loses its check must not send one of
    // its own.
    QCOMPARE(redraws.count(), 2);
    QCOMPARE(redraws.at(0).at(0).toInt(), CHistoryPlayback::kLocalRadio);
    QCOMPARE(redraws.at(1).at(0).toInt(), CHistoryPlayback::kCustomizedRadio);
    // The signal carries the radio's id, while the playback keeps a mode number; "Customized" is
    // mode 2.
    QCOMPARE(m_dialog->Playback().RangeMode(), 2);
  }

  void exitOnlyHidesTheDialog() {
    QSignalSpy closes(m_dialog.get(), &CDLGHistoryFile::closeRequested);
    ClickButton(m_dialog->findChild<QPushButton*>("Exit"));
    QVERIFY(!m_dialog->isVisible());
    // Checked before Escape is sent, so it speaks for the Exit button alone: the dialog hides
    // without asking to be closed.
    QVERIFY(closes.isEmpty());
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
  }
};

QOVA_QTEST_MAIN(DLGHistoryFileTest)
#include "DLGHistoryFileTest.moc"
