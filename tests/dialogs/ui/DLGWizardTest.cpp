// The simulation wizard driven as a user does, over a case folder on disk: the steps listed with
// their statuses and pictures, steps chosen with the mouse, "Execute", a double click, Enter,
// Escape, Cancel and the close box, and a refresh after a step wrote its file.

#include "dialogs/ui/DLGWizard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "PageControls.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "dialogs/WizardSteps.h"
#include "dialogs/ui/WizardStepIcons.h"
#include "model/CaseData.h"
#include "project/ProjectList.h"

namespace {

// Whether any pixel of the picture is drawn.
bool HasInk(const QImage& image) {
  // Stops at the first pixel that is not fully transparent; an image of no size gives false. A
  // picture without an alpha channel reads as opaque everywhere, so the answer means something
  // only for pictures with transparency.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

}  // namespace

// Each test gets its own case folder, settings and project list from init() and opens the wizard
// itself, so files can be placed before or after it reads the folder. Rows in the helpers count
// from 0, while the wizard's steps count from 1.
class DLGWizardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CTempFolder> m_folder;
  std::unique_ptr<CSettingsScope> m_settings;
  std::unique_ptr<CCaseDataList> m_store;
  std::unique_ptr<CProjectList> m_projects;
  // The wizard is given a plain pointer to the project list, which in turn was given the store.
  // Both must outlive it.
  std::unique_ptr<CDLGWizard> m_wizard;
  // Where the wizard looks for the files of the steps. Set by init() to the base path plus
  // "_Case-1".
  std::string m_caseFolder;

  void Open() {
    // Can be called again within a test: the new wizard is built first and the assignment then
    // deletes the one before it.
    m_wizard = std::make_unique<CDLGWizard>(m_projects.get());
    QVERIFY(ShowAndActivate(*m_wizard));
  }
  // The stream is a temporary, so the file is written and closed by the end of the statement and
  // is complete on disk when the wizard looks for it.
  void Touch(const std::string& name) { std::ofstream(m_caseFolder + "/" + name) << "1\n"; }

  template <typename T>
  T* Control(const char* name) {
    T* control = m_wizard->findChild<T*>(name);
    // Callers use the result without checking it, so the name is printed first; a crash that
    // follows can then be traced to the missing control.
    if (!control) qWarning("no control %s", name);
    return control;
  }
  QTableWidget* Steps() { return Control<QTableWidget>("stepList"); }
  QPushButton* Button(const char* name) { return Control<QPushButton>(name); }
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = Steps()->item(row, column);
    // The marker text keeps a missing cell apart from one that is there but empty, as the status
    // of the last flow step is.
    return item ? item->text() : QString("(no cell)");
  }
  QPoint RowCentre(int row) {
    // visualRect() answers in viewport coordinates, which is why the mouse helpers send their
    // events to the viewport and not to the table.
    return Steps()->visualRect(Steps()->model()->index(row, 1)).center();
  }
  void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(Steps()->viewport(), Qt::LeftButton, modifiers, RowCentre(row));
  }
  // A user's double click: a click, then the second press and its release.
  void DoubleClickRow(int row) {
    ClickRow(row);
    QTest::mouseDClick(Steps()->viewport(), Qt::LeftButton, {}, RowCentre(row));
    QTest::mouseRelease(Steps()->viewport(), Qt::LeftButton, {}, RowCentre(row));
  }
  // Back, Next and Execute, enabled or not.
  QList<bool> ThreeButtons() {
    return {Button("backButton")->isEnabled(), Button("nextButton")->isEnabled(),
            Button("executeButton")->isEnabled()};
  }
  QString GroupTitle() { return Control<QGroupBox>("instructionGroup")->title(); }
  QString Instruction() { return Control<QTextEdit>("instruction")->toPlainText(); }

 private slots:
  void init() {
    m_folder = std::make_unique<CTempFolder>();
    m_settings = std::make_unique<CSettingsScope>();
    // The case folder's name is built from the two settings: base path "river" and run "Case-1"
    // give "river_Case-1". Change them together, or the wizard looks in one folder while Touch()
    // writes to another.
    const std::string basePath = m_folder->File("river");
    (*m_settings)->projectBasePath = basePath;
    (*m_settings)->meshRunName = "Case-1";
    m_caseFolder = basePath + "_Case-1";
    std::filesystem::create_directories(m_caseFolder);
    m_store = std::make_unique<CCaseDataList>();
    m_projects = std::make_unique<CProjectList>(m_store.get());
    m_projects->AddProject(basePath, basePath + ".qova");
  }
  void cleanup() {
    // Taken down from the user to the used: the wizard first, then the project list, then its
    // store. The folder goes last, so its files are there as long as something might read them.
    m_wizard.reset();
    m_projects.reset();
    m_store.reset();
    m_settings.reset();
    m_folder.reset();
  }

  // The case folder is still empty here. The first step reads Available all the same, the next two
  // are Missing, and the last has no status at all.
  void opensOnTheFlowStepsWithNoStepChosen() {
    Open();
    QCOMPARE(m_wizard->windowTitle(), QString("Wizard"));
    QVERIFY(!m_wizard->isModal());
    auto* simulations = Control<QComboBox>("simulationList");
    QCOMPARE(simulations->count(), 2);
    QCOMPARE(simulations->itemText(0), QString("Flow Simultation"));
    QCOMPARE(simulations->itemText(1), QString("Sediment Simultation"));
    QCOMPARE(simulations->currentIndex(), 0);
    QCOMPARE(LabelTextOf(m_wizard.get(), simulations), QString("Select a Simulation"));

    QTableWidget* steps = Steps();
    const QStringList titles = {"No.", "Steps", "File Status"};
    const int widths[] = {40, 200, 150};
    QCOMPARE(steps->columnCount(), 3);
    for (int column = 0; column < 3; ++column) {
      QCOMPARE(steps->horizontalHeaderItem(column)->text(), titles[column]);
      QCOMPARE(steps->columnWidth(column), widths[column]);
    }
    QVERIFY(steps->showGrid());
    QCOMPARE(steps->selectionBehavior(), QAbstractItemView::SelectRows);
    // The three columns take 40 + 200 + 150 = 390 pixels, so a viewport at least this wide shows
    // them without scrolling sideways.
    QVERIFY(steps->viewport()->width() >= 390);
    // The chosen row stays marked while the focus is elsewhere.
    QCOMPARE(steps->palette().color(QPalette::Inactive, QPalette::Highlight),
             steps->palette().color(QPalette::Active, QPalette::Highlight));

    QCOMPARE(steps->rowCount(), 4);
    const QStringList texts = {"Set Flow Initial Conditions.", "Set Flow Parameters.",
                               "Set Inlet/Outlet Boundary Conditions.", "Run Flow Simulations."};
    const QStringList statuses = {"Available", "Missing", "Missing", ""};
    for (int row = 0; row < 4; ++row) {
      QCOMPARE(Cell(row, 0), QString::number(row + 1));
      QCOMPARE(Cell(row, 1), texts[row]);
      QCOMPARE(Cell(row, 2), statuses[row]);
    }
    // The item gives its alignment as a plain number in some Qt versions, so it is converted to
    // flags before single bits are tested.
    QVERIFY(Qt::Alignment(steps->item(0, 0)->textAlignment()) & Qt::AlignHCenter);
    QVERIFY(Qt::Alignment(steps->item(0, 1)->textAlignment()) & Qt::AlignLeft);
    QVERIFY(Qt::Alignment(steps->item(0, 2)->textAlignment()) & Qt::AlignHCenter);

    QCOMPARE(ThreeButtons(), (QList<bool>{false, false, false}));
    QVERIFY(Button("cancelButton")->isEnabled());
    QVERIFY(Button("executeButton")->isDefault());
    QCOMPARE(Button("backButton")->text(), QString("<< Back"));
    QCOMPARE(Button("nextButton")->text(), QString("Next >>"));
    QCOMPARE(Button("executeButton")->text(), QString("Execute"));
    QCOMPARE(Button("cancelButton")->text(), QString("Cancel"));
    QVERIFY(Control<QTextEdit>("instruction")->isReadOnly());
    QCOMPARE(Instruction(), QString());
    // Steps are numbered from 1, which leaves 0 to mean that none is chosen.
    QCOMPARE(m_wizard->CurrentStep(), 0);
    QCOMPARE(m_wizard->SimulationKind(), 0);
  }

  void clickingFlowStepThreeEnablesExecuteBackAndNext() {
    Open();
    // Row 2 is step 3. It has a neighbour on both sides, so Back and Next are enabled along with
    // Execute.
    ClickRow(2);
    QCOMPARE(m_wizard->CurrentStep(), 3);
    QCOMPARE(ThreeButtons(), (QList<bool>{true, true, true}));
    QCOMPARE(GroupTitle(), QString("Instruction for Step-3"));
    QCOMPARE(Instruction(), QString(WizardInstruction(0, 3)));

    // Of several selected rows the last one is the step.
    ClickRow(0);
    // Control adds the second row to the first instead of replacing it, so two rows are selected
    // when the step is read.
    ClickRow(1, Qt::ControlModifier);
    QCOMPARE(m_wizard->CurrentStep(), 2);
    // A click beside the rows chooses none.
    QTest::mouseClick(Steps()->viewport(), Qt::LeftButton, {},
                      QPoint(20, Steps()->viewport()->height() - 3));
    // The click fell just above the lower edge of the viewport, below the four rows. Losing the
    // selection has to switch off all three buttons, or Execute could run a step that is no longer
    // marked.
    QCOMPARE(ThreeButtons(), (QList<bool>{false, false, false}));
  }

  void executeAsksForTheStepAndTheWizardStaysOpen() {
    Open();
    // Both spies are connected before the click, since signals sent earlier would not be counted.
    QSignalSpy steps(m_wizard.get(), &CDLGWizard::stepRequested);
    QSignalSpy closes(m_wizard.get(), &CDLGWizard::closeRequested);
    ClickRow(2);
    QTest::mouseClick(Button("executeButton"), Qt::LeftButton);
    QCOMPARE(steps.count(), 1);
    // The signal's argument is not the step's own number: flow step 3 sends 1, and sediment step 2
    // sends 1202 in the test below.
    QCOMPARE(steps.at(0).at(0).toInt(), 1);
    QVERIFY(m_wizard->isVisible());
    QCOMPARE(closes.count(), 0);
    QCOMPARE(m_wizard->CurrentStep(), 3);
  }

  void aDoubleClickAsksForTheStepAtOnceAndLeavesExecuteDisabled() {
    Open();
    QVERIFY(PickEntry(Control<QComboBox>("simulationList"), "Sediment Simultation"));
    QCOMPARE(m_wizard->SimulationKind(), 1);
    QCOMPARE(Steps()->rowCount(), 7);
    QSignalSpy steps(m_wizard.get(), &CDLGWizard::stepRequested);
    DoubleClickRow(1);
    // The gesture contains a single click as well as the double click, and together they must ask
    // for the step just once.
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.at(0).at(0).toInt(), 1202);
    QCOMPARE(m_wizard->CurrentStep(), 2);
    // A single click on this row would leave Execute enabled. After a double click it stays off,
    // while Back and Next follow the chosen step as usual.
    QCOMPARE(ThreeButtons(), (QList<bool>{true, true, false}));
    QCOMPARE(Instruction(), QString(WizardInstruction(1, 2)));
  }

  void nextAndBackWalkTheStepsToTheirEnds() {
    Open();
    QVERIFY(PickEntry(Control<QComboBox>("simulationList"), 1));
    // Row 5 is step 6, one before the last of the seven sediment steps. Next reaches step 7 and
    // must then switch itself off.
    ClickRow(5);
    QTest::mouseClick(Button("nextButton"), Qt::LeftButton);
    QCOMPARE(m_wizard->CurrentStep(), 7);
    QCOMPARE(ThreeButtons(), (QList<bool>{true, false, true}));
    QCOMPARE(GroupTitle(), QString("Instruction for Step-7"));
    // The same at the other end: row 1 is step 2, and Back leads to step 1, where Back itself goes
    // off.
    ClickRow(1);
    QTest::mouseClick(Button("backButton"), Qt::LeftButton);
    QCOMPARE(m_wizard->CurrentStep(), 1);
    QCOMPARE(ThreeButtons(), (QList<bool>{false, true, true}));
    QCOMPARE(Instruction(), QString(WizardInstruction(1, 1)));
  }

  void changingToFlowKeepsStepSixAndItsText() {
    Open();
    auto* simulations = Control<QComboBox>("simulationList");
    QVERIFY(PickEntry(simulations, 1));
    ClickRow(5);
    // Read before the simulation changes, since the flow steps have no sixth text to compare with.
    const QString sixth = Instruction();
    QVERIFY(PickEntry(simulations, 0));
    QCOMPARE(Steps()->rowCount(), 4);
    // The step number can be larger than the number of rows: 6 with only 4 flow rows listed. Code
    // that uses it to find a row has to check the range first.
    QCOMPARE(m_wizard->CurrentStep(), 6);
    QCOMPARE(GroupTitle(), QString("Instruction for Step-6"));
    QCOMPARE(Instruction(), sixth);
  }

  void enterDoesNothingWhereverTheFocusIs() {
    Open();
    QSignalSpy steps(m_wizard.get(), &CDLGWizard::stepRequested);
    QSignalSpy closes(m_wizard.get(), &CDLGWizard::closeRequested);
    // A step in the middle enables Back, Next and Execute. Disabled buttons could not take the
    // focus in the loop below.
    ClickRow(2);
    for (const char* name : {"stepList", "simulationList", "executeButton", "nextButton",
                             "cancelButton", "instruction"}) {
      auto* control = Control<QWidget>(name);
      control->setFocus(Qt::TabFocusReason);
      // Makes sure the key press really starts at this control; otherwise the silence checked
      // afterwards would prove nothing.
      QCOMPARE(QApplication::focusWidget(), control);
      QTest::keyClick(control, Qt::Key_Return);
      // The Enter key of the number pad is a key of its own in Qt and needs a separate press.
      // Neither key may trigger Execute, although it is the default button.
      QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
      QCOMPARE(steps.count(), 0);
      QCOMPARE(closes.count(), 0);
      QVERIFY(m_wizard->isVisible());
    }
    // Next had the focus in one round, so an unchanged step shows that Enter did not press it
    // either.
    QCOMPARE(m_wizard->CurrentStep(), 3);
    QCOMPARE(Instruction(), QString(WizardInstruction(0, 3)));
  }

  void escapeCancelAndTheCloseBoxAskTheViewToCloseIt() {
    // The three ways must lead to the same single request with the same argument, and none of them
    // may ask for a step.
    const std::function<void()> ways[] = {
        [this] {
          Steps()->setFocus(Qt::TabFocusReason);
          QTest::keyClick(Steps(), Qt::Key_Escape);
        },
        [this] { QTest::mouseClick(Button("cancelButton"), Qt::LeftButton); },
        [this] { m_wizard->close(); },
    };
    for (const auto& closeIt : ways) {
      Open();
      QSignalSpy closes(m_wizard.get(), &CDLGWizard::closeRequested);
      QSignalSpy steps(m_wizard.get(), &CDLGWizard::stepRequested);
      closeIt();
      QCOMPARE(closes.count(), 1);
      QCOMPARE(closes.at(0).at(0).toInt(), 2);
      QCOMPARE(steps.count(), 0);
      // The view deletes it; the wizard itself never does.
      QPointer<CDLGWizard> alive(m_wizard.get());
      // Deletion asked for with deleteLater() waits for the event loop, so it is forced here.
      // Without this line a wizard that had scheduled its own end would still look alive, and
      // m_wizard would later delete it a second time.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(alive);
    }
  }

  void aRefreshShowsAFileThatAStepWrote() {
    Open();
    ClickRow(1);
    QCOMPARE(Cell(1, 2), QString("Missing"));
    Touch("river.flw_pmt");
    // The file exists by now, but the list does not watch the folder: the status stays as it was
    // until UpdateStepStatus() is called.
    QCOMPARE(Cell(1, 2), QString("Missing"));
    m_wizard->UpdateStepStatus();
    QCOMPARE(Cell(1, 2), QString("Available"));
    // The refresh updates the list without losing the user's place.
    QCOMPARE(m_wizard->CurrentStep(), 2);
    QCOMPARE(GroupTitle(), QString("Instruction for Step-2"));
  }

  void theStepPicturesAreSixteenPixelsAndEachIsDrawn() {
    // Holds the pixel bytes of each picture. Equal pictures fall together in a set, so the size
    // matches the count only if all of them differ.
    std::set<QByteArray> seen;
    for (int index = 0; index < kWizardIconCount; ++index) {
      const QImage image = WizardStepIcon(index).toImage();
      QCOMPARE(image.size(), QSize(16, 16));
      QVERIFY2(HasInk(image), qPrintable(QString("picture %1 is blank").arg(index)));
      // One common format makes the bytes comparable. At 16 pixels of 4 bytes a line has no
      // padding, whose contents could otherwise make equal pictures look different.
      const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
      // QByteArray copies the bytes, so the entry stays valid after the image is gone at the end
      // of the round.
      seen.insert(QByteArray(reinterpret_cast<const char*>(argb.constBits()), argb.sizeInBytes()));
    }
    QCOMPARE(seen.size(), std::size_t(kWizardIconCount));

    Open();
    QCOMPARE(Steps()->iconSize(), QSize(16, 16));
    for (int row = 0; row < Steps()->rowCount(); ++row) {
      const QIcon icon = Steps()->item(row, 0)->icon();
      QVERIFY(!icon.isNull());
      // The icon is drawn at the size the list uses, which also catches an icon that is set but
      // renders blank.
      QVERIFY(HasInk(icon.pixmap(16, 16).toImage()));
    }
    // Flow step 1 shows picture 0, step 4 picture 7.
    QCOMPARE(
        Steps()->item(0, 0)->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
        WizardStepIcon(0).toImage().convertToFormat(QImage::Format_ARGB32));
    // Row 3 shows picture 7, so the picture cannot be taken from the row number; it belongs to the
    // step.
    QCOMPARE(
        Steps()->item(3, 0)->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
        WizardStepIcon(7).toImage().convertToFormat(QImage::Format_ARGB32));
  }
};

// QtTest finds the tests through the private slots of the class, with init() and cleanup() run
// around each of them. A helper moved into that section would be run as a test.
QOVA_QTEST_MAIN(DLGWizardTest)
#include "DLGWizardTest.moc"
