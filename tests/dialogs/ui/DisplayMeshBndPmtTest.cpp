// The Mesh and Boundary page on a real sheet: the width and colour combos show the layer, a width
// or colour no entry holds survives a store, "Varied Color" and "Constant Color" switch the mesh
// colour controls off and on, and the customize buttons store the colour dialog's answer.

#include "dialogs/ui/DisplayMeshBndPmt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "DisplayPageHarness.h"
#include "DisplayPageScene.h"
#include "PageControls.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"

namespace {

// Passed through the test data as an int and turned back into a field by ColourOf().
enum Colour { kMeshColour, kBoundaryColour, kFrameColour };

// Returns a reference, so one call serves both to read a colour and to assign it. Any value other
// than the first two selects the frame colour.
int& ColourOf(PlotLayerStyle& style, int which) {
  switch (which) {
    case kMeshColour:
      return style.meshLineColour;
    case kBoundaryColour:
      return style.boundaryLineColour;
    default:
      return style.frameColour;
  }
}

}  // namespace

// The tests write to the layer's style, open the page on it and then compare whole PlotLayerStyle
// values. Comparing the whole style also catches a store that touches a field the test did not
// change.
class DisplayMeshBndPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CDisplayPageScene> m_fixture;
  // Declared before m_page, so plain member destruction would drop the page while the sheet still
  // points to it. cleanup() resets the two explicitly in the right order.
  std::unique_ptr<CPropertySheet> m_sheet;
  std::unique_ptr<CDisplayMeshBndPmt> m_page;

  // A reference to the live style of the layer: writing to it changes what the page loads. To
  // remember a state, a test has to take a copy.
  PlotLayerStyle& Style() { return m_fixture->layer->Style(); }

  // The style must be set before this call, since the page loads it. A null layer is allowed. A
  // failed QVERIFY here leaves Open() only, and the calling test goes on, marked as failed.
  void Open(CPlotLayer* layer) {
    m_page = std::make_unique<CDisplayMeshBndPmt>(layer);
    m_sheet = std::make_unique<CPropertySheet>("Display Options");
    m_sheet->AddPage(m_page.get());
    QVERIFY(ShowAndActivate(*m_sheet));
    QVERIFY(m_page->IsInitialised());
  }

  // The group box of that title; the page itself for the frame's controls, which sit in none.
  QWidget* Group(const QString& title) {
    // An empty title searches the whole page, so it suits only names that occur once there, such
    // as "Frame Color"; "Line Width" would match in two groups.
    if (title.isEmpty()) return m_page.get();
    for (QGroupBox* group : m_page->findChildren<QGroupBox*>())
      if (group->title() == title) return group;
    return nullptr;
  }
  // The groups repeat their labels ("Line Width", "Line Color"): a control is named within its
  // group.
  template <typename Control>
  Control* In(const QString& group, const QString& name) {
    QWidget* root = Group(group);
    // An unknown group gives null instead of a search over the whole page, which could return the
    // same label from another group.
    return root ? FindControl<Control>(root, name) : nullptr;
  }
  QComboBox* Combo(const QString& group, const QString& name) { return In<QComboBox>(group, name); }
  QRadioButton* Radio(const QString& name) { return In<QRadioButton>("Mesh", name); }
  QComboBox* MeshColourCombo() { return Combo("Mesh", "Line Color"); }
  QPushButton* MeshCustomize() { return In<QPushButton>("Mesh", "Customize Line Color ..."); }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_fixture = std::make_unique<CDisplayPageScene>();
  }

  void cleanup() {
    // The sheet points to the page and the page works on the fixture's layer, so they go in that
    // order. Resetting an empty pointer does nothing, which covers tests that did not call Open().
    m_sheet.reset();
    m_page.reset();
    m_fixture.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void pageShowsTheLayerAndStoresItBackUnchanged() {
    Style().meshLineWidth = 2.5f;
    Style().boundaryLineWidth = 4.0f;
    Style().meshLineColour = 0x123456;
    Style().boundaryLineColour = 0x00ff00;
    Style().frameColour = 0xc0c0c0;
    Style().meshColourMode = kConstantMeshColour;
    // A copy, because Style() itself is overwritten further down.
    const PlotLayerStyle loaded = Style();

    Open(m_fixture->layer);
    QCOMPARE(m_sheet->findChild<QTabWidget*>()->tabText(0), QString("Mesh and Boundary"));
    // 2.5 is no entry's width: none is selected rather than "2".
    QCOMPARE(Combo("Mesh", "Line Width")->currentIndex(), -1);
    QCOMPARE(Combo("Boundary", "Line Width")->currentText(), QString("4"));
    // 0x123456 has no named entry, while 0x00ff00 and 0xc0c0c0 do. The page must hold the number,
    // since "Custom" alone could not restore it.
    QCOMPARE(MeshColourCombo()->currentText(), QString("Custom"));
    QCOMPARE(Combo("Boundary", "Line Color")->currentText(), QString("Bright Green"));
    QCOMPARE(Combo("", "Frame Color")->currentText(), QString("Light Gray"));
    QVERIFY(Radio("Constant Color")->isChecked());
    QVERIFY(!Radio("Varied Color")->isChecked());
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());

    // The layer changes behind the open page; storing it puts back what the page showed.
    Style() = PlotLayerStyle{};
    // Set apart from the loaded constant mode, so that the store has to write the mode back as
    // well.
    Style().meshColourMode = kVariedMeshColour;
    QVERIFY(m_page->SaveSettings());
    // Includes the 2.5 and the 0x123456, which no combo entry could have supplied.
    QCOMPARE(Style(), loaded);
  }

  void pageOpensWithTheMeshColourControlsAsTheModeHasThem_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("varied");
    QTest::newRow("constant") << kConstantMeshColour << false;
    QTest::newRow("varied") << kVariedMeshColour << true;
    // Anything that is not the constant mode counts as varied, so a test for equality with
    // kVariedMeshColour would not do.
    QTest::newRow("any other non-zero mode") << 2 << true;
  }

  void pageOpensWithTheMeshColourControlsAsTheModeHasThem() {
    QFETCH(int, mode);
    QFETCH(bool, varied);
    Style().meshColourMode = mode;
    Open(m_fixture->layer);
    QCOMPARE(Radio("Varied Color")->isChecked(), varied);
    QCOMPARE(Radio("Constant Color")->isChecked(), !varied);
    // The colour controls are enabled exactly when the mode is constant: the row with varied false
    // expects both of them on.
    QCOMPARE(MeshColourCombo()->isEnabled(), !varied);
    QCOMPARE(MeshCustomize()->isEnabled(), !varied);
    // The boundary and frame controls do not depend on the mesh's mode.
    QVERIFY(Combo("Mesh", "Line Width")->isEnabled());
    QVERIFY(Combo("Boundary", "Line Color")->isEnabled());
    QVERIFY(In<QPushButton>("Boundary", "Customize Line Color ...")->isEnabled());
    QVERIFY(Combo("", "Frame Color")->isEnabled());
    QVERIFY(In<QPushButton>("", "Customize Frame Color ...")->isEnabled());
  }

  void colourModeRadiosSwitchTheMeshColourControlsAtOnce() {
    Style().meshColourMode = kVariedMeshColour;
    // In 0xBBGGRR order this is red c0 alone, which the combo lists as "Red".
    Style().meshLineColour = 0x0000c0;
    Open(m_fixture->layer);

    QTest::mouseClick(Radio("Constant Color"), Qt::LeftButton);
    QVERIFY(Radio("Constant Color")->isChecked());
    QVERIFY(!Radio("Varied Color")->isChecked());
    QVERIFY(MeshColourCombo()->isEnabled());
    QVERIFY(MeshCustomize()->isEnabled());
    // The stored colour stays until one is chosen.
    QCOMPARE(MeshColourCombo()->currentText(), QString("Red"));
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    // The click changes the controls at once, but the layer keeps the varied mode until the page
    // is stored.
    QCOMPARE(Style().meshColourMode, kVariedMeshColour);
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Style().meshColourMode, kConstantMeshColour);
    // The colour was loaded while its controls were disabled, and the store must not lose it for
    // that.
    QCOMPARE(Style().meshLineColour, 0x0000c0);

    QTest::mouseClick(Radio("Varied Color"), Qt::LeftButton);
    QVERIFY(!Radio("Constant Color")->isChecked());
    QVERIFY(!MeshColourCombo()->isEnabled());
    QVERIFY(!MeshCustomize()->isEnabled());
    // The store above had turned Apply off, so the second change has to enable it anew.
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Style().meshColourMode, kVariedMeshColour);
  }

  void customizeButtonStoresTheChosenColourAndLeavesTheCombo_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("which");
    // The text the combo shows on opening, which the dialog's answer must leave as it is.
    QTest::addColumn<QString>("shown");
    // The enum is cast because the column was declared as int, and Qt Test needs the streamed type
    // to match the column's.
    QTest::newRow("mesh") << "Mesh"
                          << "Customize Line Color ..."
                          << "Line Color" << int(kMeshColour) << "Red";
    QTest::newRow("boundary") << "Boundary"
                              << "Customize Line Color ..."
                              << "Line Color" << int(kBoundaryColour) << "Bright Magenta";
    QTest::newRow("frame") << ""
                           << "Customize Frame Color ..."
                           << "Frame Color" << int(kFrameColour) << "Custom";
  }

  void customizeButtonStoresTheChosenColourAndLeavesTheCombo() {
    QFETCH(QString, group);
    QFETCH(QString, button);
    QFETCH(QString, combo);
    QFETCH(int, which);
    QFETCH(QString, shown);
    Style().meshColourMode = kConstantMeshColour;
    Style().meshLineColour = 0x0000c0;
    Style().boundaryLineColour = 0xff00ff;
    Style().frameColour = 0x646464;
    // Starts as a copy of the style and later changes in one field, so the final comparison also
    // proves that the other two colours stayed.
    PlotLayerStyle expected = Style();
    const int initial = ColourOf(expected, which);
    Open(m_fixture->layer);

    (*m_platform)->QueueColour(0x123456);
    // The answer has to be queued beforehand: the click opens the dialog and takes the answer
    // before it returns.
    QTest::mouseClick(In<QPushButton>(group, button), Qt::LeftButton);
    QCOMPARE((*m_platform)->ColourDialogs().size(), std::size_t{1});
    QCOMPARE((*m_platform)->ColourDialogs()[0], initial);
    // In the mesh row the combo still says "Red" although the page now holds 0x123456. The store
    // must therefore use the held colour and not the selected entry.
    QCOMPARE(Combo(group, combo)->currentText(), shown);
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    QCOMPARE(ColourOf(Style(), which), initial);
    QVERIFY(m_page->SaveSettings());
    ColourOf(expected, which) = 0x123456;
    QCOMPARE(Style(), expected);

    // A cancelled dialog is preset with the new colour and keeps it.
    (*m_platform)->QueueColour(std::nullopt);
    QTest::mouseClick(In<QPushButton>(group, button), Qt::LeftButton);
    QCOMPARE((*m_platform)->ColourDialogs().size(), std::size_t{2});
    // The dialog opens on the page's current colour, 0x123456, not on the one loaded at first.
    QCOMPARE((*m_platform)->ColourDialogs()[1], 0x123456);
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Style(), expected);
  }

  void pickedEntriesStoreTheirValuesAndCustomKeepsTheColour() {
    Style().meshColourMode = kConstantMeshColour;
    Style().meshLineWidth = 2.5f;
    Style().meshLineColour = 0x123456;
    Style().frameColour = 0x646464;
    Open(m_fixture->layer);

    // Entry n stands for width n + 1: entry 2 stores 3.0 and entry 0 stores 1.0.
    QVERIFY(PickEntry(Combo("Mesh", "Line Width"), 2));
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    QVERIFY(PickEntry(Combo("Boundary", "Line Width"), 0));
    QVERIFY(PickEntry(MeshColourCombo(), 1));                 // "Blue"
    QVERIFY(PickEntry(Combo("Boundary", "Line Color"), 15));  // "White"
    // "Custom" brings no colour of its own, so picking it leaves the frame at 0x646464.
    QVERIFY(PickEntry(Combo("", "Frame Color"), 16));         // "Custom"
    QCOMPARE(Style().meshLineWidth, 2.5f);
    QVERIFY(m_page->SaveSettings());
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());
    QCOMPARE(Style().meshLineWidth, 3.0f);
    QCOMPARE(Style().boundaryLineWidth, 1.0f);
    // Blue sits in the high byte, so the entry "Blue" is 0xc00000.
    QCOMPARE(Style().meshLineColour, 0xc00000);
    QCOMPARE(Style().boundaryLineColour, 0xffffff);
    QCOMPARE(Style().frameColour, 0x646464);
  }

  void pageNeverShownStoresWhatTheLayerHolds() {
    Style().meshLineWidth = 2.5f;
    Style().boundaryLineColour = 0x00ff00;
    Style().meshColourMode = kConstantMeshColour;
    const PlotLayerStyle before = Style();
    // This page is in no sheet and has no controls, so the store must come from the values it
    // loaded, the 2.5 included.
    CDisplayMeshBndPmt page(m_fixture->layer);
    QVERIFY(page.SaveSettings());
    QVERIFY(!page.IsInitialised());
    QCOMPARE(Style(), before);
  }

  void withoutALayerThePageShowsItsDefaultsAndStoresNothing() {
    const PlotLayerStyle before = Style();
    Open(nullptr);
    QCOMPARE(Combo("Mesh", "Line Width")->currentText(), QString("2"));
    QCOMPARE(Combo("Boundary", "Line Width")->currentText(), QString("2"));
    QCOMPARE(MeshColourCombo()->currentText(), QString("Black"));
    QCOMPARE(Combo("Boundary", "Line Color")->currentText(), QString("Bright Magenta"));
    QCOMPARE(Combo("", "Frame Color")->currentText(), QString("Custom"));
    QVERIFY(Radio("Varied Color")->isChecked());
    // Gives the page a real change to store. SaveSettings() still succeeds, and the fixture's
    // layer, which the page was not given, stays as it was.
    QTest::mouseClick(Radio("Constant Color"), Qt::LeftButton);
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Style(), before);
  }
};

QOVA_QTEST_MAIN(DisplayMeshBndPmtTest)
#include "DisplayMeshBndPmtTest.moc"
