// The two final-results choosers over a case folder the test writes: their captions and
// labels, the entries by time and run number in name order with the first selected, the list
// disabled only when no file has the family's name form, and the choice the caller reads after
// OK or Cancel.

#include "dialogs/ui/DLGSelectResults.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PageControls.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "dialogs/ui/DLGSelectFlowResults.h"
#include "dialogs/ui/DLGSelectSedimentResults.h"
#include "model/ModelMode.h"

namespace {

// Checks the flow and the sediment result choosers against small files written into a temporary
// case folder. CaseFolder points the settings at project "river", case 2, and must exist before
// the dialog is shown, because showing is what scans the folder. An entry joins the time from a
// file's first line with the run number from its name. Tests then compare the entries, the label
// and the chosen file, either on a dialog merely shown or on one run through RunModally. Tests
// that apply to both families take the family as a data column.
constexpr int kFlow = 0;
constexpr int kSediment = 1;

// Returns the base type so that one test body serves both families. Any value other than kFlow
// gives the sediment chooser.
std::unique_ptr<CDLGSelectResults> MakeDialog(int family) {
  if (family == kFlow) return std::make_unique<CDLGSelectFlowResults>(nullptr);
  return std::make_unique<CDLGSelectSedimentResults>(nullptr);
}

// Project "river" of the temporary folder, its case 2 current in the settings.
struct CaseFolder {
  // The folder member is constructed before this body runs, although it is declared last, so it
  // can be used here at once. The directory name joins the project name and the case number,
  // "river" and 2 giving "river_Case-2", and has to agree with the settings written below.
  CaseFolder(CSettingsScope& settings, int modelMode = NumberOf(ModelMode::TwoD)) {
    std::filesystem::create_directories(folder.File("river_Case-2"));
    settings->projectBasePath = folder.File("river");
    settings->caseNumber = 2;
    settings->modelMode = modelMode;
  }
  // Gives back the path of the written file, which tests compare directly with SelectedFile.
  std::string Write(const std::string& name, const std::string& bytes) const {
    return folder.Write("river_Case-2/" + name, bytes);
  }
  CTempFolder folder;
};

QComboBox* List(const QDialog& dialog) { return dialog.findChild<QComboBox*>(); }
QString Label(const QDialog& dialog) { return dialog.findChild<QLabel*>()->text(); }
// Reads the entries in list order, so comparing the result also checks the sorting.
QStringList Entries(const QDialog& dialog) {
  QStringList entries;
  for (int i = 0; i < List(dialog)->count(); ++i) entries << List(dialog)->itemText(i);
  return entries;
}

// Runs the dialog modally; `whileShown` acts on it once it is up and closes it.
int RunModally(QDialog& dialog, const std::function<void()>& whileShown) {
  // The timer fires only once exec has started its event loop, so it can be queued before the
  // blocking call. With the dialog as its context, the callback is dropped if the dialog is
  // destroyed first.
  QTimer::singleShot(0, &dialog, [&dialog, whileShown] {
    if (!ShowAndActivate(dialog)) qWarning("the dialog did not become active");
    whileShown();
    // A failed check inside whileShown returns from that function only and may leave the dialog
    // open. Closing it here lets exec return, and -1 differs from both Accepted and Rejected.
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

QPushButton* Button(const QDialog& dialog, QDialogButtonBox::StandardButton which) {
  return dialog.findChild<QDialogButtonBox*>()->button(which);
}

}  // namespace

class DLGSelectResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void listsTheRunsByTimeAndSelectsTheFirst_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::newRow("flow") << kFlow << ".flw"
                          << "Select Flow Final Results"
                          << "Display Flow Filed at Time";
    QTest::newRow("sediment") << kSediment << ".sdm"
                              << "Select Sediment Results File"
                              << "Display Sediment Results at Time";
  }
  void listsTheRunsByTimeAndSelectsTheFirst() {
    QFETCH(int, family);
    QFETCH(QString, extension);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    CSettingsScope settings;
    CaseFolder folder(settings);
    // The families differ here only in the extension, so both rows use the same names and headers.
    const std::string ext = extension.toStdString();
    // The first number of the line is the time that the entry shows.
    folder.Write("river_Run-2(1)" + ext, "86400.5 0 4\n");
    const std::string run10 = folder.Write("river_Run-10(1)" + ext, "1500000 0.5 4\n");
    auto dialog = MakeDialog(family);
    QCOMPARE(dialog->windowTitle(), caption);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Names are compared as text, so Run-10 comes before Run-2 because "1" sorts before "2",
    // whatever the times are. Times show six significant digits: 1500000 becomes 1.5e+06, while
    // 86400.5 just fits.
    QCOMPARE(Entries(*dialog), QStringList({"1.5e+06s (Run-10)", "86400.5s (Run-2)"}));
    QVERIFY(List(*dialog)->isEnabled());
    QCOMPARE(List(*dialog)->currentIndex(), 0);
    QCOMPARE(Label(*dialog), label);
    QCOMPARE(dialog->ResultCount(), 2);
    // Nothing has been picked yet. The first entry counts as the choice as soon as the dialog is
    // shown.
    QCOMPARE(dialog->SelectedFile(), run10);
    QCOMPARE(dialog->SelectedRunNumber(), 10);
  }

  // A file of the name form without a run number keeps the list enabled but gives no entry;
  // without any such file the list is disabled.
  void labelsAnEmptyListByWhetherAnyFileMatched_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("label");
    // This name lacks the bracketed number that listed files carry, as in "river_Run-3(0).flw". It
    // still counts as a match, so the list is enabled but empty.
    QTest::newRow("flow, lone file without run number")
        << kFlow << "river_Run-3.flw" << true << "No Flow Results are Available";
    QTest::newRow("flow, empty folder") << kFlow << "" << false << "No Flow Results are Available";
    QTest::newRow("sediment, lone file without run number")
        << kSediment << "river_Run-3.sdm" << true << "No Sediment Results are Available";
    // A complete result of the other family does not count as a match, so the sediment list is
    // disabled.
    QTest::newRow("sediment, only flow results")
        << kSediment << "river_Run-3(0).flw" << false << "No Sediment Results are Available";
  }
  void labelsAnEmptyListByWhetherAnyFileMatched() {
    QFETCH(int, family);
    QFETCH(QString, file);
    QFETCH(bool, enabled);
    QFETCH(QString, label);
    CSettingsScope settings;
    CaseFolder folder(settings);
    // An empty name in the data stands for a folder with no file at all.
    if (!file.isEmpty()) folder.Write(file.toStdString(), "3600 0 1\n");
    auto dialog = MakeDialog(family);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(List(*dialog)->count(), 0);
    QCOMPARE(List(*dialog)->isEnabled(), enabled);
    QCOMPARE(Label(*dialog), label);
    QCOMPARE(dialog->ResultCount(), 0);
    // With no entry there is no choice, and the caller reads an empty path.
    QCOMPARE(dialog->SelectedFile(), std::string());
  }

  void listsOnlyTheThreeDimensionalResultsInModelModeSix_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("modelMode");
    QTest::addColumn<QString>("entry");
    QTest::newRow("flow 3D") << kFlow << NumberOf(ModelMode::ThreeD) << "30s (Run-2)";
    QTest::newRow("sediment 3D") << kSediment << NumberOf(ModelMode::ThreeD) << "40s (Run-4)";
    QTest::newRow("flow 2D") << kFlow << 1 << "10s (Run-1)";
    QTest::newRow("sediment 2D") << kSediment << 1 << "20s (Run-3)";
  }
  void listsOnlyTheThreeDimensionalResultsInModelModeSix() {
    QFETCH(int, family);
    QFETCH(int, modelMode);
    QFETCH(QString, entry);
    CSettingsScope settings;
    CaseFolder folder(settings, modelMode);
    // All four kinds lie in the folder in each row, each with its own run number and time. The
    // single entry therefore tells which extension was taken: "30s (Run-2)" can only come from the
    // .flw3d file.
    folder.Write("river_Run-1(0).flw", "10 0 1\n");
    folder.Write("river_Run-2(0).flw3d", "30 0 1\n");
    folder.Write("river_Run-3(0).sdm", "20\n");
    folder.Write("river_Run-4(0).sdm3d", "40\n");
    auto dialog = MakeDialog(family);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(Entries(*dialog), QStringList{entry});
  }

  // A file whose header does not read is not listed, so the second entry still loads the
  // second listed file; picking it changes the file and run number the caller reads.
  void pickedEntryGivesItsOwnFileAfterAnUnreadableOne() {
    CSettingsScope settings;
    CaseFolder folder(settings);
    const std::string first = folder.Write("river_Run-1(0).flw", "100 0 1\n");
    // Matches the name form, but its first line holds no time.
    folder.Write("river_Run-2(0).flw", "not a header\n");
    const std::string third = folder.Write("river_Run-3(0).flw", "300 0 1\n");
    CDLGSelectFlowResults dialog(nullptr);
    int result = 0;
    result = RunModally(dialog, [&] {
      QCOMPARE(Entries(dialog), QStringList({"100s (Run-1)", "300s (Run-3)"}));
      QCOMPARE(dialog.SelectedFile(), first);
      // Entry 1 is the third file on disk. Counting files instead of listed entries would give
      // Run-2 here.
      QVERIFY(PickEntry(List(dialog), 1));
      QCOMPARE(dialog.SelectedFile(), third);
      QCOMPARE(dialog.SelectedRunNumber(), 3);
      // Going back to the first entry shows that the file and run number follow each pick and not
      // just the first one.
      QVERIFY(PickEntry(List(dialog), 0));
      QCOMPARE(dialog.SelectedFile(), first);
      QCOMPARE(dialog.SelectedRunNumber(), 1);
      QVERIFY(PickEntry(List(dialog), 1));
      QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // From here on the dialog is closed, and the choice must still be readable, since callers ask
    // for it after exec.
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.ResultCount(), 2);
    QCOMPARE(dialog.SelectedFile(), third);
    QCOMPARE(dialog.SelectedRunNumber(), 3);
  }

  // Cancel is a choice of nothing: the dialog says so and leaves the settings and the files
  // as they were.
  void cancelChangesNothing() {
    CSettingsScope settings;
    CaseFolder folder(settings);
    const std::string file = folder.Write("river_Run-1(0).flw", "100 0 1\n");
    folder.Write("river_Run-2(0).flw", "200 0 1\n");
    // Names a run that neither file has, so a write by the dialog would show.
    settings->flowRunName = "Run-7";
    CDLGSelectFlowResults dialog(nullptr);
    const int result = RunModally(dialog, [&] {
      // Picks another entry before cancelling, so that there is a changed choice that could have
      // leaked into the settings.
      QVERIFY(PickEntry(List(dialog), 1));
      QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(settings->flowRunName, std::string("Run-7"));
    QCOMPARE(settings->projectBasePath, folder.folder.File("river"));
    QCOMPARE(settings->caseNumber, 2);
    QCOMPARE(CTempFolder::Read(file), std::string("100 0 1\n"));
  }

  // Each showing lists what is on disk then, and selects its first entry again.
  void showingAgainListsTheFolderAnew() {
    CSettingsScope settings;
    CaseFolder folder(settings);
    folder.Write("river_Run-5(0).sdm", "50\n");
    CDLGSelectSedimentResults dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Entries(dialog), QStringList{"50s (Run-5)"});
    dialog.hide();
    // Run-12 sorts before Run-5, so the new file becomes the first entry and a selection kept from
    // the earlier showing would be noticed.
    const std::string newer = folder.Write("river_Run-12(0).sdm", "1.25\n");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Entries(dialog), QStringList({"1.25s (Run-12)", "50s (Run-5)"}));
    QCOMPARE(dialog.SelectedFile(), newer);
    QCOMPARE(dialog.SelectedRunNumber(), 12);
  }
};

QOVA_QTEST_MAIN(DLGSelectResultsTest)
#include "DLGSelectResultsTest.moc"
