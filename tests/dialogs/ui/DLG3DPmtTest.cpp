// The 3D Parameters page on a real sheet: it shows the record and the settings' layers, keeps a
// turbulence code no entry stands for, holds the symmetry boxes across from a ticked side, marks
// itself modified only where a user's change should enable Apply, refuses an edit outside its
// range with the focus in it and the record untouched, and stores the layers as a level count.

#include "dialogs/ui/DLG3DPmt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// Every 3D field of the record in one line, to compare a record with what it was.
QString Describe(const SThreeDParameters& p) {
  return QString(
             "coefficient %1 node %2 base %3 fix %4 distribution %5 turbulence %6 eddy %7 "
             "pressure %8 iterations %9 symmetry %10%11%12%13 vegetation %14 periodic %15")
      .arg(p.distributionCoefficient)
      .arg(p.nearBedNodeHeight)
      .arg(p.nearBedBaseLevel)
      .arg(p.fixedMeshLevel)
      .arg(p.verticalDistribution)
      .arg(p.turbulenceModel3D)
      .arg(p.eddyViscosityFactor3D)
      .arg(p.pressureOption)
      .arg(p.pressureIterations)
      .arg(p.symmetryWest)
      .arg(p.symmetryNorth)
      .arg(p.symmetryEast)
      .arg(p.symmetrySouth)
      .arg(p.vegetationEffect)
      .arg(p.periodicBoundary);
}

// Each field away from its default and from the others.
void SetDistinctFields(SThreeDParameters& p) {
  p.distributionCoefficient = 1.35;
  p.nearBedNodeHeight = 0.125;
  p.nearBedBaseLevel = 2;
  p.fixedMeshLevel = 7;
  p.verticalDistribution = 1;
  p.turbulenceModel3D = 10;
  p.eddyViscosityFactor3D = 2.5;
  p.pressureOption = 2;
  p.pressureIterations = 9;
  p.symmetryEast = 1;
  p.vegetationEffect = 1;
  p.periodicBoundary = 0;
}

QStringList EntriesOf(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

}  // namespace

class DLG3DPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  CDLG3DPmt* m_page = nullptr;

  CParameterPageHarness& H() { return *m_harness; }
  SThreeDParameters& Record() { return H().record; }

  void Open() {
    m_page = H().Make<CDLG3DPmt>();
    H().Show();
    QVERIFY(m_page->IsInitialised());
  }

  QLineEdit* Edit(const QString& label) { return FindControl<QLineEdit>(m_page, label); }
  QCheckBox* Box(const QString& label) { return FindControl<QCheckBox>(m_page, label); }
  QComboBox* List(const QString& label) { return FindControl<QComboBox>(m_page, label); }

  // Which of West, North, East, South are ticked and which enabled, as "WN" and "WNES".
  QString Ticked() {
    QString ticked;
    for (const char* side : {"West", "North", "East", "South"})
      if (Box(side)->isChecked()) ticked += side[0];
    return ticked;
  }
  QString Enabled() {
    QString enabled;
    for (const char* side : {"West", "North", "East", "South"})
      if (Box(side)->isEnabled()) enabled += side[0];
    return enabled;
  }

 private slots:
  void init() {
    m_harness = std::make_unique<CParameterPageHarness>();
    H().settings.levelCount = 11;
    H().settings.AllocateVerticalLevels(11);
  }

  void cleanup() {
    m_page = nullptr;
    H().sheet.reset();
    H().platform.VerifyNothingUnexpected();
    m_harness.reset();
  }

  void pageShowsTheRecordInItsGroupsAndTheLevelCountLessOneAsLayers() {
    SetDistinctFields(Record());
    Open();
    QCOMPARE(H().sheet->findChild<QTabWidget*>()->tabText(0), QString("3D Parameters"));

    const struct {
      const char* group;
      const char* label;
      const char* id;
      const char* shown;
    } edits[] = {
        {"Pressure", "Number of Iteration", "1412", "9"},
        {"Vertical Distribution", "Number of Layers", "1427", "10"},
        {"Vertical Distribution", "Distribution Coefficient", "1413", "1.35"},
        {"Vertical Distribution", "Height of Fisrt Node Near Bed (%)", "1415", "0.125"},
        {"Vertical Distribution", "Base (Fisrt Computing Level Near Bed)", "1416", "2"},
        {"Vertical Distribution", "Level to Fix Vertical Mesh Below", "1417", "7"},
        {"Eddy Viscosity", "Coefficient to Adjust Eddy Viscosity (> 0.01 and < 100)", "1418",
         "2.5"},
    };
    for (const auto& e : edits) {
      QGroupBox* group = FindGroup(m_page, e.group);
      QVERIFY2(group, e.group);
      QLineEdit* edit = FindControl<QLineEdit>(group, e.label);
      QVERIFY2(edit, e.label);
      QCOMPARE(edit->objectName(), QString(e.id));
      QCOMPARE(edit->text(), QString(e.shown));
    }

    const struct {
      const char* group;
      const char* label;
      const char* id;
      QStringList entries;
      QString shown;
    } lists[] = {
        {"Pressure",
         "Pressure",
         "1411",
         {"Hydrostatic", "1st Order Approach", "2nd Order Approach"},
         "2nd Order Approach"},
        {"Vertical Distribution",
         "Vertical Distribution",
         "1414",
         {"Code Generated", "User Defined", "Read Distribution File (*.fuz)"},
         "User Defined"},
        {"Eddy Viscosity",
         "Turbulence Model",
         "1419",
         {"Constant", "Parabolic", "Parabolic + Constant", "Mixing Length", "K-Epslon",
          "Non-linear K-Epslon", "K-Epslon RNG", "K-Omega", "Wind Driven Flow"},
         "K-Omega"},
    };
    for (const auto& l : lists) {
      QComboBox* list = FindControl<QComboBox>(FindGroup(m_page, l.group), l.label);
      QVERIFY2(list, l.label);
      QCOMPARE(list->objectName(), QString(l.id));
      QVERIFY(list->isEditable());
      QCOMPARE(EntriesOf(list), l.entries);
      QCOMPARE(list->currentText(), l.shown);
    }

    const struct {
      const char* group;
      const char* label;
      const char* id;
      bool checked;
    } boxes[] = {
        {"Boundary Symmetry", "West", "1420", false},
        {"Boundary Symmetry", "North", "1422", false},
        {"Boundary Symmetry", "East", "1423", true},
        {"Boundary Symmetry", "South", "1424", false},
        {"Others", "Vegetation Effect", "1425", true},
        {"Others", "Periotic Boundary Condition", "1426", false},
    };
    for (const auto& b : boxes) {
      QCheckBox* box = FindControl<QCheckBox>(FindGroup(m_page, b.group), b.label);
      QVERIFY2(box, b.label);
      QCOMPARE(box->objectName(), QString(b.id));
      QCOMPARE(box->text(), QString(b.label));
      QCOMPARE(box->isChecked(), b.checked);
    }
    QPushButton* reset = FindControl<QPushButton>(FindGroup(m_page, "Boundary Symmetry"), "Reset");
    QVERIFY(reset);
    QCOMPARE(reset->objectName(), QString("1421"));
    QCOMPARE(Enabled(), QString("WE"));
    QVERIFY(!H().ApplyEnabled());
  }

  void storingGivesTheLayersPlusOneAsLevelCountAndKeepsTheRest() {
    SetDistinctFields(Record());
    const QString before = Describe(Record());
    Open();
    // The layers have no change handler: typing them alone leaves Apply disabled.
    TypeInto(Edit("Number of Layers"), "20");
    QVERIFY(!H().ApplyEnabled());
    QVERIFY(!m_page->IsModified());
    QCOMPARE(H().settings.levelCount, 11);

    QVERIFY(m_page->SaveParameters());
    QCOMPARE(H().settings.levelCount, 21);
    QCOMPARE(H().settings.levels, std::vector<double>(21, 0.0));
    QCOMPARE(Describe(Record()), before);
    QVERIFY(H().platform->Messages().empty());
  }

  void eachEditButTheLayersEnablesApplyAndIsStored_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enablesApply");
    QTest::newRow("1412") << "Number of Iteration"
                          << "5" << true;
    QTest::newRow("1413") << "Distribution Coefficient"
                          << "1.5" << true;
    QTest::newRow("1415") << "Height of Fisrt Node Near Bed (%)"
                          << "0.2" << true;
    QTest::newRow("1416") << "Base (Fisrt Computing Level Near Bed)"
                          << "2" << true;
    QTest::newRow("1417") << "Level to Fix Vertical Mesh Below"
                          << "4" << true;
    QTest::newRow("1418") << "Coefficient to Adjust Eddy Viscosity (> 0.01 and < 100)"
                          << "0.5" << true;
    QTest::newRow("1427") << "Number of Layers"
                          << "6" << false;
  }

  void eachEditButTheLayersEnablesApplyAndIsStored() {
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(bool, enablesApply);
    Open();
    TypeInto(Edit(label), typed);
    QCOMPARE(H().ApplyEnabled(), enablesApply);
    QVERIFY(m_page->SaveParameters());

    // Read back through a fresh page: each edit reached its own field.
    SThreeDParameters expected;
    const QByteArray text = typed.toLatin1();
    if (label == "Number of Iteration") expected.pressureIterations = text.toInt();
    if (label == "Distribution Coefficient") expected.distributionCoefficient = text.toDouble();
    if (label.startsWith("Height")) expected.nearBedNodeHeight = text.toDouble();
    if (label.startsWith("Base")) expected.nearBedBaseLevel = text.toInt();
    if (label.startsWith("Level")) expected.fixedMeshLevel = text.toInt();
    if (label.startsWith("Coefficient")) expected.eddyViscosityFactor3D = text.toDouble();
    QCOMPARE(Describe(Record()), Describe(expected));
    QCOMPARE(H().settings.levelCount, label == "Number of Layers" ? 7 : 11);
  }

  void aTurbulenceCodeNoEntryStandsForIsKeptUntilAPick() {
    Record().turbulenceModel3D = 4;
    Open();
    QComboBox* list = List("Turbulence Model");
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());

    // Text that is no entry is no choice.
    list->lineEdit()->setFocus();
    QTest::keyClicks(list->lineEdit(), "Laminar");
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QVERIFY(!H().ApplyEnabled());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().turbulenceModel3D, 4);

    QVERIFY(PickEntry(list, "K-Epslon RNG"));
    QVERIFY(H().ApplyEnabled());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().turbulenceModel3D, 7);
  }

  void aPickStoresItsChoiceAndOnlyTheDistributionLeavesApplyAlone_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("enablesApply");
    QTest::addColumn<QString>("stored");  // the record afterwards, by the field that changed
    SThreeDParameters p;
    p.pressureOption = 1;
    QTest::newRow("pressure") << "Pressure"
                              << "1st Order Approach" << true << Describe(p);
    p = {};
    p.verticalDistribution = 2;
    QTest::newRow("distribution") << "Vertical Distribution"
                                  << "Read Distribution File (*.fuz)" << false << Describe(p);
    p = {};
    p.turbulenceModel3D = 21;
    QTest::newRow("turbulence") << "Turbulence Model"
                                << "Wind Driven Flow" << true << Describe(p);
    p = {};
    p.turbulenceModel3D = 0;
    QTest::newRow("turbulence constant") << "Turbulence Model"
                                         << "Constant" << true << Describe(p);
  }

  void aPickStoresItsChoiceAndOnlyTheDistributionLeavesApplyAlone() {
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(bool, enablesApply);
    QFETCH(QString, stored);
    Open();
    QVERIFY(PickEntry(List(list), entry));
    QCOMPARE(H().ApplyEnabled(), enablesApply);
    QCOMPARE(Describe(Record()), Describe(SThreeDParameters{}));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Describe(Record()), stored);
  }

  void westAndNorthFromAFileHoldAllFourBoxesUntilReset() {
    Record().symmetryWest = 1;
    Record().symmetryNorth = 1;
    Open();
    QCOMPARE(Ticked(), QString("WN"));
    QCOMPARE(Enabled(), QString());

    ClickButton(FindControl<QPushButton>(m_page, "Reset"));
    QCOMPARE(Ticked(), QString());
    QCOMPARE(Enabled(), QString("WNES"));
    QVERIFY(H().ApplyEnabled());
    QCOMPARE(Record().symmetryWest, 1);  // stored only with the page

    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().symmetryWest + Record().symmetryNorth, 0);
  }

  void theOtherPairStaysHeldWhileEitherSideOfAPairIsTicked() {
    Open();
    ClickButton(Box("West"));
    QVERIFY(H().ApplyEnabled());
    QCOMPARE(Ticked(), QString("W"));
    QCOMPARE(Enabled(), QString("WE"));
    ClickButton(Box("East"));
    QCOMPARE(Ticked(), QString("WE"));
    ClickButton(Box("West"));  // East still ticked: North and South stay held
    QCOMPARE(Ticked(), QString("E"));
    QCOMPARE(Enabled(), QString("WE"));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().symmetryWest, 0);
    QCOMPARE(Record().symmetryEast, 1);

    ClickButton(Box("East"));
    QCOMPARE(Enabled(), QString("WNES"));
    ClickButton(Box("South"));
    QCOMPARE(Ticked(), QString("S"));
    QCOMPARE(Enabled(), QString("NS"));
    // A click on a held box changes nothing.
    ClickButton(Box("West"));
    QCOMPARE(Ticked(), QString("S"));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().symmetryEast, 0);
    QCOMPARE(Record().symmetrySouth, 1);
    QCOMPARE(Record().symmetryWest, 0);
  }

  void theOtherBoxesEnableApplyAndAreStored_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("vegetation") << "Vegetation Effect";
    QTest::newRow("periodic") << "Periotic Boundary Condition";
  }

  void theOtherBoxesEnableApplyAndAreStored() {
    QFETCH(QString, label);
    const bool vegetation = label == "Vegetation Effect";
    Open();
    ClickButton(Box(label));
    QVERIFY(Box(label)->isChecked());
    QVERIFY(H().ApplyEnabled());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().vegetationEffect, vegetation ? 1 : 0);
    QCOMPARE(Record().periodicBoundary, vegetation ? 0 : 1);
    ClickButton(Box(label));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().vegetationEffect + Record().periodicBoundary, 0);
  }

  void anEddyViscosityBelowItsRangeIsRefusedOnApplyWithTheFocusInTheEdit() {
    Open();
    QLineEdit* edit = Edit("Coefficient to Adjust Eddy Viscosity (> 0.01 and < 100)");
    TypeInto(edit, "0.005");
    QVERIFY(H().ApplyEnabled());
    H().sheet->ApplyButton()->setFocus();

    H().platform->ExpectNotice();
    QTest::mouseClick(H().sheet->ApplyButton(), Qt::LeftButton);
    QCOMPARE(H().platform->Messages().size(), std::size_t{1});
    CompareRefusal(H().platform->Messages()[0], "Please enter a number between 0.01 and 100.");
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QString("0.005"));
    QCOMPARE(Record().eddyViscosityFactor3D, 1.0);
    QVERIFY(H().ApplyEnabled());
  }

  void anEditOutsideItsRangeIsRefusedAndTheRecordIsLeftAsItWas_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("layers") << "Number of Layers"
                            << "0"
                            << "Please enter an integer between 1 and 100000.";
    QTest::newRow("first node") << "Height of Fisrt Node Near Bed (%)"
                                << "1000.5"
                                << "Please enter a number between 0 and 1000.";
    QTest::newRow("base") << "Base (Fisrt Computing Level Near Bed)"
                          << "3"
                          << "Please enter an integer between 1 and 2.";
    QTest::newRow("eddy viscosity") << "Coefficient to Adjust Eddy Viscosity (> 0.01 and < 100)"
                                    << "100.5"
                                    << "Please enter a number between 0.01 and 100.";
    QTest::newRow("iterations not a number") << "Number of Iteration"
                                             << "3.5"
                                             << "Please enter an integer.";
  }

  void anEditOutsideItsRangeIsRefusedAndTheRecordIsLeftAsItWas() {
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Open();
    // Changes waiting to be stored elsewhere on the page.
    ClickButton(Box("North"));
    QVERIFY(PickEntry(List("Pressure"), 2));
    TypeInto(Edit("Distribution Coefficient"), "2");
    TypeInto(Edit(label), typed);
    H().sheet->OkButton()->setFocus();
    const QString before = Describe(Record());

    H().platform->ExpectNotice();
    QVERIFY(!m_page->SaveParameters());
    QCOMPARE(H().platform->Messages().size(), std::size_t{1});
    CompareRefusal(H().platform->Messages()[0], message);
    QLineEdit* edit = Edit(label);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), typed);
    QCOMPARE(Describe(Record()), before);
    QCOMPARE(H().settings.levelCount, 11);

    // Put right, everything waiting is stored together.
    TypeInto(edit, label == "Number of Layers" ? "3" : "1");
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().symmetryNorth, 1);
    QCOMPARE(Record().pressureOption, 2);
    QCOMPARE(Record().distributionCoefficient, 2.0);
    QCOMPARE(H().settings.levelCount, label == "Number of Layers" ? 4 : 11);
  }

  void aPageNeverShownStoresTheRecordAsItIs() {
    SetDistinctFields(Record());
    Record().symmetryWest = 1;
    const QString before = Describe(Record());
    H().settings.levelCount = 5;
    CDLG3DPmt page;
    page.SetRecord(&H().record);
    QVERIFY(page.SaveParameters());
    QVERIFY(!page.IsInitialised());
    QCOMPARE(Describe(Record()), before);
    QCOMPARE(H().settings.levelCount, 5);
    QCOMPARE(H().settings.levels.size(), std::size_t{5});
  }
};

QOVA_QTEST_MAIN(DLG3DPmtTest)
#include "DLG3DPmtTest.moc"
