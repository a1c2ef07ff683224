// The boundary-condition sheet with its real pages: one tab per mode, a new inlet and a new
// outlet as they open and store, OK without Apply, Apply before Cancel, a refused number, the
// inlet's two separately checked radio buttons, the outlet's four flow choices and hidden
// bed-load controls, the loads page of an inlet whose case runs water quality or a chemical,
// and the sheet run modally for an opener.

#include "dialogs/ui/PSInletBC.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BoundaryCaseFolder.h"
#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "RecordingSeriesEditor.h"
#include "dialogs/ui/BoundarySheetWindow.h"
#include "dialogs/ui/DLGFlwSedBC.h"
#include "dialogs/ui/DLGOutletBC.h"
#include "dialogs/ui/DLGWQCHBC.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/NodeStringGroup.h"
#include "model/NodeStringSegment.h"
#include "project/Project.h"

namespace {

namespace fs = std::filesystem;

// The modes handed to the sheet and to the runner. They are not the segment's kind: after opening,
// mode 0 goes with kind 1 and mode 1 with kind 2.
constexpr int kInletMode = 0;
constexpr int kOutletMode = 1;

// Gives an empty list when the sheet has no tab widget, so a comparison against the expected tabs
// fails instead of dereferencing null.
QStringList TabTexts(const CPropertySheet& sheet) {
  QStringList texts;
  const auto* tabs = sheet.findChild<QTabWidget*>();
  for (int i = 0; tabs && i < tabs->count(); ++i) texts << tabs->tabText(i);
  return texts;
}

}  // namespace

// Each test, and each row of a data-driven test, runs between its own init and cleanup, so it
// starts from a fresh case folder, platform and segment. A test sets up the folder and the segment
// first, then opens the sheet, works its controls and reads the results back from the segment.
class PSInletBCTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CBoundaryCaseFolder> m_case;
  std::unique_ptr<CPageTestPlatform> m_platform;
  // The sheet gets this as a raw pointer, so the segment has to outlive it. Tests set its fields
  // before Open and read them after OK or Cancel.
  std::unique_ptr<CNodeStringSegment> m_segment;
  std::unique_ptr<CPSInletBC> m_sheet;
  // Installed by address, so it stays one object for the whole run and is emptied by assignment
  // rather than replaced.
  CRecordingSeriesEditor m_editor;

  // Opens the sheet without a project; the test that needs one builds its own sheet. The sheet
  // receives the address of this function's own parameter, which is valid only until Open returns.
  CPSInletBC& Open(int mode) {
    m_sheet = std::make_unique<CPSInletBC>(
        mode == kInletMode ? "Inlet B.C.---Case-1" : "Outlet B.C.---Case-1", "river",
        m_segment.get(), nullptr, &mode);
    // A warning rather than QVERIFY, because that macro leaves the function with a plain return
    // and cannot be used where a value is returned.
    if (!ShowAndActivate(*m_sheet)) qWarning("the sheet did not become active");
    return *m_sheet;
  }
  // The type is part of the lookup: "Total Discharge (m^3/s)" and "Discharge Hydrograph" each name
  // both a radio button and an edit, so a label alone would be ambiguous.
  template <typename T>
  T* Control(const QString& name) const {
    return FindControl<T>(m_sheet.get(), name);
  }
  QLineEdit* Edit(const QString& name) const { return Control<QLineEdit>(name); }
  QRadioButton* Radio(const QString& name) const { return Control<QRadioButton>(name); }
  QPushButton* Button(const QString& name) const { return Control<QPushButton>(name); }
  void ClickOk() { QTest::mouseClick(m_sheet->OkButton(), Qt::LeftButton); }
  // Needs m_sheet to be still alive, since a closed sheet is only hidden and keeps its result. A
  // refused OK fails the first half because the sheet stays visible.
  bool Accepted() const { return !m_sheet->isVisible() && m_sheet->result() == QDialog::Accepted; }

 private slots:
  void init() {
    m_case = std::make_unique<CBoundaryCaseFolder>(1);
    m_platform = std::make_unique<CPageTestPlatform>();
    m_segment = std::make_unique<CNodeStringSegment>();
    // Drops the requests of the previous test; otherwise the checks on the number of requests
    // would count those too.
    m_editor = CRecordingSeriesEditor();
    InstallTimeSeriesEditor(&m_editor);
  }
  // The sheet goes first because it points at the segment and may use the editor and the platform.
  // The platform is checked only after the sheet is destroyed, so anything unexpected during its
  // closing is caught as well.
  void cleanup() {
    m_sheet.reset();
    InstallTimeSeriesEditor(nullptr);
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
    m_segment.reset();
    m_case.reset();
  }

  void eachModeShowsItsOnePage_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tab");
    QTest::newRow("inlet") << kInletMode << "Inlet B.C.---Case-1"
                           << "Flow and Sediment";
    QTest::newRow("outlet") << kOutletMode << "Outlet B.C.---Case-1"
                            << "Outlet Boundary Conditions";
  }
  void eachModeShowsItsOnePage() {
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QString, tab);
    CPSInletBC& sheet = Open(mode);
    QCOMPARE(sheet.windowTitle(), caption);
    QCOMPARE(TabTexts(sheet), QStringList{tab});
    QCOMPARE(sheet.GetPageCount(), 1);
    QVERIFY(sheet.GetActivePage()->IsInitialised());
    // Filling the page from the segment must not count as an edit, so Apply starts disabled.
    QVERIFY(!sheet.ApplyButton()->isEnabled());
  }

  // The loads page joins an inlet's sheet once the case runs water quality or a chemical (its
  // options file is in the case folder); a flow case and an outlet keep their one page.
  void theLoadsPageJoinsTheInletOfACaseThatRunsThem_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("optionsFile");
    QTest::addColumn<QStringList>("tabs");
    const QStringList both = {"Flow and Sediment", "Water Quality and Chemicals"};
    QTest::newRow("flow only") << kInletMode << "" << QStringList{"Flow and Sediment"};
    QTest::newRow("water quality") << kInletMode << "river.wq_opt" << both;
    QTest::newRow("chemical") << kInletMode << "river.ch_opt" << both;
    // The file lies in the right case folder but carries the name "lake" while the sheet is opened
    // for "river", so it must not bring in the loads page.
    QTest::newRow("another project's options")
        << kInletMode << "lake.wq_opt" << QStringList{"Flow and Sediment"};
    QTest::newRow("outlet") << kOutletMode << "river.wq_opt"
                            << QStringList{"Outlet Boundary Conditions"};
  }
  void theLoadsPageJoinsTheInletOfACaseThatRunsThem() {
    QFETCH(int, mode);
    QFETCH(QString, optionsFile);
    QFETCH(QStringList, tabs);
    if (!optionsFile.isEmpty())
      m_case->folder.Write("river_Case-1/" + optionsFile.toStdString(), "1");
    // Opened only after the options file is in place, because the sheet picks its tabs from what
    // the case folder holds by then.
    CPSInletBC& sheet = Open(mode);
    QCOMPARE(TabTexts(sheet), tabs);
    // Even with the loads page present, the sheet opens on the flow page.
    QCOMPARE(sheet.GetActiveIndex(), 0);
  }

  // Reached from its tab, the page edits the inlet's chemical load on its companion string, and
  // OK still stores the inlet's flow condition.
  void theLoadsPageEditsTheInletsLoadsAndOkStoresTheInlet() {
    m_case->folder.Write("river_Case-1/river.ch_opt", "1\r\n1\r\n0\r\n");
    CProject project;
    CNodeStringGroup waterQuality("WQBNDSTRING", 1), chemical("CHBNDSTRING", 2);
    project.Boundary().m_pWaterQualityGroup = &waterQuality;
    project.Boundary().m_pChemicalGroup = &chemical;
    project.ModelParameters().wqConstituentRole[5] = 1;  // dissolved oxygen
    // These four indices tie the inlet to its companion string: the chemical group is asked for
    // the same range further down.
    m_segment->SetIndexRange(4, 1, 4, 9);
    int mode = kInletMode;
    m_sheet = std::make_unique<CPSInletBC>("Inlet B.C.---Case-1", "river", m_segment.get(),
                                           &project, &mode);
    QVERIFY(ShowAndActivate(*m_sheet));
    // Typed before changing tabs, so the later OK has to store a page that is no longer the one
    // shown.
    TypeInto(Edit("Total Discharge (m^3/s)"), "25");
    auto* tabs = m_sheet->findChild<QTabWidget*>();
    // Clicks the middle of the second tab, so the change of page goes through the tab bar as it
    // does for a user.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(m_sheet->GetActivePage(), static_cast<CPropertyPage*>(m_sheet->LoadsPage()));
    QGroupBox* chemicalGroup = FindGroup(m_sheet.get(), "Chemical Transport");
    QVERIFY(chemicalGroup);
    // The search starts at the group box and not at the sheet, so a button with the same caption
    // in another group cannot be picked.
    QTest::mouseClick(FindControl<QPushButton>(chemicalGroup, "View/Edit Hydrograph..."),
                      Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_editor.requests[0].title, std::string("Chemical (mg/l)"));
    // Nothing in the test adds a string to the chemical group; finding one here shows that the
    // page made it for the inlet's range. The times the editor was given must be those of its data
    // set.
    const CNodeStringSegment* companion = chemical.GetSegment(4, 1, 4, 9);
    QVERIFY(companion && companion->dataSet);
    QCOMPARE(m_editor.requests[0].times, companion->dataSet->PeekVariable("CH_HYD_TIME"));
    ClickOk();
    QVERIFY(Accepted());
    QCOMPARE(m_segment->flowBCType, 2);
    QCOMPARE(m_segment->bcValue, 25.0);
    // The project and both groups are locals, while cleanup runs only after this function has
    // returned. The sheet is destroyed here so that it never outlives them.
    m_sheet.reset();
  }

  void aNewInletOpensOnTotalDischargeAndOkStoresIt() {
    m_segment->bcValue = 3.0;  // left by another kind of string; the inlet takes it
    CPSInletBC& sheet = Open(kInletMode);
    QVERIFY(Radio("Total Discharge (m^3/s)")->isChecked());
    QVERIFY(!Radio("Discharge Hydrograph")->isChecked());
    QVERIFY(Edit("Total Discharge (m^3/s)")->isEnabled());
    QVERIFY(!Edit("Discharge Hydrograph")->isEnabled());
    QVERIFY(!Button("Delete Flow BC")->isEnabled());
    QVERIFY(!Button("Delete Sediment BC")->isEnabled());
    QVERIFY(Button("Plot Hydrograph")->isEnabled());
    QCOMPARE(Edit("Total Discharge (m^3/s)")->text(), QString("3"));
    // The object names are compared so that a label lookup landing on a different edit is noticed.
    QCOMPARE(Edit("Flow Angle")->objectName(), QString("1061"));
    QCOMPARE(Edit("Suspended Load")->objectName(), QString("1084"));
    QCOMPARE(Edit("Bedload")->objectName(), QString("1085"));
    QCOMPARE(m_segment->kind, 1);
    // Zero is a discharge like any other: OK must store type 2 with value 0, which differs from
    // type 0, a segment with no flow condition.
    TypeInto(Edit("Total Discharge (m^3/s)"), "0");
    ClickOk();
    QVERIFY(Accepted());
    QCOMPARE(m_segment->kind, 1);
    QCOMPARE(m_segment->flowBCType, 2);
    QCOMPARE(m_segment->bcValue, 0.0);
    QVERIFY(!sheet.isVisible());
  }

  void okWithoutApplyStoresWhatWasTyped() {
    Open(kInletMode);
    TypeInto(Edit("Total Discharge (m^3/s)"), "25.5");
    TypeInto(Edit("Flow Angle"), "10");
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    // Typing enables Apply but leaves the segment alone; the value reaches it only when the page
    // is stored.
    QCOMPARE(m_segment->bcValue, 0.0);
    ClickOk();
    QVERIFY(Accepted());
    QCOMPARE(m_segment->bcValue, 25.5);
    QCOMPARE(m_segment->flowAngle, 10.0);
  }

  void applyThenCancelKeepsWhatApplyStored() {
    Open(kInletMode);
    TypeInto(Edit("Total Discharge (m^3/s)"), "25.5");
    m_sheet->ApplyButton()->click();
    QCOMPARE(m_segment->bcValue, 25.5);
    QCOMPARE(m_segment->flowBCType, 2);
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());
    // This second value is never stored: Cancel drops 40 and the segment keeps the 25.5 from
    // Apply.
    TypeInto(Edit("Total Discharge (m^3/s)"), "40");
    QTest::mouseClick(m_sheet->CancelButton(), Qt::LeftButton);
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_sheet->result(), int(QDialog::Rejected));
    QCOMPARE(m_segment->bcValue, 25.5);
  }

  // The rows try both modes, and in each mode OK on the main value and Apply on the flow angle, so
  // both ways of storing must refuse.
  void aTextThatIsNoNumberIsRefusedAndTheSheetStaysOpen_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("apply");
    QTest::newRow("inlet discharge, OK") << kInletMode << "Total Discharge (m^3/s)" << false;
    QTest::newRow("inlet angle, Apply") << kInletMode << "Flow Angle" << true;
    QTest::newRow("outlet level, OK") << kOutletMode << "Water Surface Level (m)" << false;
    QTest::newRow("outlet angle, Apply") << kOutletMode << "Flow Angle" << true;
  }
  void aTextThatIsNoNumberIsRefusedAndTheSheetStaysOpen() {
    QFETCH(int, mode);
    QFETCH(QString, edit);
    QFETCH(bool, apply);
    // A value the sheet would not produce by itself. If it is still 7 and the type still 0 after
    // the refusal, nothing was stored, not even the default type that a successful OK would write.
    m_segment->bcValue = 7.0;
    Open(mode);
    TypeInto(Edit(edit), "abc");
    (*m_platform)->ExpectNotice();
    if (apply)
      m_sheet->ApplyButton()->click();
    else
      ClickOk();
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    CompareRefusal((*m_platform)->Messages()[0], "Please enter a number.");
    QVERIFY(m_sheet->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Edit(edit)));
    // The refused text is left selected, so the next key typed replaces it.
    QCOMPARE(Edit(edit)->selectedText(), QString("abc"));
    QCOMPARE(m_segment->bcValue, 7.0);
    QCOMPARE(m_segment->flowBCType, 0);
  }

  void aHydrographInletShowsItsHydrographAsTheSheetOpensAndOnPlot() {
    // The first line gives the number of rows. Of the rows "0 5 1" and "60 7 1", the editor is
    // expected to see times 0 and 60 and values 5 and 7, the first two columns.
    const std::string path = m_case->folder.Write("river_Case-1/flood.dhg", "2\n0 5 1\n60 7 1\n");
    m_segment->kind = 1;
    m_segment->flowBCType = 3;
    m_segment->SetHydrographFile(path);
    Open(kInletMode);
    // Opening alone causes this request, because the segment already has flow type 3 and a file.
    // Plot Hydrograph then adds the second one.
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_editor.requests[0].title, std::string("Discharge Hydrograph"));
    QCOMPARE(m_editor.requests[0].rows, 2);
    QCOMPARE(m_editor.seenValues, (std::vector<double>{5, 7}));
    QVERIFY(Radio("Discharge Hydrograph")->isChecked());
    QVERIFY(!Radio("Total Discharge (m^3/s)")->isChecked());
    QVERIFY(Edit("Discharge Hydrograph")->isEnabled());
    QCOMPARE(Edit("Discharge Hydrograph")->text(), QString::fromStdString(path));
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());
    QTest::mouseClick(Button("Plot Hydrograph"), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{2});
    QCOMPARE(m_editor.seenTimes, (std::vector<double>{0, 60}));
    // Looking at the hydrograph is not an edit, so Apply stays disabled after both showings.
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());
    ClickOk();
    QVERIFY(Accepted());
    QCOMPARE(m_segment->flowBCType, 3);
    QCOMPARE(m_segment->GetHydrographFile(), path);
  }

  // The two buttons are separate groups: a cancelled hydrograph leaves only it checked, and
  // Delete Flow BC then checks the discharge beside it.
  void theInletChecksItsTwoRadioButtonsItself() {
    m_segment->flowBCType = 2;
    Open(kInletMode);
    QRadioButton* discharge = Radio("Total Discharge (m^3/s)");
    QRadioButton* hydrograph = Radio("Discharge Hydrograph");
    // Qt makes radio buttons under one parent exclusive by default. With that switched off, the
    // page itself must uncheck the other button, and a state with both checked becomes possible.
    QVERIFY(!discharge->autoExclusive());
    QVERIFY(!hydrograph->autoExclusive());
    (*m_platform)->QueueFileName(std::nullopt);
    ClickButton(hydrograph);
    // One file dialog was opened and cancelled. The choice of hydrograph stands all the same: its
    // button and edit are on, the discharge edit is off and the sheet counts as changed.
    QCOMPARE((*m_platform)->FileDialogs().size(), std::size_t{1});
    QVERIFY(hydrograph->isChecked());
    QVERIFY(!discharge->isChecked());
    QVERIFY(Edit("Discharge Hydrograph")->isEnabled());
    QVERIFY(!Edit("Total Discharge (m^3/s)")->isEnabled());
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    // A second click on a checked button keeps it checked.
    (*m_platform)->QueueFileName(std::nullopt);
    // Without autoExclusive, Qt unchecks a checked button when it is clicked, so the page has to
    // check it again. The click also opens the file dialog once more, hence the second queued
    // answer.
    ClickButton(hydrograph);
    QVERIFY(hydrograph->isChecked());
    TypeInto(Edit("Flow Angle"), "30");
    QVERIFY(Button("Delete Flow BC")->isEnabled());
    QTest::mouseClick(Button("Delete Flow BC"), Qt::LeftButton);
    QVERIFY(discharge->isChecked());
    QVERIFY(hydrograph->isChecked());
    QVERIFY(!Button("Delete Flow BC")->isEnabled());
    // The typed 30 is gone: deleting the flow condition resets the angle as well.
    QCOMPARE(Edit("Flow Angle")->text(), QString("0"));
    ClickOk();
    QVERIFY(Accepted());
    // Type 0 is stored although both radio buttons are checked, so after a delete the buttons do
    // not decide the stored type.
    QCOMPARE(m_segment->flowBCType, 0);
    QCOMPARE(m_segment->flowAngle, 0.0);
  }

  // A handler that shows a value again leaves what was typed into the other edits.
  void deletingTheSedimentKeepsTheTypedDischarge() {
    m_segment->flowBCType = 2;
    m_segment->sedimentBCType = 2;
    m_segment->SetSuspendedLoadFile("/from/file.sbc");
    Open(kInletMode);
    QCOMPARE(Edit("Suspended Load")->text(), QString("/from/file.sbc"));
    QVERIFY(Edit("Suspended Load")->isEnabled());
    TypeInto(Edit("Total Discharge (m^3/s)"), "12.5");
    QTest::mouseClick(Button("Delete Sediment BC"), Qt::LeftButton);
    QCOMPARE(Edit("Suspended Load")->text(), QString());
    // The typed 12.5 is not in the segment yet, so a handler that reloaded every edit from there
    // would wipe it out.
    QCOMPARE(Edit("Total Discharge (m^3/s)")->text(), QString("12.5"));
    QVERIFY(!Button("Delete Sediment BC")->isEnabled());
    ClickOk();
    QVERIFY(Accepted());
    QCOMPARE(m_segment->bcValue, 12.5);
    QCOMPARE(m_segment->sedimentBCType, 0);
    QCOMPARE(m_segment->GetSuspendedLoadFile(), std::string());
  }

  void aNewOutletOpensOnWaterSurfaceLevelWithItsBedloadHidden() {
    Open(kOutletMode);
    // Opening sets the kind, before any OK: the same fresh segment shows kind 1 when opened as an
    // inlet.
    QCOMPARE(m_segment->kind, 2);
    QVERIFY(Radio("Water Surface Level (m)")->isChecked());
    QVERIFY(Edit("Water Surface Level (m)")->isEnabled());
    QVERIFY(!Edit("Rating Curve")->isEnabled());
    QVERIFY(!Edit("Stage Hydrograph")->isEnabled());
    QVERIFY(!Button("Delete Flow BC")->isEnabled());
    auto* tidal = Control<QCheckBox>("Tidal Effects");
    QCOMPARE(tidal->objectName(), QString("1209"));
    QVERIFY(!tidal->isEnabled());
    QVERIFY(Edit("Suspended Load")->isVisible());
    // The bed-load controls exist on the outlet's page and can be looked up; they are only hidden.
    QVERIFY(!Button("Import BBC File")->isVisible());
    QVERIFY(!Edit("Bedload")->isVisible());
    QVERIFY(!FindGroup(m_sheet.get(), "Bedload")->isVisible());
    ClickOk();
    QVERIFY(Accepted());
    // OK on an untouched outlet still stores the choice it opened with, water surface level as
    // type 1, at level 0.
    QCOMPARE(m_segment->flowBCType, 1);
    QCOMPARE(m_segment->bcValue, 0.0);
    QCOMPARE(m_segment->GetOutletSeriesFile(), std::string());
  }

  // Each row starts from a type other than the one it picks, so the click is a real change. The
  // types do not follow the order of the ids: 1069 gives type 2 and 1070 gives type 1.
  void theOutletsFourRadioButtonsChooseTheFlowType_data() {
    QTest::addColumn<int>("startType");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("flowType");
    QTest::addColumn<QString>("dialog");  // the file dialog it opens, cancelled
    QTest::addColumn<QString>("enabledEdit");
    QTest::newRow("open boundary") << 1 << "Open Boundary Condition"
                                   << "1069" << 2 << ""
                                   << "";
    QTest::newRow("water level") << 2 << "Water Surface Level (m)"
                                 << "1070" << 1 << ""
                                 << "Water Surface Level (m)";
    QTest::newRow("rating curve") << 2 << "Rating Curve"
                                  << "1072" << 3 << "Open a Rating Curve File"
                                  << "Rating Curve";
    QTest::newRow("stage hydrograph") << 2 << "Stage Hydrograph"
                                      << "1074" << 4 << "Open a Stage Hydrograph File"
                                      << "Stage Hydrograph";
  }
  void theOutletsFourRadioButtonsChooseTheFlowType() {
    QFETCH(int, startType);
    QFETCH(QString, radio);
    QFETCH(QString, id);
    QFETCH(int, flowType);
    QFETCH(QString, dialog);
    QFETCH(QString, enabledEdit);
    m_segment->flowBCType = startType;
    Open(kOutletMode);
    QRadioButton* button = Radio(radio);
    QCOMPARE(button->objectName(), id);
    // An answer is queued only for the rows that open a file dialog; the count below then has to
    // be 0 or 1 to match.
    if (!dialog.isEmpty()) (*m_platform)->QueueFileName(std::nullopt);
    ClickButton(button);
    QCOMPARE((*m_platform)->FileDialogs().size(), std::size_t{dialog.isEmpty() ? 0u : 1u});
    if (!dialog.isEmpty())
      QCOMPARE(QString::fromStdString((*m_platform)->FileDialogs()[0].request.title), dialog);
    int checked = 0;
    for (const char* name :
         {"Open Boundary Condition", "Water Surface Level (m)", "Rating Curve", "Stage Hydrograph"})
      checked += Radio(name)->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(button->isChecked());
    // The comparison is between a QString and a C string, so it goes by text. For the open
    // boundary no name matches and all three edits must be disabled.
    for (const char* name : {"Water Surface Level (m)", "Rating Curve", "Stage Hydrograph"})
      QCOMPARE(Edit(name)->isEnabled(), enabledEdit == name);
    QVERIFY(Edit("Flow Angle")->isEnabled());
    // Choosing the stage hydrograph is not enough to enable this box; with the dialog cancelled
    // there is no file, and it stays disabled.
    QVERIFY(!Control<QCheckBox>("Tidal Effects")->isEnabled());
    ClickOk();
    QVERIFY(Accepted());
    // A cancelled file dialog does not undo the choice: type 3 or 4 is stored with an empty file
    // name.
    QCOMPARE(m_segment->flowBCType, flowType);
    QCOMPARE(m_segment->GetOutletSeriesFile(), std::string());
  }

  void anAcceptedStageHydrographLetsTidalEffectsBeToggled() {
    // Written outside river_Case-1 on purpose, so that accepting it has to copy the file into the
    // case folder.
    const std::string picked = m_case->folder.Write("tide.shg", "2\n0 3.5\n3600 3.75\n");
    Open(kOutletMode);
    (*m_platform)->QueueFileName(picked);
    ClickButton(Radio("Stage Hydrograph"));
    const std::string copy = m_case->folder.File("river_Case-1/tide.shg");
    QVERIFY(fs::exists(copy));
    // Compares the files and not the spelling of their paths, so a different separator or form of
    // the same path passes. The check that the copy exists comes first, because equivalent throws
    // when the files are missing.
    QVERIFY(fs::equivalent(Edit("Stage Hydrograph")->text().toStdString(), copy));
    auto* tidal = Control<QCheckBox>("Tidal Effects");
    QVERIFY(tidal->isEnabled());
    ClickButton(tidal);
    QVERIFY(tidal->isChecked());
    m_sheet->ApplyButton()->click();
    QCOMPARE(m_segment->tidalFlag, 1);
    QCOMPARE(m_segment->flowBCType, 4);
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());
    // Unchecking after an Apply must count as a new edit, so that OK writes the flag back from 1
    // to 0.
    ClickButton(tidal);
    QVERIFY(!tidal->isChecked());
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    ClickOk();
    QVERIFY(Accepted());
    QCOMPARE(m_segment->tidalFlag, 0);
    QVERIFY(fs::equivalent(m_segment->GetOutletSeriesFile(), copy));
  }

  void theRunnerReturnsWhetherTheSheetEndedWithOk_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
  }
  void theRunnerReturnsWhetherTheSheetEndedWithOk() {
    QFETCH(bool, ok);
    CBoundarySheetWindow runner;
    QString title;
    // RunBoundarySheet does not return until the sheet is closed, so the click is queued
    // beforehand and runs inside the sheet's own event loop. The captured locals outlive it
    // because the call returns within this function.
    QTimer::singleShot(0, [&] {
      auto* sheet = qobject_cast<CPSInletBC*>(QApplication::activeModalWidget());
      if (!sheet) {
        qWarning("no sheet is shown");
        return;
      }
      // Read now, while the sheet exists; it belongs to the runner and cannot be asked after the
      // call.
      title = sheet->windowTitle();
      (ok ? sheet->OkButton() : sheet->CancelButton())->click();
    });
    const bool result =
        runner.RunBoundarySheet("Outlet B.C.---Case-2", "river", *m_segment, nullptr, kOutletMode);
    QCOMPARE(result, ok);
    QCOMPARE(title, QString("Outlet B.C.---Case-2"));
    QCOMPARE(m_segment->kind, 2);
    // Cancel leaves the flow type at 0, while OK stores the default water surface level as type 1.
    // The kind is 2 either way, since opening already sets it.
    QCOMPARE(m_segment->flowBCType, ok ? 1 : 0);
  }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here; without it the meta-object would be undefined at link time.
QOVA_QTEST_MAIN(PSInletBCTest)
#include "PSInletBCTest.moc"
