// The Vector page in a sheet over a mesh layer: what it shows when first opened, the arrow
// length in percent against the layer's fraction, the colour-mode radios enabling their colour
// controls, the refused broken step, and every change enabling Apply.

#include "dialogs/ui/DisplayVectorPmt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "DisplayPageHarness.h"
#include "QtTestMain.h"

// Each test opens the page on the layer of a fresh mesh scene, works its controls as a user would,
// and compares the layer's two style structures with what was typed or with copies taken earlier.
// init() fills both structures with known values, OpenPage() builds the page and the sheet around
// it, and the lookup helpers find a control by group and label. Most tests call SaveSettings() on
// the page directly, so storing is checked without closing the sheet. A scripted platform stands
// in for message boxes and colour dialogs: a test announces a notice or queues a colour before the
// action that needs it.
class DisplayVectorPmtTest : public QObject {
  Q_OBJECT

 private:
  // Declared in order of dependence: the page points to the layer in the world and the sheet
  // points to the page. Members are destroyed in reverse order, so the pointers stay valid even if
  // cleanup() has not reset them.
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CMeshLayerScene> m_world;
  std::unique_ptr<CDisplayVectorPmt> m_page;
  std::unique_ptr<CPageSheet> m_sheet;

  CPlotLayer* Layer() { return m_world->layer; }

  // Accepts null for a page without a layer. Assigning m_page destroys the page held before, so a
  // test that opens a second one must reset m_sheet first, or the old sheet would be left pointing
  // to a deleted page.
  void OpenPage(CPlotLayer* layer) {
    m_page = std::make_unique<CDisplayVectorPmt>(layer);
    m_sheet = std::make_unique<CPageSheet>(m_page.get());
    m_sheet->Show();
  }

  // The control labelled `name` in the group titled `group`.
  template <typename T>
  T* Control(const QString& group, const QString& name) {
    // The group is needed because labels repeat: "Color", "Constant Color" and "Line Width" each
    // occur in more than one group. A miss gives null, which many callers dereference at once, so
    // the warning leaves the name of the control in the log.
    QGroupBox* box = FindGroup(m_page.get(), group);
    T* control = box ? FindControl<T>(box, name) : nullptr;
    if (!control) qWarning("no control \"%s\" in \"%s\"", qPrintable(name), qPrintable(group));
    return control;
  }
  QLineEdit* Edit(const QString& group, const QString& name) {
    return Control<QLineEdit>(group, name);
  }
  QComboBox* Combo(const QString& group, const QString& name) {
    return Control<QComboBox>(group, name);
  }
  QAbstractButton* Button(const QString& group, const QString& name) {
    return Control<QAbstractButton>(group, name);
  }

 private slots:
  // Qt Test runs this before each test function and again before each data row, so no row sees
  // another's edits. The values differ from those the page shows without a layer, for example an
  // angle of 22.5 against 30 and a broken step of 7 against 4, so a page that ignored its layer
  // would fail the opening test.
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_world = std::make_unique<CMeshLayerScene>();
    PlotLayerStyle& style = Layer()->Style();
    style.headAngle = 22.5;
    style.headLength = 0.4;
    style.arrowLineWidth = 1.5f;
    style.vectorScale = 3.25;
    style.iStep = 2;
    style.jStep = 3;
    style.headType = 2;
    style.vectorType = 0;
    style.vectorColourMode = 0;
    // Red is the low byte in these colour values, and this one is an entry of the colour list,
    // shown as "Red".
    style.vectorColour = 0x0000c0;
    PlotLayerStreamlineStyle& streamline = Layer()->StreamlineStyle();
    streamline.lineWidth = 4.5f;
    streamline.colourMode = 1;
    // Matches no entry of the list, so the page has to show "Custom".
    streamline.colour = 0x123456;
    streamline.stepFactor = 0.75;
    streamline.dashStep = 7;
  }

  // Runs after a failed test too. The sheet goes before the page and the page before the layer it
  // points to; the platform goes last, because it is still asked for unexpected messages once the
  // windows are gone.
  void cleanup() {
    m_sheet.reset();
    m_page.reset();
    m_world.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void openingShowsTheLayerAndStoringUnchangedKeepsIt() {
    // Copies, not references: a reference into the layer would change along with it and the
    // comparison after saving would prove nothing.
    const PlotLayerStyle before = Layer()->GetStyle();
    const PlotLayerStreamlineStyle streamlineBefore = Layer()->GetStreamlineStyle();
    OpenPage(Layer());

    QCOMPARE(m_sheet->sheet.findChild<QTabWidget*>()->tabText(0), QString("Vector"));
    QVERIFY(!Button("Type", "Scale vectors to velocity")->isChecked());
    QVERIFY(Button("Type", "Uniform vector size")->isChecked());
    QCOMPARE(Edit("Type", "Scale factor")->text(), QString("3.25"));
    QVERIFY(!Button("Color", "Varied Color")->isChecked());
    QVERIFY(Button("Color", "Constant Color")->isChecked());
    QCOMPARE(Combo("Color", "Color")->currentText(), QString("Red"));
    QVERIFY(Combo("Color", "Color")->isEnabled());
    QVERIFY(Button("Color", "Customize Color...")->isEnabled());
    QCOMPARE(Combo("Arrow Head", "Type")->currentText(), QString("Line"));
    QCOMPARE(Edit("Arrow Head", "Length (%)")->text(), QString("40"));
    QCOMPARE(Edit("Arrow Head", "Angle (degree)")->text(), QString("22.5"));
    QCOMPARE(Edit("Arrow Head", "Line Width")->text(), QString("1.5"));
    QCOMPARE(Edit("Skip", "Skipped I Lines")->text(), QString("2"));
    QCOMPARE(Edit("Skip", "Skipped J Lines")->text(), QString("3"));
    QCOMPARE(Edit("Streamline", "Step Factor ( <= 1)")->text(), QString("0.75"));
    QCOMPARE(Edit("Streamline", "Broken Step")->text(), QString("7"));
    // Mode 1 is varied and mode 0 constant, for streamlines as for vectors. Here the streamlines
    // start varied, so their colour list still names the colour but is disabled.
    QVERIFY(Button("Streamline", "Varied Color")->isChecked());
    QVERIFY(!Button("Streamline", "Constant Color")->isChecked());
    QCOMPARE(Combo("Streamline", "Color")->currentText(), QString("Custom"));
    QVERIFY(!Combo("Streamline", "Color")->isEnabled());
    QVERIFY(!Button("Streamline", "Customize...")->isEnabled());
    QCOMPARE(Edit("Streamline", "Line Width")->text(), QString("4.5"));
    // Filling the controls from the layer must not count as a change by the user.
    QVERIFY(!m_sheet->ApplyEnabled());

    // Saving without an edit has to be lossless, including the head length, which goes from 0.4 to
    // 40 percent and must come back equal to 0.4.
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Layer()->GetStyle(), before);
    QCOMPARE(Layer()->GetStreamlineStyle(), streamlineBefore);
  }

  void headLengthIsTypedInPercentAndStoredAsAFraction() {
    OpenPage(Layer());
    TypeInto(Edit("Arrow Head", "Length (%)"), "25");
    QVERIFY(m_sheet->ApplyEnabled());
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Layer()->GetStyle().headLength, 0.25);
    // Saving converts only the stored value, 25 / 100 = 0.25; the edit keeps its percent text.
    QCOMPARE(Edit("Arrow Head", "Length (%)")->text(), QString("25"));

    // The page opened again shows the stored fraction in percent.
    m_sheet.reset();
    OpenPage(Layer());
    QCOMPARE(Edit("Arrow Head", "Length (%)")->text(), QString("25"));
  }

  // The first two rows lie one step outside the limits 2 and 100. The third lies between them but
  // is no integer, so it must get the other message.
  void brokenStepOutsideItsRangeIsRefusedAndNothingIsStored_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("1") << "1"
                       << "Please enter an integer between 2 and 100.";
    QTest::newRow("101") << "101"
                         << "Please enter an integer between 2 and 100.";
    QTest::newRow("not a whole number") << "4.5"
                                        << "Please enter an integer.";
  }

  void brokenStepOutsideItsRangeIsRefusedAndNothingIsStored() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    const PlotLayerStyle before = Layer()->GetStyle();
    const PlotLayerStreamlineStyle streamlineBefore = Layer()->GetStreamlineStyle();
    OpenPage(Layer());
    // Changes that a stored page would write, before and after the refused edit.
    TypeInto(Edit("Arrow Head", "Angle (degree)"), "45");
    QVERIFY(PickEntry(Combo("Color", "Color"), "Bright Green"));
    TypeInto(Edit("Streamline", "Line Width"), "1.25");
    QLineEdit* brokenStep = Edit("Streamline", "Broken Step");
    TypeInto(brokenStep, text);
    // Moves the focus away from the edit just typed into, so that finding it there after the
    // refusal shows that the page put it back.
    m_sheet->sheet.OkButton()->setFocus();

    (*m_platform)->ExpectNotice();
    // Three valid edits are pending beside the bad one. The layer must keep its old values for
    // those as well, so a refusal may not leave a half-written style behind.
    QVERIFY(!m_page->SaveSettings());
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    CompareRefusal((*m_platform)->Messages()[0], message);
    QCOMPARE(QApplication::focusWidget(), brokenStep);
    QCOMPARE(Layer()->GetStyle(), before);
    QCOMPARE(Layer()->GetStreamlineStyle(), streamlineBefore);
    // The edits are still unsaved after the refusal, so Apply has to stay available.
    QVERIFY(m_sheet->ApplyEnabled());
    QVERIFY(m_sheet->sheet.isVisible());
  }

  void colourModeRadiosEnableTheColourAndItsButton_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("customize");
    QTest::newRow("vectors") << "Color"
                             << "Customize Color...";
    QTest::newRow("streamlines") << "Streamline"
                                 << "Customize...";
  }

  void colourModeRadiosEnableTheColourAndItsButton() {
    QFETCH(QString, group);
    QFETCH(QString, customize);
    OpenPage(Layer());
    // The vectors start constant and the streamlines varied. The sequence therefore covers a click
    // on the radio already chosen, for the vectors, and switches in both directions for each
    // group.
    for (bool constant : {true, false, true}) {
      QTest::mouseClick(Button(group, constant ? "Constant Color" : "Varied Color"),
                        Qt::LeftButton);
      QCOMPARE(Button(group, "Constant Color")->isChecked(), constant);
      QCOMPARE(Button(group, "Varied Color")->isChecked(), !constant);
      QCOMPARE(Combo(group, "Color")->isEnabled(), constant);
      QCOMPARE(Button(group, customize)->isEnabled(), constant);
    }
    // The other group keeps its own choice.
    const QString other = group == "Color" ? "Streamline" : "Color";
    // init() left the streamlines varied and the vectors constant, so "Varied Color" should be
    // checked only when the other group is "Streamline".
    QCOMPARE(Button(other, "Varied Color")->isChecked(), other == "Streamline");
  }

  void everyControlReachesItsLayerSetting() {
    OpenPage(Layer());
    QTest::mouseClick(Button("Type", "Scale vectors to velocity"), Qt::LeftButton);
    QVERIFY(!Button("Type", "Uniform vector size")->isChecked());
    TypeInto(Edit("Type", "Scale factor"), "0.5");
    QVERIFY(PickEntry(Combo("Color", "Color"), "Bright Green"));
    // The colour dialog opens on the colour just chosen; its answer wins, and the combo stays.
    (*m_platform)->QueueColour(0x102030);
    // Has to come before the switch to varied colour below, which disables this button.
    QTest::mouseClick(Button("Color", "Customize Color..."), Qt::LeftButton);
    QCOMPARE(Combo("Color", "Color")->currentText(), QString("Bright Green"));
    // Varied mode disables the colour controls but must not discard the colour: 0x102030 is still
    // expected in the layer after saving.
    QTest::mouseClick(Button("Color", "Varied Color"), Qt::LeftButton);
    QVERIFY(PickEntry(Combo("Arrow Head", "Type"), "Plain"));
    // A fractional percentage must survive the conversion: 12.5 / 100 = 0.125.
    TypeInto(Edit("Arrow Head", "Length (%)"), "12.5");
    TypeInto(Edit("Arrow Head", "Angle (degree)"), "45");
    TypeInto(Edit("Arrow Head", "Line Width"), "2.25");
    TypeInto(Edit("Skip", "Skipped I Lines"), "4");
    TypeInto(Edit("Skip", "Skipped J Lines"), "5");
    // A number without its leading zero is accepted and stored as 0.3.
    TypeInto(Edit("Streamline", "Step Factor ( <= 1)"), ".3");
    // The upper limit itself is valid; 101 is refused in the test above.
    TypeInto(Edit("Streamline", "Broken Step"), "100");
    // The streamlines start varied, so constant mode must be chosen first to enable the list and
    // the button used next.
    QTest::mouseClick(Button("Streamline", "Constant Color"), Qt::LeftButton);
    QVERIFY(PickEntry(Combo("Streamline", "Color"), "Magenta"));
    (*m_platform)->QueueColour(0x0a0b0c);
    QTest::mouseClick(Button("Streamline", "Customize..."), Qt::LeftButton);
    // The colours the two dialogs opened on, in order: Bright Green and Magenta as just picked in
    // the lists, not the colours the layer still holds.
    QCOMPARE((*m_platform)->ColourDialogs(), (std::vector<int>{0x00ff00, 0xc000c0}));
    TypeInto(Edit("Streamline", "Line Width"), "1.75");

    QVERIFY(m_page->SaveSettings());
    const PlotLayerStyle& style = Layer()->GetStyle();
    QCOMPARE(style.vectorType, 1);
    QCOMPARE(style.vectorScale, 0.5);
    QCOMPARE(style.vectorColour, 0x102030);
    QCOMPARE(style.vectorColourMode, 1);
    QCOMPARE(style.headType, 0);
    QCOMPARE(style.headLength, 0.125);
    QCOMPARE(style.headAngle, 45.0);
    QCOMPARE(style.arrowLineWidth, 2.25f);
    QCOMPARE(style.iStep, 4);
    QCOMPARE(style.jStep, 5);
    const PlotLayerStreamlineStyle& streamline = Layer()->GetStreamlineStyle();
    QCOMPARE(streamline.stepFactor, 0.3);
    QCOMPARE(streamline.dashStep, 100);
    QCOMPARE(streamline.colourMode, 0);
    QCOMPARE(streamline.colour, 0x0a0b0c);
    QCOMPARE(streamline.lineWidth, 1.75f);
    // A successful save clears the modified state by itself, without a click on Apply.
    QVERIFY(!m_sheet->ApplyEnabled());
  }

  void everyChangeEnablesApply_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    const char* edits[][2] = {{"Type", "Scale factor"},
                              {"Arrow Head", "Length (%)"},
                              {"Arrow Head", "Angle (degree)"},
                              {"Arrow Head", "Line Width"},
                              {"Skip", "Skipped I Lines"},
                              {"Skip", "Skipped J Lines"},
                              {"Streamline", "Step Factor ( <= 1)"},
                              {"Streamline", "Broken Step"},
                              {"Streamline", "Line Width"}};
    for (const auto& [group, name] : edits)
      QTest::addRow("%s %s", group, name) << "edit" << group << name;
    QTest::newRow("head type") << "combo"
                               << "Arrow Head"
                               << "Type";
    QTest::newRow("vector colour") << "combo"
                                   << "Color"
                                   << "Color";
    // The button rows name radios that init() leaves unchecked, since a click on a checked radio
    // changes nothing.
    QTest::newRow("scaled") << "button"
                            << "Type"
                            << "Scale vectors to velocity";
    QTest::newRow("varied vectors") << "button"
                                    << "Color"
                                    << "Varied Color";
    QTest::newRow("constant streamlines") << "button"
                                          << "Streamline"
                                          << "Constant Color";
    QTest::newRow("customize vectors") << "colour"
                                       << "Color"
                                       << "Customize Color...";
  }

  void everyChangeEnablesApply() {
    QFETCH(QString, kind);
    QFETCH(QString, group);
    QFETCH(QString, name);
    OpenPage(Layer());
    QVERIFY(!m_sheet->ApplyEnabled());
    if (kind == "edit") {
      QLineEdit* edit = Edit(group, name);
      QVERIFY(edit);
      edit->setFocus();
      // Appends a digit to the text shown, so "7" becomes "71". The result need not be a valid
      // setting, because this test never saves.
      QTest::keyClick(edit, Qt::Key_End);
      QTest::keyClicks(edit, "1");
    } else if (kind == "combo") {
      QComboBox* combo = Combo(group, name);
      QVERIFY(combo);
      // Picks the entry after the current one and wraps from the last to the first, so the choice
      // changes wherever the list starts.
      QVERIFY(PickEntry(combo, combo->itemText((combo->currentIndex() + 1) % combo->count())));
    } else {
      // Queued before the click, because the dialog is opened and answered while the click is
      // handled.
      if (kind == "colour") (*m_platform)->QueueColour(0x445566);
      QAbstractButton* button = Button(group, name);
      QVERIFY(button);
      QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY(m_page->IsModified());
    QVERIFY(m_sheet->ApplyEnabled());
  }

  void pageNeverShownStoresWhatItWouldHaveShown() {
    const PlotLayerStyle before = Layer()->GetStyle();
    const PlotLayerStreamlineStyle streamlineBefore = Layer()->GetStreamlineStyle();
    // Has no sheet and is never shown, so its values must come from the layer without the help of
    // a show event. If it saved its own starting values instead, the angle would turn from 22.5
    // into 30.
    CDisplayVectorPmt page(Layer());
    QVERIFY(page.SaveSettings());
    QCOMPARE(Layer()->GetStyle(), before);
    QCOMPARE(Layer()->GetStreamlineStyle(), streamlineBefore);
  }

  // With a null layer the page falls back on its own starting values, and saving still reports
  // success although there is nothing to write to.
  void withoutALayerThePageShowsItsOwnValuesAndStoresNothing() {
    OpenPage(nullptr);
    QVERIFY(Button("Type", "Scale vectors to velocity")->isChecked());
    QCOMPARE(Edit("Type", "Scale factor")->text(), QString("1"));
    QVERIFY(Button("Color", "Varied Color")->isChecked());
    QVERIFY(!Combo("Color", "Color")->isEnabled());
    QCOMPARE(Combo("Color", "Color")->currentText(), QString("Black"));
    QCOMPARE(Combo("Arrow Head", "Type")->currentText(), QString("Filled"));
    QCOMPARE(Edit("Arrow Head", "Length (%)")->text(), QString("25"));
    QCOMPARE(Edit("Arrow Head", "Angle (degree)")->text(), QString("30"));
    QCOMPARE(Edit("Arrow Head", "Line Width")->text(), QString("2"));
    QCOMPARE(Edit("Skip", "Skipped I Lines")->text(), QString("0"));
    QCOMPARE(Edit("Streamline", "Step Factor ( <= 1)")->text(), QString("0.5"));
    QCOMPARE(Edit("Streamline", "Broken Step")->text(), QString("4"));
    QVERIFY(Button("Streamline", "Constant Color")->isChecked());
    QVERIFY(Combo("Streamline", "Color")->isEnabled());
    QCOMPARE(Combo("Streamline", "Color")->currentText(), QString("Blue"));
    QCOMPARE(Edit("Streamline", "Line Width")->text(), QString("3"));

    TypeInto(Edit("Arrow Head", "Angle (degree)"), "60");
    QVERIFY(m_page->SaveSettings());
    // The scene's layer was never given to the page, so the 60 typed there must not reach it.
    QCOMPARE(Layer()->GetStyle().headAngle, 22.5);
  }
};

QOVA_QTEST_MAIN(DisplayVectorPmtTest)
#include "DisplayVectorPmtTest.moc"
