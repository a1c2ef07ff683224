// The Data Probe window driven as a user does, over a small turned case of 4 x 3 nodes: the
// lists and fields it opens with, the step buttons at the edges, Enter wherever the focus is,
// "Probe", the source combo with its refusals and second list, a refused edit, the polyline
// buttons, and the three ways to close it.

#include "dialogs/ui/DLGDataProbe.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "PageControls.h"
#include "ProbeCase.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "model/NodeList.h"

// Each test works on a fresh case, settings scope and scripted platform. Answers to message boxes
// and file dialogs are queued before the click that needs them, since the click does not return
// until they have been given.
class DLGDataProbeTest : public QObject {
  Q_OBJECT

 private:
  // Declared in the order they are built. The probe holds pointers to the case data and to the
  // polyline, so cleanup destroys it before either of them.
  std::unique_ptr<CTempFolder> m_folder;
  std::unique_ptr<CSettingsScope> m_settings;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  std::unique_ptr<CProbeCase> m_case;
  std::unique_ptr<CNodeList> m_polyline;
  std::unique_ptr<CDLGDataProbe> m_probe;

  CGlobalSettings& Settings() { return **m_settings; }
  // A second call replaces the probe of the first, which the test of the three ways to close it
  // relies on.
  void Open() {
    m_probe = std::make_unique<CDLGDataProbe>(&m_case->caseData, m_polyline.get(), 1, 1, 1);
    QVERIFY(ShowAndActivate(*m_probe));
  }
  // Controls are looked up by object name, the decimal text of their id. If the id or the widget
  // type does not fit, the result is null and the warning leaves the id in the log.
  template <typename T>
  T* Control(ProbeControl id) {
    T* control = m_probe->findChild<T*>(QString::number(id));
    if (!control) qWarning("no control %d", id);
    return control;
  }
  QPushButton* Button(ProbeControl id) { return Control<QPushButton>(id); }
  QLineEdit* Field(ProbeControl id) { return Control<QLineEdit>(id); }
  QTableWidget* ValueList() { return Control<QTableWidget>(kProbeValueList); }
  QTableWidget* SecondList() { return Control<QTableWidget>(kProbeSecondList); }
  QComboBox* Sources() { return Control<QComboBox>(kProbeSourceCombo); }
  void Click(ProbeControl id) { QTest::mouseClick(Button(id), Qt::LeftButton); }
  // I, J and G as the fields show them.
  QStringList Node() {
    return {Field(kProbeIField)->text(), Field(kProbeJField)->text(), Field(kProbeGField)->text()};
  }
  void TypeNode(int i, int j, int g) {
    TypeInto(Field(kProbeIField), QString::number(i));
    TypeInto(Field(kProbeJField), QString::number(j));
    TypeInto(Field(kProbeGField), QString::number(g));
  }
  // A cell without an item gives a text of its own, so a failed comparison tells it apart from an
  // empty one.
  QString Cell(QTableWidget* list, int row, int column) {
    const QTableWidgetItem* item = list->item(row, column);
    return item ? item->text() : QString("(no cell)");
  }
  // Joins each title with its column width, as in "Variable/150", so that one comparison covers
  // titles, widths and the number of columns.
  QStringList Headers(QTableWidget* list) {
    QStringList headers;
    for (int column = 0; column < list->columnCount(); ++column)
      headers << list->horizontalHeaderItem(column)->text() + "/" +
                     QString::number(list->columnWidth(column));
    return headers;
  }
  QStringList Messages() {
    QStringList texts;
    for (const MessageRecord& message : m_platform->Messages())
      texts << QString::fromStdString(message.caption + ": " + message.text);
    return texts;
  }

 private slots:
  void init() {
    m_folder = std::make_unique<CTempFolder>();
    m_settings = std::make_unique<CSettingsScope>();
    m_platform = std::make_unique<CQtScriptedPlatform>();
    // The path has to be set before the case is built from it, and the settings scope has to exist
    // before Settings() reaches into it.
    Settings().projectBasePath = m_folder->File("river");
    m_case = std::make_unique<CProbeCase>(Settings().projectBasePath);
    // The number is the value at node 1. The bed elevations read in these tests grow by 0.01 per
    // node: 7.5 at node 1, 7.53 at node 4, 7.55 at node 6.
    m_case->AddVariable("Initial Bed Elevation", 7.5);
    m_case->AddVariable("Initial Water Surface", 9.25);
    m_case->AddVariable("Bed Roughness", 0.03);
    m_polyline = std::make_unique<CNodeList>();
  }
  void cleanup() {
    // The window goes first, while the data it points to and the platform it may call still exist.
    m_probe.reset();
    QVERIFY2(m_platform->failures.isEmpty(), qPrintable(m_platform->failures.join('\n')));
    // An answer left in the queue means that an expected message or file dialog never came, which
    // fails the test as well.
    QCOMPARE(m_platform->UnusedAnswers(), std::size_t{0});
    m_polyline.reset();
    m_case.reset();
    m_platform.reset();
    m_settings.reset();
    m_folder.reset();
  }

  void opensOnNodeOneWithItsFiveRowsAndTheTemplatesControls() {
    Open();
    QCOMPARE(m_probe->windowTitle(), QString("Data Probe"));
    QVERIFY(!m_probe->isModal());
    QCOMPARE(Sources()->count(), 5);
    const QStringList sources = {"Initial Conditions", "Flow Results", "Sediment Results",
                                 "Water Quality Results", "Chemical Results"};
    for (int k = 0; k < 5; ++k) QCOMPARE(Sources()->itemText(k), sources[k]);
    QCOMPARE(Sources()->currentIndex(), 0);
    QVERIFY(!Sources()->isEditable());
    QCOMPARE(LabelTextOf(m_probe.get(), Sources()), QString("Select Data Source"));

    QCOMPARE(Headers(ValueList()),
             QStringList({"Variable/150", "Value/90", "Variable/150", "Value/90"}));
    // Until a source needs the second list it has four columns with blank titles, each 80 wide,
    // and no rows.
    QCOMPARE(Headers(SecondList()), QStringList(4, "    /80"));
    for (QTableWidget* list : {ValueList(), SecondList()}) {
      QVERIFY(list->showGrid());
      QVERIFY(!list->verticalHeader()->isVisible());
      QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
      QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    QCOMPARE(ValueList()->rowCount(), 5);
    const QStringList labels = {"X Coord (m)", "Y Coord (m)", "Z Coord (m)", "Int. Water Level (m)",
                                "Roughness"};
    const QStringList shown = {"100", "200", "7.5", "9.25", "0.03"};
    for (int row = 0; row < 5; ++row) {
      QCOMPARE(Cell(ValueList(), row, 0), labels[row]);
      QCOMPARE(Cell(ValueList(), row, 1), shown[row]);
    }
    QCOMPARE(SecondList()->rowCount(), 0);

    QCOMPARE(Node(), QStringList({"1", "1", "1"}));
    // The X and Y fields are input for Probe and start at 0; the coordinates of the node shown,
    // 100 and 200, stand in the list.
    QCOMPARE(Field(kProbeXField)->text(), QString("0"));
    QCOMPARE(Field(kProbeYField)->text(), QString("0"));
    for (const auto& [id, label] :
         std::vector<std::pair<ProbeControl, QString>>{{kProbeIField, "I ="},
                                                       {kProbeJField, "J ="},
                                                       {kProbeGField, "G ="},
                                                       {kProbeXField, "X ="},
                                                       {kProbeYField, "Y ="}})
      QCOMPARE(LabelTextOf(m_probe.get(), Field(id)), label);
    const std::vector<std::pair<ProbeControl, QString>> buttons = {
        {kProbePreviousIButton, "<< I"},
        {kProbeNextIButton, "I >>"},
        {kProbePreviousJButton, "<< J"},
        {kProbeNextJButton, "J >>"},
        {kProbeButton, "Probe"},
        {kProbeAlongIButton, "Extract along I"},
        {kProbeAlongJButton, "Extract along J"},
        {kProbePolylineButton, "Extract from Polyline..."},
        {kProbeSavePolylineButton, "Save polyline data..."},
        {kProbeFromFileButton, "Extract From File..."},
        {kProbeExitButton, "Exit"}};
    for (const auto& [id, text] : buttons) {
      QCOMPARE(Button(id)->text(), text);
      // In a Qt dialog an auto-default button with the focus takes Enter as a click. Here Enter
      // has to go to node G instead, so no button may be default or auto-default.
      QVERIFY(!Button(id)->autoDefault());
      QVERIFY(!Button(id)->isDefault());
      // Every label fits its button.
      QVERIFY2(Button(id)->fontMetrics().horizontalAdvance(text) < Button(id)->width(),
               qPrintable(text));
    }
  }

  // Typed I, J and G at each edge: the node stays and the view still hears of it.
  void theStepButtonsStayOnTheEdgeAndStillTellTheView() {
    Open();
    QSignalSpy moves(m_probe.get(), &CDLGDataProbe::nodeChanged);
    // What is typed into I, J and G, the button then pressed, and the three fields as they should
    // read afterwards.
    struct Case {
      ProbeControl button;
      int i, j, g;
      QStringList after;
    };
    const Case cases[] = {
        {kProbeNextIButton, 4, 2, 8, {"4", "2", "8"}},
        {kProbeNextJButton, 2, 3, 10, {"2", "3", "10"}},
        {kProbePreviousIButton, 1, 2, 5, {"1", "2", "5"}},
        {kProbePreviousJButton, 3, 1, 3, {"3", "1", "3"}},
        // J typed as NJ - 1 while G holds NI (NJ - 1) + 3: capped at the last node.
        {kProbeNextJButton, 1, 2, 11, {"1", "3", "12"}},
        // I typed as 1 while G holds 3: G alone decides the node shown.
        {kProbeNextIButton, 1, 1, 3, {"2", "1", "4"}},
    };
    for (const Case& c : cases) {
      TypeNode(c.i, c.j, c.g);
      Click(c.button);
      QCOMPARE(Node(), c.after);
      // The signal carries the id of the button pressed. Taking it out of the spy lets the next
      // line prove that there was exactly one, even where the node did not move.
      QCOMPARE(moves.takeFirst().at(0).toInt(), int(c.button));
      QVERIFY(moves.isEmpty());
    }
    // Node 4 (I = 4, J = 1) is shown, whatever I says.
    QCOMPARE(Cell(ValueList(), 2, 1), QString("7.53"));
  }

  void enterGoesToNodeGWhereverTheFocusIsAndPressesNoButton() {
    Open();
    QSignalSpy moves(m_probe.get(), &CDLGDataProbe::nodeChanged);
    QSignalSpy closes(m_probe.get(), &CDLGDataProbe::closeRequested);
    const std::vector<std::pair<int, QStringList>> cases = {
        {4, {"4", "1", "4"}}, {5, {"1", "2", "5"}}, {12, {"4", "3", "12"}}, {20, {"4", "3", "12"}}};
    for (const auto& [g, after] : cases) {
      TypeInto(Field(kProbeGField), QString::number(g));
      QTest::keyClick(Field(kProbeGField), Qt::Key_Return);
      QCOMPARE(Node(), after);
      // A move by Enter carries 7, whereas a step button sends its own id.
      QCOMPARE(moves.takeFirst().at(0).toInt(), 7);
    }
    // G is typed once for the whole loop. From the second control on the node is already 6, yet
    // each Enter still has to send its signal.
    TypeInto(Field(kProbeGField), "6");
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button(kProbeExitButton), Button(kProbeSavePolylineButton),
                                         ValueList(), Sources(), Field(kProbeXField)}) {
      control->setFocus(Qt::TabFocusReason);
      // Makes sure the control really took the focus; otherwise the key would prove nothing about
      // Enter pressed there.
      QCOMPARE(QApplication::focusWidget(), control);
      // This is the Enter of the keypad, a different key code from the Key_Return used above, so
      // both are covered.
      QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
      QCOMPARE(Node(), QStringList({"2", "2", "6"}));
      QCOMPARE(moves.takeFirst().at(0).toInt(), 7);
    }
    // Enter was pressed with the focus on Exit and on the save button too, and neither may have
    // acted on it.
    QCOMPARE(closes.count(), 0);
    QVERIFY(m_probe->isVisible());
    QCOMPARE(Cell(ValueList(), 2, 1), QString("7.55"));
  }

  // The sample's map y of 4 500 123 m needs seven digits: with six the next Probe would land 3 m
  // away.
  void probeGoesToTheNearestNodeAndKeepsTheTypedPointWhole() {
    Open();
    QSignalSpy moves(m_probe.get(), &CDLGDataProbe::nodeChanged);
    // The indices of X and Y count from 0, so (2, 1) is I = 3, J = 2 and node 3 + 1 * 4 = 7. The
    // offsets keep the point off the node, so that the nearest one has to be searched for.
    TypeInto(Field(kProbeXField), QString::number(CProbeCase::X(2, 1) + 0.3));
    TypeInto(Field(kProbeYField), QString::number(CProbeCase::Y(2, 1) - 0.2));
    Click(kProbeButton);
    QCOMPARE(Node(), QStringList({"3", "2", "7"}));
    QCOMPARE(moves.takeFirst().at(0).toInt(), 18);

    TypeInto(Field(kProbeYField), "4500123");
    Click(kProbeButton);
    QCOMPARE(Field(kProbeYField)->text(), QString("4500123"));
    // Far beyond the mesh: its nearest node.
    QCOMPARE(Node(), QStringList({"4", "3", "12"}));
    // A point outside the mesh is no error for Probe, unlike a line outside it for the extract
    // buttons.
    QVERIFY(Messages().isEmpty());
  }

  void aFieldThatIsNoNumberIsReportedAndTheStepGoesOn() {
    Open();
    QSignalSpy moves(m_probe.get(), &CDLGDataProbe::nodeChanged);
    TypeNode(2, 1, 2);
    TypeInto(Field(kProbeJField), "one");
    m_platform->ExpectNotice();
    Click(kProbeNextIButton);
    QCOMPARE(Messages(), QStringList({"QOVA_GUI: Please enter an integer."}));
    QCOMPARE(Node(), QStringList({"3", "1", "3"}));
    QCOMPARE(moves.count(), 1);
  }

  void aSourceWithoutResultsIsRefusedAndTheComboGoesBack() {
    Open();
    m_platform->ExpectNotice();
    QVERIFY(ClickEntry(Sources(), Sources()->findText("Water Quality Results")));
    QCOMPARE(Messages(),
             QStringList({"QOVA_GUI-Probe Error: Water quality results are not available !"}));
    QCOMPARE(m_platform->Messages()[0].icon, MessageIcon::Exclamation);
    QCOMPARE(Sources()->currentIndex(), 0);
    QCOMPARE(ValueList()->rowCount(), 5);

    // The stage is changed while the window is open, so it has to be read when a source is chosen
    // and not just once at the start.
    Settings().flowResultStage = 1;
    QVERIFY(PickEntry(Sources(), "Flow Results"));
    QCOMPARE(ValueList()->rowCount(), 8);
    // Column 2 is the label of the second pair of columns; the last of the eight rows uses it too.
    QCOMPARE(Cell(ValueList(), 7, 2), QString("Froude Number"));
  }

  void theSecondListTakesTheColumnsOfTheSedimentOrChemicalSource() {
    Settings().sedimentResultStage = Settings().chemResultStage = 1;
    // The second list gets one row per size class for sediment, 3 here, and one per bed layer for
    // the chemical source, 2 here.
    Settings().sizeClassCount = 3;
    Settings().chemBedLayerCount = 2;
    m_case->AddField("Final Bed Composition", 20.0, 3);
    Open();
    QVERIFY(PickEntry(Sources(), "Sediment Results"));
    QCOMPARE(Headers(SecondList()), QStringList({"Int.Bed.Comp./130", "Fin.Bed.Comp./130",
                                                 "Susp.Concent./130", "Bedload.Tran./130"}));
    QCOMPARE(SecondList()->rowCount(), 3);
    QCOMPARE(Cell(SecondList(), 2, 1), QString("40"));
    // Initial Conditions has nothing of its own for the second list, which keeps the rows and
    // columns of the source before it.
    QVERIFY(PickEntry(Sources(), "Initial Conditions"));
    QCOMPARE(SecondList()->rowCount(), 3);
    QCOMPARE(SecondList()->columnCount(), 4);
    // The chemical source has three columns, so the fourth one left by the sediment source must
    // go.
    QVERIFY(PickEntry(Sources(), "Chemical Results"));
    QCOMPARE(Headers(SecondList()),
             QStringList({"Concentration in mg/l (bed)/170", "Concentration in mg/kg (bed)/170",
                          "Concentration in mg/l/s (bed)/170"}));
    QCOMPARE(SecondList()->rowCount(), 2);
  }

  void escapeExitAndTheCloseBoxAskTheViewToCloseIt() {
    // The ways are run only after Open, and they look the probe up through the fixture, so each
    // acts on the window opened in its own pass.
    const std::function<void()> ways[] = {
        [this] {
          ValueList()->setFocus(Qt::TabFocusReason);
          QTest::keyClick(ValueList(), Qt::Key_Escape);
        },
        [this] { Click(kProbeExitButton); },
        [this] { m_probe->close(); },
    };
    for (const auto& closeIt : ways) {
      Open();
      QSignalSpy closes(m_probe.get(), &CDLGDataProbe::closeRequested);
      closeIt();
      QCOMPARE(closes.count(), 1);
      QCOMPARE(closes.at(0).at(0).toInt(), 2);
      QVERIFY(!m_probe->isVisible());
      // The view deletes it; the probe itself never does.
      QPointer<CDLGDataProbe> alive(m_probe.get());
      // Runs any deletion the window may have posted for itself, which would otherwise still be
      // pending. The QPointer turns null if the window was destroyed, which a plain pointer could
      // not show.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(alive);
    }
  }

  void thePolylineButtonsReadAFileAskForTheToolAndSaveOrKeepThePoints() {
    Open();
    QSignalSpy tools(m_probe.get(), &CDLGDataProbe::polylineToolRequested);
    QSignalSpy closes(m_probe.get(), &CDLGDataProbe::closeRequested);
    Click(kProbePolylineButton);
    QCOMPARE(tools.count(), 1);
    QCOMPARE(tools.at(0).at(0).toInt(), 15);

    // Both points are moved off their nodes towards the inside, so neither lies on the outline of
    // the mesh.
    const double inside[2][2] = {{CProbeCase::X(0, 0) + 0.2, CProbeCase::Y(0, 0) + 1.0},
                                 {CProbeCase::X(2, 0) + 0.2, CProbeCase::Y(2, 0) + 1.0}};
    // The file starts with the number of points, followed by one line with x and y for each.
    const std::string file = m_folder->Write(
        "line.txt", "2\n" + std::to_string(inside[0][0]) + " " + std::to_string(inside[0][1]) +
                        "\n" + std::to_string(inside[1][0]) + " " + std::to_string(inside[1][1]));
    m_platform->QueueFileName(file);
    Click(kProbeFromFileButton);
    QCOMPARE(m_polyline->GetCount(), 2);

    // A folder that already has the chosen name cannot be opened as a file for writing, so the
    // save has to fail.
    std::filesystem::create_directory(m_folder->File("taken.txt"));
    m_platform->QueueFileName(m_folder->File("taken.txt"));
    m_platform->ExpectNotice();
    Click(kProbeSavePolylineButton);
    // After a failed save the window stays open and both points are kept, so the user can try
    // another name.
    QCOMPARE(closes.count(), 0);
    QVERIFY(m_probe->isVisible());
    QCOMPARE(m_polyline->GetCount(), 2);

    m_platform->QueueFileName(m_folder->File("polyline.txt"));
    Click(kProbeSavePolylineButton);
    // A save that succeeds empties the polyline and asks the view to close the window, with 16
    // where the other ways to close it send 2.
    QCOMPARE(closes.count(), 1);
    QCOMPARE(closes.at(0).at(0).toInt(), 16);
    QCOMPARE(m_polyline->GetCount(), 0);
    QVERIFY(std::filesystem::exists(m_folder->File("polyline.txt")));
  }

  void theLineButtonsWriteTheTypedLineOrRefuseOneOutsideTheMesh() {
    Open();
    TypeInto(Field(kProbeIField), "9");
    m_platform->ExpectNotice();
    Click(kProbeAlongIButton);
    QCOMPARE(Messages(),
             QStringList({"QOVA_GUI-Probe Error: I = 9 lies outside the mesh (1 to 4) !"}));
    TypeInto(Field(kProbeJField), "2");
    const std::string path = m_folder->File("along-j.txt");
    m_platform->QueueFileName(path);
    Click(kProbeAlongJButton);
    const std::string text = CTempFolder::Read(path);
    // The L matters: std::count gives a signed difference type, and QCOMPARE wants both sides to
    // have the same type.
    QCOMPARE(std::count(text.begin(), text.end(), '\n'), 5L);
    // The node stays as typed.
    QCOMPARE(Node(), QStringList({"9", "2", "1"}));
  }
};

QOVA_QTEST_MAIN(DLGDataProbeTest)
#include "DLGDataProbeTest.moc"
