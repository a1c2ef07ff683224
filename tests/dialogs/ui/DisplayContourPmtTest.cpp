// The Contour page in a sheet over a mesh layer: what it shows when first opened, the range-mode
// and colour-mode radios enabling their controls, the stored levels or interval and display
// range, the refused edits, "Reset Range", and which changes enable Apply.

#include "dialogs/ui/DisplayContourPmt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "DisplayPageHarness.h"
#include "QtTestMain.h"
#include "render/TextLabelList.h"

namespace {

// The two captions do double duty: the tests find the radios by them, and the data tables carry
// them as the mode, which the test bodies compare to pick the expected stored value.
constexpr const char* kLevelsMode = "Min, Max, and Number of Levels";
constexpr const char* kIntervalMode = "Min, Max and Intervals";

}  // namespace

// Each test works in the same rhythm. init() builds a scripted platform and a scene with one mesh
// layer, OpenPage() puts the page in a sheet, the test drives controls found by their captions,
// and SaveSettings() is the step that should carry the values into the layer, its labels and the
// scene. Checking the layer before and after that call tells a pending edit from a stored one.
class DisplayContourPmtTest : public QObject {
  Q_OBJECT

 private:
  // The later members hold on to the earlier ones: the page is given a pointer into the world, and
  // the sheet a pointer to the page. They are therefore built in this order and torn down in
  // reverse.
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CMeshLayerScene> m_world;
  std::unique_ptr<CDisplayContourPmt> m_page;
  std::unique_ptr<CPageSheet> m_sheet;

  // Borrowed from the fixture's world, so the pointer is good until cleanup() resets it.
  CPlotLayer* Layer() { return m_world->layer; }

  // Puts a label with known colours in the layer's list. The returned pointer lets a test read the
  // same label again after a store, which works because the page recolours existing labels instead
  // of making new ones.
  CTextLabel* AddContourLabel(int number, int text, int fill) {
    CTextLabel* label = Layer()->GetContourLabels()->AddLabel(&m_world->fonts, "2.5", number);
    label->SetTextColorOrOrientation(text);
    label->SetFillColor(fill);
    return label;
  }

  // The page over the fixture's scene (or `scene`), shown in its sheet.
  void OpenPage(CScene* scene) {
    // The page has to exist before the sheet, which takes a plain pointer to it. Call this once
    // per test: a second call would replace the page while the previous sheet was still built on
    // the old one.
    m_page = std::make_unique<CDisplayContourPmt>(scene);
    m_sheet = std::make_unique<CPageSheet>(m_page.get());
    m_sheet->Show();
  }
  void OpenPage() { OpenPage(&m_world->scene); }

  // Looks over the whole page, so it suits captions that occur once. A missing control is named in
  // the log before the caller uses the null result, which makes the failure that follows easy to
  // trace.
  template <typename T>
  T* Control(const QString& name) {
    T* control = FindControl<T>(m_page.get(), name);
    if (!control) qWarning("no control \"%s\"", qPrintable(name));
    return control;
  }
  QLineEdit* Edit(const QString& name) { return Control<QLineEdit>(name); }
  // "Minimum" and "Maximum" occur in both the "Original" and the "Current" group, so the caption
  // alone would be ambiguous and the search starts from the group box. Null comes back if either
  // the group or the edit is missing.
  QLineEdit* RangeEdit(const QString& group, const QString& name) {
    QGroupBox* box = FindGroup(m_page.get(), group);
    return box ? FindControl<QLineEdit>(box, name) : nullptr;
  }
  QComboBox* Combo(const QString& name) { return Control<QComboBox>(name); }
  QAbstractButton* Button(const QString& name) { return Control<QAbstractButton>(name); }

 private slots:
  // Qt Test runs this before each test function and again before each data row, so no row sees
  // what another stored.
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_world = std::make_unique<CMeshLayerScene>();
    PlotLayerStyle& style = Layer()->Style();
    // The interval and the level count agree over the layer's 0 to 10 range: 10 / 0.5 is 20 steps,
    // which need 21 levels. An unchanged store can therefore derive one from the other and end
    // where it began.
    style.contourInterval = 0.5;
    style.contourLevels = 21;
    // Neither this colour nor the 2.7 width below matches a combo entry, so a store that wrote
    // back the entry's value instead of keeping the layer's own would be noticed.
    style.contourLineColour = 0x123456;
    style.contourLineWidth = 2.7f;
    style.contourType = 1;
    style.contourRangeMode = 0;
    style.contourColourMode = 0;
    style.contourLabelDigits = 3;
    style.keepRange = 1;
    // Deliberately unlike the layer's 0 to 10, so a test can tell which of the two ranges the page
    // shows and whether a store reached the scene.
    m_world->scene.SetDisplayMin(-7.0);
    m_world->scene.SetDisplayMax(7.0);
  }

  // Runs after a failed test too. The sheet goes before the page it shows, and the page before the
  // scene it points into. The platform is checked once they are gone, and has to outlive them for
  // that.
  void cleanup() {
    m_sheet.reset();
    m_page.reset();
    m_world.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void openingShowsTheLayerAndStoringUnchangedKeepsIt() {
    // A new label becomes the list's head, so the one added first is visited last and its
    // colours are shown.
    CTextLabel* first = AddContourLabel(1, 0x0000ff, 0x00ff00);
    CTextLabel* second = AddContourLabel(2, 0x0000c0, 0xc0c0c0);
    // A copy, not a reference, since GetStyle() is compared with it again after the store.
    const PlotLayerStyle before = Layer()->GetStyle();
    OpenPage();

    QCOMPARE(m_sheet->sheet.findChild<QTabWidget*>()->tabText(0), QString("Contour"));
    QCOMPARE(Edit("Number of Levels")->text(), QString("21"));
    QCOMPARE(Edit("Interval")->text(), QString("0.5"));
    QVERIFY(Edit("Number of Levels")->isEnabled());
    QVERIFY(!Edit("Interval")->isEnabled());
    QVERIFY(Button(kLevelsMode)->isChecked());
    QVERIFY(!Button(kIntervalMode)->isChecked());
    // The "Original" group shows the range of the data, -1.5 to 8.25, for information; its edits
    // stay disabled.
    QCOMPARE(RangeEdit("Original", "Minimum")->text(), QString("-1.5"));
    QCOMPARE(RangeEdit("Original", "Maximum")->text(), QString("8.25"));
    QVERIFY(!RangeEdit("Original", "Minimum")->isEnabled());
    QVERIFY(!RangeEdit("Original", "Maximum")->isEnabled());
    // The current range comes from the layer. Had the page read the scene, these would be -7 and
    // 7.
    QCOMPARE(RangeEdit("Current", "Minimum")->text(), QString("0"));
    QCOMPARE(RangeEdit("Current", "Maximum")->text(), QString("10"));
    QVERIFY(Button("Keep current min and max when loading new results")->isChecked());
    QCOMPARE(Combo("Plot Type")->currentText(), QString("Flood"));
    // The width is cut down to a whole entry, not rounded: 2.7 opens on "2", where rounding would
    // give "3".
    QCOMPARE(Combo("Line Width")->currentText(), QString("2"));
    QVERIFY(Button("Constant Color")->isChecked());
    QVERIFY(!Button("Varied Color")->isChecked());
    QCOMPARE(Combo("Line Color")->currentText(), QString("Custom"));
    QVERIFY(Combo("Line Color")->isEnabled());
    QVERIFY(Button("Customize Color...")->isEnabled());
    // Packed colours keep red in the low byte, so 0x0000ff is bright red and 0xff0000 bright blue.
    QCOMPARE(Combo("Label Color")->currentText(), QString("Bright Red"));
    QCOMPARE(Combo("Background Color")->currentText(), QString("Bright Green"));
    QCOMPARE(Edit("Digit Number")->text(), QString("3"));
    // Filling the controls while opening must not count as an edit, or Apply would be enabled
    // before the user touched anything.
    QVERIFY(!m_sheet->ApplyEnabled());

    // The 2.7 width and the custom colour no entry shows survive; 21 levels over 0 to 10 give
    // the loaded interval back.
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Layer()->GetStyle(), before);
    QCOMPARE(Layer()->GetDisplayMin(), 0.0);
    QCOMPARE(Layer()->GetDisplayMax(), 10.0);
    // Even an unchanged store writes the range to the scene, which moves from -7 to 7 onto the
    // layer's 0 to 10.
    QCOMPARE(m_world->scene.GetDisplayMin(), 0.0);
    QCOMPARE(m_world->scene.GetDisplayMax(), 10.0);
    // The shown colours go to all labels of the list, so the second one loses its own: its text
    // changes from 0x0000c0 to 0x0000ff although nobody picked a colour.
    for (CTextLabel* label : {first, second}) {
      QCOMPARE(label->GetTextColor(), 0x0000ff);
      QCOMPARE(label->GetFillColor(), 0x00ff00);
    }
  }

  void rangeModeRadiosEnableTheLevelsOrTheIntervalEdit() {
    OpenPage();
    // The fixture's range mode 0 opens on the levels radio, so this click is a real change and
    // enough by itself to enable Apply.
    QTest::mouseClick(Button(kIntervalMode), Qt::LeftButton);
    QVERIFY(Button(kIntervalMode)->isChecked());
    QVERIFY(!Button(kLevelsMode)->isChecked());
    QVERIFY(Edit("Interval")->isEnabled());
    QVERIFY(!Edit("Number of Levels")->isEnabled());
    QVERIFY(m_sheet->ApplyEnabled());

    QTest::mouseClick(Button(kLevelsMode), Qt::LeftButton);
    QVERIFY(Button(kLevelsMode)->isChecked());
    QVERIFY(!Button(kIntervalMode)->isChecked());
    QVERIFY(Edit("Number of Levels")->isEnabled());
    QVERIFY(!Edit("Interval")->isEnabled());
  }

  void colourModeRadiosEnableTheLineColourAndItsButton() {
    OpenPage();
    QTest::mouseClick(Button("Varied Color"), Qt::LeftButton);
    QVERIFY(!Button("Constant Color")->isChecked());
    QVERIFY(!Combo("Line Color")->isEnabled());
    QVERIFY(!Button("Customize Color...")->isEnabled());
    QTest::mouseClick(Button("Constant Color"), Qt::LeftButton);
    QVERIFY(!Button("Varied Color")->isChecked());
    QVERIFY(Combo("Line Color")->isEnabled());
    QVERIFY(Button("Customize Color...")->isEnabled());
  }

  // One value is typed and the other follows from the range: levels are the whole steps that fit
  // plus one, and the interval is the range divided by levels minus one.
  void rangeModeDerivesTheOtherValueAndSetsBothDisplayRanges_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<int>("levels");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QString>("derivedEdit");
    QTest::addColumn<QString>("derivedText");
    // 10 / 3 is 3.33, so three whole steps fit and give 4 levels. The interval stays the 3 that
    // was typed and is not stretched to fill the range.
    QTest::newRow("interval 3 on 0 to 10") << kIntervalMode << "Interval"
                                           << "3"
                                           << "0"
                                           << "10" << 4 << 3.0 << "Number of Levels"
                                           << "4";
    // The other direction: 11 levels leave 10 steps, and 10 / 10 gives an interval of 1.
    QTest::newRow("11 levels on 0 to 10") << kLevelsMode << "Number of Levels"
                                          << "11"
                                          << "0"
                                          << "10" << 11 << 1.0 << "Interval"
                                          << "1";
    // A range that starts below zero and does not divide evenly: 4.2 / 0.5 is 8.4, so 8 steps and
    // 9 levels.
    QTest::newRow("interval 0.5 on -2 to 2.2") << kIntervalMode << "Interval"
                                               << "0.5"
                                               << "-2"
                                               << "2.2" << 9 << 0.5 << "Number of Levels"
                                               << "9";
  }

  void rangeModeDerivesTheOtherValueAndSetsBothDisplayRanges() {
    QFETCH(QString, mode);
    QFETCH(QString, edit);
    QFETCH(QString, value);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(int, levels);
    QFETCH(double, interval);
    QFETCH(QString, derivedEdit);
    QFETCH(QString, derivedText);
    OpenPage();
    // The mode comes first because the edit of the other mode is disabled and would take no
    // typing. In the levels row the radio is already checked, and it is the typing that enables
    // Apply.
    QTest::mouseClick(Button(mode), Qt::LeftButton);
    TypeInto(Edit(edit), value);
    TypeInto(RangeEdit("Current", "Minimum"), minimum);
    TypeInto(RangeEdit("Current", "Maximum"), maximum);
    QVERIFY(m_sheet->ApplyEnabled());

    QVERIFY(m_page->SaveSettings());
    const PlotLayerStyle& style = Layer()->GetStyle();
    // The style keeps the mode as a number: 0 for levels, 1 for intervals.
    QCOMPARE(style.contourRangeMode, mode == kIntervalMode ? 1 : 0);
    QCOMPARE(style.contourLevels, levels);
    QCOMPARE(style.contourInterval, interval);
    QCOMPARE(Layer()->GetDisplayMin(), minimum.toDouble());
    QCOMPARE(Layer()->GetDisplayMax(), maximum.toDouble());
    QCOMPARE(m_world->scene.GetDisplayMin(), minimum.toDouble());
    QCOMPARE(m_world->scene.GetDisplayMax(), maximum.toDouble());
    // The value the mode derived is shown, and the page is no longer marked.
    QCOMPARE(Edit(derivedEdit)->text(), derivedText);
    QVERIFY(!m_sheet->ApplyEnabled());
  }

  void refusedEditShowsItsMessageTakesTheFocusAndStoresNothing_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Two is the least that works, since the interval is the range divided by levels minus one,
    // and one level would divide by zero.
    QTest::newRow("one level") << kLevelsMode << "Number of Levels"
                               << "1"
                               << "Please enter an integer between 2 and 1000.";
    QTest::newRow("interval of 0") << kIntervalMode << "Interval"
                                   << "0"
                                   << "Please enter a number greater than 0.";
    QTest::newRow("negative interval") << kIntervalMode << "Interval"
                                       << "-2"
                                       << "Please enter a number greater than 0.";
    // Typed into the page, such a number once built a colour table of that many bands.
    QTest::newRow("as many levels as an int holds")
        << kLevelsMode << "Number of Levels"
        << "2147483647"
        << "Please enter an integer between 2 and 1000.";
    QTest::newRow("one level more than can be drawn")
        << kLevelsMode << "Number of Levels"
        << "1001"
        << "Please enter an integer between 2 and 1000.";
    // Over 0 to 20 this interval asks for 20 / 1e-9, or 2e10, steps, far beyond the 2147483647 an
    // int can hold. The limit has to be tested before the count is turned into an int.
    QTest::newRow("more levels than an int holds")
        << kIntervalMode << "Interval"
        << "1e-9"
        << "Please enter a larger interval: this one gives more than 1000 levels.";
    // Over the range up to 20 typed first.
    QTest::newRow("an interval giving some 1006 levels")
        << kIntervalMode << "Interval"
        << "0.0199"
        << "Please enter a larger interval: this one gives more than 1000 levels.";
    QTest::newRow("11 digits") << kLevelsMode << "Digit Number"
                               << "11"
                               << "Please enter an integer between 0 and 10.";
    // The caption "Maximum" is not unique on the page, so the test body treats this row apart and
    // takes the edit from the "Current" group.
    QTest::newRow("unreadable maximum") << kLevelsMode << "Maximum"
                                        << "ten"
                                        << "Please enter a number.";
  }

  // A store is all or nothing: several valid edits are pending beside the bad one, and none of
  // them may reach the layer, its labels or the scene. So the page has to check its edits before
  // it writes the first value.
  void refusedEditShowsItsMessageTakesTheFocusAndStoresNothing() {
    QFETCH(QString, mode);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    AddContourLabel(1, 0x0000c0, 0xc0c0c0);
    const PlotLayerStyle before = Layer()->GetStyle();
    OpenPage();
    // Changes that a stored page would write.
    QTest::mouseClick(Button(mode), Qt::LeftButton);
    QVERIFY(PickEntry(Combo("Plot Type"), "Line"));
    QVERIFY(PickEntry(Combo("Label Color"), "White"));
    // The limit on levels must be worked out from the range as typed. An interval of 0.0199 gives
    // 503 levels over the stored 0 to 10, which would pass, but 1006 over 0 to 20. The "Maximum"
    // row skips this because it types its bad text into the same edit.
    if (edit != "Maximum") TypeInto(RangeEdit("Current", "Maximum"), "20");
    QLineEdit* refused = edit == "Maximum" ? RangeEdit("Current", "Maximum") : Edit(edit);
    TypeInto(refused, text);
    // Moves the focus off the edit, so that finding it there afterwards proves the page put it
    // back.
    m_sheet->sheet.OkButton()->setFocus();

    (*m_platform)->ExpectNotice();
    QVERIFY(!m_page->SaveSettings());
    // One refusal gives one message, even with other edits pending.
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    CompareRefusal((*m_platform)->Messages()[0], message);
    QCOMPARE(QApplication::focusWidget(), refused);
    QCOMPARE(Layer()->GetStyle(), before);
    QCOMPARE(Layer()->GetDisplayMax(), 10.0);
    QCOMPARE(m_world->scene.GetDisplayMin(), -7.0);
    QCOMPARE(m_world->scene.GetDisplayMax(), 7.0);
    QCOMPARE(Layer()->GetContourLabels()->GetFirstItem()->GetTextColor(), 0x0000c0);
    // The edits are still unsaved after a refusal, so the page has to stay marked as changed.
    QVERIFY(m_sheet->ApplyEnabled());
    QVERIFY(m_sheet->sheet.isVisible());
  }

  // Each control is moved off the fixture's value, so a control wired to the wrong setting, or to
  // none, shows up in the checks after the store.
  void everyControlReachesItsLayerSetting() {
    CTextLabel* first = AddContourLabel(1, 0x0000c0, 0xc0c0c0);
    CTextLabel* second = AddContourLabel(2, 0x0000ff, 0x00ff00);
    OpenPage();
    QTest::mouseClick(Button(kIntervalMode), Qt::LeftButton);
    TypeInto(Edit("Interval"), "2.5");
    TypeInto(RangeEdit("Current", "Minimum"), "-1");
    TypeInto(RangeEdit("Current", "Maximum"), "9");
    // The fixture starts with keepRange at 1, so a single click clears the box.
    QTest::mouseClick(Button("Keep current min and max when loading new results"), Qt::LeftButton);
    QVERIFY(!Button("Keep current min and max when loading new results")->isChecked());
    QVERIFY(PickEntry(Combo("Plot Type"), "Flood + Line"));
    QVERIFY(PickEntry(Combo("Line Width"), "6"));
    QVERIFY(PickEntry(Combo("Line Color"), "Bright Blue"));
    // The colour dialog opens on the colour just chosen; its answer wins, and the combo stays.
    (*m_platform)->QueueColour(0x336699);
    QTest::mouseClick(Button("Customize Color..."), Qt::LeftButton);
    // Exactly one dialog was opened, and it started from the combo's new bright blue, not from the
    // layer's stored 0x123456.
    QCOMPARE((*m_platform)->ColourDialogs(), std::vector<int>{0xff0000});
    QCOMPARE(Combo("Line Color")->currentText(), QString("Bright Blue"));
    // This comes after the line colour steps because it disables both the combo and the button
    // they use.
    QTest::mouseClick(Button("Varied Color"), Qt::LeftButton);
    QVERIFY(PickEntry(Combo("Label Color"), "Yellow"));
    QVERIFY(PickEntry(Combo("Background Color"), "Black"));
    TypeInto(Edit("Digit Number"), "5");

    QVERIFY(m_page->SaveSettings());
    const PlotLayerStyle& style = Layer()->GetStyle();
    QCOMPARE(style.contourRangeMode, 1);
    QCOMPARE(style.contourInterval, 2.5);
    // The range from -1 to 9 spans 10, and 10 / 2.5 is 4 steps, hence 5 levels.
    QCOMPARE(style.contourLevels, 5);
    QCOMPARE(Layer()->GetDisplayMin(), -1.0);
    QCOMPARE(Layer()->GetDisplayMax(), 9.0);
    QCOMPARE(style.keepRange, 0);
    QCOMPARE(style.contourType, 2);
    QCOMPARE(style.contourLineWidth, 6.0f);
    // The dialog's colour is stored although the varied mode has disabled the line colour
    // controls: disabled does not mean skipped.
    QCOMPARE(style.contourLineColour, 0x336699);
    QCOMPARE(style.contourColourMode, 1);
    QCOMPARE(style.contourLabelDigits, 5);
    for (CTextLabel* label : {first, second}) {
      QCOMPARE(label->GetTextColor(), 0x00c0c0);
      QCOMPARE(label->GetFillColor(), 0x000000);
    }
    QCOMPARE(Edit("Number of Levels")->text(), QString("5"));
  }

  void cancelledColourDialogChangesNothing() {
    OpenPage();
    (*m_platform)->QueueColour(std::nullopt);
    // The empty answer queued for this click stands for a dialog that was cancelled. It must
    // neither mark the page nor replace the colour.
    QTest::mouseClick(Button("Customize Color..."), Qt::LeftButton);
    // The combo reads "Custom" here, so the dialog's starting colour has to come from the stored
    // value and not from an entry.
    QCOMPARE((*m_platform)->ColourDialogs(), std::vector<int>{0x123456});
    QVERIFY(!m_sheet->ApplyEnabled());
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Layer()->GetStyle().contourLineColour, 0x123456);
  }

  // The kind selects how the body drives the control, and an empty group means the search covers
  // the whole page. The interval edit has no row, as it is disabled in the mode the fixture opens
  // in.
  void everyChangeButTypingTheDigitsEnablesApply_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enables");
    // The one control whose change leaves Apply alone. Its text is still read when the page is
    // stored.
    QTest::newRow("Digit Number") << "edit"
                                  << ""
                                  << "Digit Number" << false;
    QTest::newRow("Number of Levels") << "edit"
                                      << ""
                                      << "Number of Levels" << true;
    QTest::newRow("Current Minimum") << "edit"
                                     << "Current"
                                     << "Minimum" << true;
    QTest::newRow("Current Maximum") << "edit"
                                     << "Current"
                                     << "Maximum" << true;
    QTest::newRow("Plot Type") << "combo"
                               << ""
                               << "Plot Type" << true;
    QTest::newRow("Line Width") << "combo"
                                << ""
                                << "Line Width" << true;
    QTest::newRow("Line Color") << "combo"
                                << ""
                                << "Line Color" << true;
    QTest::newRow("Label Color") << "combo"
                                 << ""
                                 << "Label Color" << true;
    QTest::newRow("Background Color") << "combo"
                                      << ""
                                      << "Background Color" << true;
    QTest::newRow("Keep range") << "button"
                                << ""
                                << "Keep current min and max when loading new results" << true;
    QTest::newRow("Reset Range") << "button"
                                 << ""
                                 << "Reset Range" << true;
    QTest::newRow("Varied Color") << "button"
                                  << ""
                                  << "Varied Color" << true;
    QTest::newRow("Intervals") << "button"
                               << "" << kIntervalMode << true;
    // A kind of its own, because the click opens a dialog that needs an answer queued beforehand.
    QTest::newRow("Customize Color...") << "colour"
                                        << ""
                                        << "Customize Color..." << true;
  }

  void everyChangeButTypingTheDigitsEnablesApply() {
    QFETCH(QString, kind);
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(bool, enables);
    OpenPage();
    const QWidget* root =
        group.isEmpty() ? static_cast<QWidget*>(m_page.get()) : FindGroup(m_page.get(), group);
    QVERIFY(root);
    if (kind == "edit") {
      auto* edit = FindControl<QLineEdit>(root, name);
      QVERIFY(edit);
      edit->setFocus();
      // The digit is added at the end, so "21" levels becomes "211". The result need not be valid,
      // since this test does not store the page.
      QTest::keyClick(edit, Qt::Key_End);
      QTest::keyClicks(edit, "1");
    } else if (kind == "combo") {
      auto* combo = FindControl<QComboBox>(root, name);
      QVERIFY(combo);
      // Picks the entry after the current one, so the choice is sure to differ. The remainder
      // wraps the last entry to the first: "Custom", at index 16 of 17, moves to index 0.
      QVERIFY(PickEntry(combo, combo->itemText((combo->currentIndex() + 1) % combo->count())));
    } else {
      if (kind == "colour") (*m_platform)->QueueColour(0x445566);
      auto* button = FindControl<QAbstractButton>(root, name);
      QVERIFY(button);
      QTest::mouseClick(button, Qt::LeftButton);
    }
    // The page's own flag and the sheet's button are checked separately, since a page could mark
    // itself without telling the sheet.
    QCOMPARE(m_page->IsModified(), enables);
    QCOMPARE(m_sheet->ApplyEnabled(), enables);
  }

  void resetRangeShowsTheDataRangeAndReachesTheLayerOnlyWhenStored_data() {
    QTest::addColumn<bool>("store");
    QTest::newRow("stored") << true;
    QTest::newRow("cancelled") << false;
  }

  // The button fills in the edits and nothing more. The layer keeps 0 to 10 until the page is
  // stored, which is what lets Cancel drop the reset.
  void resetRangeShowsTheDataRangeAndReachesTheLayerOnlyWhenStored() {
    QFETCH(bool, store);
    OpenPage();
    QTest::mouseClick(Button("Reset Range"), Qt::LeftButton);
    QCOMPARE(RangeEdit("Current", "Minimum")->text(), QString("-1.5"));
    QCOMPARE(RangeEdit("Current", "Maximum")->text(), QString("8.25"));
    QCOMPARE(Layer()->GetDisplayMin(), 0.0);
    QCOMPARE(Layer()->GetDisplayMax(), 10.0);
    if (store) {
      QVERIFY(m_page->SaveSettings());
    } else {
      QTest::mouseClick(m_sheet->sheet.CancelButton(), Qt::LeftButton);
      QVERIFY(!m_sheet->sheet.isVisible());
    }
    QCOMPARE(Layer()->GetDisplayMin(), store ? -1.5 : 0.0);
    QCOMPARE(Layer()->GetDisplayMax(), store ? 8.25 : 10.0);
    // The cancelled row expects the scene's own 7, not the layer's 10, which shows that cancelling
    // does not store the page.
    QCOMPARE(m_world->scene.GetDisplayMax(), store ? 8.25 : 7.0);
  }

  // Storing must not depend on the controls having been filled by a first showing. If it did,
  // empty controls or built-in defaults would overwrite the layer.
  void pageNeverShownStoresWhatItWouldHaveShown() {
    const PlotLayerStyle before = Layer()->GetStyle();
    CDisplayContourPmt page(&m_world->scene);
    QVERIFY(page.SaveSettings());
    QCOMPARE(Layer()->GetStyle(), before);
    QCOMPARE(Layer()->GetDisplayMax(), 10.0);
    // The scene's range has moved from -7 to 0, so the page did store and did not merely return
    // early.
    QCOMPARE(m_world->scene.GetDisplayMin(), 0.0);
    QCOMPARE(m_world->scene.GetDisplayMax(), 10.0);
  }

  void refusedLevelsKeepTheSheetOnThePage() {
    // Built by hand instead of through OpenPage(), because the second page has to be added before
    // the sheet is shown.
    m_page = std::make_unique<CDisplayContourPmt>(&m_world->scene);
    CPropertyPage other("Legend");
    m_sheet = std::make_unique<CPageSheet>(m_page.get());
    m_sheet->sheet.AddPage(&other);
    m_sheet->Show();
    TypeInto(Edit("Number of Levels"), "1");

    (*m_platform)->ExpectNotice();
    QTabBar* tabs = m_sheet->sheet.findChild<QTabWidget*>()->tabBar();
    // Clicking the second tab makes the sheet ask the current page to give way, and the bad level
    // count has to stop the switch.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    CompareRefusal((*m_platform)->Messages()[0], "Please enter an integer between 2 and 1000.");
    QCOMPARE(m_sheet->sheet.GetActivePage(), m_page.get());
    QCOMPARE(QApplication::focusWidget(), Edit("Number of Levels"));
    // The second page is a local that ends with this function, so the sheet holding it must go
    // first instead of waiting for cleanup().
    m_sheet.reset();
  }

  void withoutAPlotLayerThePageShowsItsOwnValuesAndStoresNothing_data() {
    QTest::addColumn<bool>("withScene");
    QTest::newRow("no scene") << false;
    QTest::newRow("scene without layers") << true;
  }

  // The row without a scene shows that opening and storing cope with a null pointer; the other row
  // shows that a scene with no layer is left as it was.
  void withoutAPlotLayerThePageShowsItsOwnValuesAndStoresNothing() {
    QFETCH(bool, withScene);
    CScene empty;
    empty.SetDisplayMin(-7.0);
    empty.SetDisplayMax(7.0);
    OpenPage(withScene ? &empty : nullptr);
    // These are the page's starting values, shown as they are: 10 levels over a range of 0 to 0
    // would not give an interval of 0.1.
    QCOMPARE(Edit("Number of Levels")->text(), QString("10"));
    QCOMPARE(Edit("Interval")->text(), QString("0.1"));
    QCOMPARE(RangeEdit("Current", "Maximum")->text(), QString("0"));
    QVERIFY(Button(kLevelsMode)->isChecked());
    QVERIFY(Button("Varied Color")->isChecked());
    QVERIFY(!Combo("Line Color")->isEnabled());
    QCOMPARE(Combo("Line Color")->currentText(), QString("Black"));
    QCOMPARE(Combo("Label Color")->currentText(), QString("Black"));
    QCOMPARE(Combo("Background Color")->currentText(), QString("White"));
    QCOMPARE(Combo("Line Width")->currentText(), QString("2"));
    QCOMPARE(Combo("Plot Type")->currentText(), QString("Line"));
    QVERIFY(!Button("Keep current min and max when loading new results")->isChecked());

    // Gives the store something it could write, so the unchanged scene below means more than that
    // there was nothing to save. The store still reports success.
    TypeInto(RangeEdit("Current", "Maximum"), "5");
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(empty.GetDisplayMin(), -7.0);
    QCOMPARE(empty.GetDisplayMax(), 7.0);
    // The page may point to the local scene, so both sheet and page are destroyed here, before
    // that scene goes out of scope.
    m_sheet.reset();
    m_page.reset();
  }
};

QOVA_QTEST_MAIN(DisplayContourPmtTest)
#include "DisplayContourPmtTest.moc"
