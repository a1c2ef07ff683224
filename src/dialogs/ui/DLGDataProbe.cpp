#include "dialogs/ui/DLGDataProbe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "dialogs/ui/DialogUnits.h"
#include "dialogs/ui/PropertySheet.h"

namespace {

// The template's size, in dialog units.
constexpr int kTemplateWidth = 361;
constexpr int kTemplateHeight = 278;

// Takes both the main Return key and the keypad's Enter. The type is tested first because the cast
// is valid only for a key event.
bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString NameOf(ProbeControl id) { return QString::number(id); }

// Makes a read-only table in which one whole row is selected at a time. It starts with no columns
// and no rows; SetColumns and SetRows supply them.
QTableWidget* MakeList(ProbeControl id, const QRect& place, QWidget* parent) {
  auto* list = new QTableWidget(0, 0, parent);
  list->setObjectName(NameOf(id));
  list->setGeometry(place);
  list->verticalHeader()->hide();
  list->horizontalHeader()->setHighlightSections(false);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setShowGrid(true);
  list->setWordWrap(false);
  return list;
}

// Has to run before SetRows, which drops cells beyond the column count. The width goes to Qt as
// pixels and is not scaled with the dialog units used for the placement.
void SetColumns(QTableWidget* list, const std::vector<ProbeListColumn>& columns) {
  list->setColumnCount(static_cast<int>(columns.size()));
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    const ProbeListColumn& listColumn = columns[static_cast<std::size_t>(column)];
    list->setHorizontalHeaderItem(column,
                                  new QTableWidgetItem(QString::fromStdString(listColumn.title)));
    list->setColumnWidth(column, listColumn.width);
  }
}

template <typename Row>
void SetRows(QTableWidget* list, const std::vector<Row>& rows) {
  // Removes the old items but keeps the headers, so a shorter new row cannot show leftovers of the
  // row before it.
  list->clearContents();
  list->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const Row& cells = rows[static_cast<std::size_t>(row)];
    // Bounded by both sizes: a row of 5 cells in a table of 3 columns shows its first 3, and a row
    // of 2 leaves the third column blank.
    for (int column = 0; column < static_cast<int>(cells.size()) && column < list->columnCount();
         ++column)
      list->setItem(
          row, column,
          new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)])));
  }
}

}  // namespace

CDLGDataProbe::CDLGDataProbe(CCaseData* caseData, CNodeList* polyline, int i, int j, int g,
                             QWidget* parent)
    : QDialog(parent), m_values(caseData, polyline, i, j, g) {
  setWindowTitle(kProbeCaption);
  setModal(false);
  BuildControls();
  // Every control hands its Enter keys to eventFilter: Enter goes to node G wherever it is
  // pressed, and no button is pressed by it.
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
  // Needs all edits and lists in place, since the fill uses their pointers without a null test.
  OnInitDialog();
}

QPushButton* CDLGDataProbe::MakeButton(ProbeControl id, const char* text, const QRect& place) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(NameOf(id));
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

// Makes an edit with its label and enters it in m_edits under its ProbeEdit value. UpdateData
// walks the whole array and dereferences each slot, so a new ProbeEdit needs a call of this in
// BuildControls.
QLineEdit* CDLGDataProbe::MakeField(ProbeControl id, ProbeEdit edit, const char* label,
                                    const QRect& labelPlace, const QRect& place) {
  auto* field = new QLineEdit(this);
  field->setObjectName(NameOf(id));
  field->setGeometry(place);
  auto* text = new QLabel(label, this);
  text->setGeometry(labelPlace);
  text->setBuddy(field);
  m_edits[static_cast<std::size_t>(edit)] = field;
  return field;
}

void CDLGDataProbe::BuildControls() {
  // Places are given in dialog units and converted with the dialog's font, so they grow with the
  // font. The window has a fixed size because no layout would move the controls if it were
  // resized.
  const CDialogUnits units(font());
  setFixedSize(units.Size(kTemplateWidth, kTemplateHeight));

  auto* sourceLabel = new QLabel("Select Data Source", this);
  sourceLabel->setGeometry(units.Rect(7, 9, 70, 8));
  m_sourceCombo = new QComboBox(this);
  m_sourceCombo->setObjectName(NameOf(kProbeSourceCombo));
  m_sourceCombo->setGeometry(units.Rect(80, 7, 150, 12));
  m_sourceCombo->setEditable(false);
  sourceLabel->setBuddy(m_sourceCombo);
  connect(m_sourceCombo, &QComboBox::currentIndexChanged, this,
          &CDLGDataProbe::OnSelchangeDataSource);

  m_valueList = MakeList(kProbeValueList, units.Rect(7, 24, 347, 104), this);
  m_secondList = MakeList(kProbeSecondList, units.Rect(7, 132, 347, 56), this);

  (new QGroupBox(this))->setGeometry(units.Rect(7, 191, 240, 81));
  MakeField(kProbeIField, kProbeIEdit, "I =", units.Rect(13, 201, 12, 8),
            units.Rect(26, 199, 40, 12));
  MakeField(kProbeJField, kProbeJEdit, "J =", units.Rect(72, 201, 12, 8),
            units.Rect(85, 199, 40, 12));
  MakeField(kProbeGField, kProbeGEdit, "G =", units.Rect(131, 201, 12, 8),
            units.Rect(144, 199, 60, 12));
  // One row per button, so that the loop below can create and connect them alike. The handlers
  // share one member pointer type and therefore take no argument.
  const struct {
    ProbeControl id;
    const char* text;
    QRect place;
    void (CDLGDataProbe::*handler)();
  } buttons[] = {
      {kProbePreviousIButton, "<< I", units.Rect(13, 215, 54, 14), &CDLGDataProbe::OnPreviousI},
      {kProbeNextIButton, "I >>", units.Rect(70, 215, 54, 14), &CDLGDataProbe::OnNextI},
      {kProbePreviousJButton, "<< J", units.Rect(127, 215, 54, 14), &CDLGDataProbe::OnPreviousJ},
      {kProbeNextJButton, "J >>", units.Rect(184, 215, 54, 14), &CDLGDataProbe::OnNextJ},
      {kProbeAlongIButton, "Extract along I", units.Rect(13, 233, 72, 14),
       &CDLGDataProbe::OnExtractAlongI},
      {kProbeAlongJButton, "Extract along J", units.Rect(88, 233, 72, 14),
       &CDLGDataProbe::OnExtractAlongJ},
      {kProbeFromFileButton, "Extract From File...", units.Rect(163, 233, 78, 14),
       &CDLGDataProbe::OnExtractFromFile},
      {kProbePolylineButton, "Extract from Polyline...", units.Rect(13, 251, 110, 14),
       &CDLGDataProbe::OnExtractFromPolyline},
      {kProbeSavePolylineButton, "Save polyline data...", units.Rect(126, 251, 115, 14),
       &CDLGDataProbe::OnSavePolylineData},
      {kProbeButton, "Probe", units.Rect(272, 233, 76, 14), &CDLGDataProbe::OnProbe},
      {kProbeExitButton, "Exit", units.Rect(304, 257, 50, 14), &CDLGDataProbe::reject},
  };

  (new QGroupBox(this))->setGeometry(units.Rect(252, 191, 102, 60));
  MakeField(kProbeXField, kProbeXEdit, "X =", units.Rect(258, 201, 12, 8),
            units.Rect(272, 199, 76, 12));
  MakeField(kProbeYField, kProbeYEdit, "Y =", units.Rect(258, 217, 12, 8),
            units.Rect(272, 215, 76, 12));
  // Runs after the X and Y fields are made: Qt's default tab order follows the order of creation,
  // which puts the buttons behind all the fields.
  for (const auto& button : buttons)
    connect(MakeButton(button.id, button.text, button.place), &QPushButton::clicked, this,
            button.handler);
}

void CDLGDataProbe::OnInitDialog() {
  // The fields must hold the starting values before ShowNodeValues is called below, because it
  // reads them back; empty fields would be read instead.
  UpdateData(false);
  std::vector<ProbeListColumn> valueColumns(ProbeValueColumns().begin(), ProbeValueColumns().end());
  SetColumns(m_valueList, valueColumns);
  {
    // Adding the first entry moves the index from -1 to 0, which would run OnSelchangeDataSource
    // during the fill. The listing is done once, below.
    const QSignalBlocker quiet(m_sourceCombo);
    m_sourceCombo->clear();
    for (const ProbeSourceEntry& source : ProbeSources()) m_sourceCombo->addItem(source.name);
    m_sourceCombo->setCurrentIndex(0);
  }
  ShowNodeValues();
  // Writes the fields once more, so that they agree with m_values after the listing.
  UpdateData(false);
}

bool CDLGDataProbe::UpdateData(bool save) {
  if (!save) {
    const ProbeEditTexts texts = m_values.EditTexts();
    for (std::size_t edit = 0; edit < texts.size(); ++edit)
      m_edits[edit]->setText(QString::fromStdString(texts[edit]));
    return true;
  }
  // The texts are gathered in ProbeEdit order and handed over in one call. A refusal names its
  // edit by the same value, which is how the matching widget is found in m_edits.
  ProbeEditTexts texts;
  for (std::size_t edit = 0; edit < texts.size(); ++edit)
    texts[edit] = m_edits[edit]->text().toStdString();
  const std::optional<ProbeEditRefusal> refusal = m_values.ReadEdits(texts);
  if (!refusal) return true;
  ReportEditRefusal({m_edits[static_cast<std::size_t>(refusal->edit)], refusal->failure.message});
  return false;
}

// The value list got its columns once in OnInitDialog, but those of the second list come from
// m_values and are set again on each fill, before its rows.
void CDLGDataProbe::FillLists() {
  SetRows(m_valueList, m_values.ValueRows());
  SetColumns(m_secondList, m_values.SecondListColumns());
  SetRows(m_secondList, m_values.SecondListRows());
}

void CDLGDataProbe::ShowNodeValues() {
  // The result is not tested: after a refusal has been reported, the node is listed from what
  // m_values then holds.
  UpdateData(true);
  m_values.ShowNodeValues();
  FillLists();
}

void CDLGDataProbe::ShowNode(int i, int j, int g) {
  m_values.i = i;
  m_values.j = j;
  m_values.g = g;
  // The new node has to be in the fields before ShowNodeValues reads them, or the old texts would
  // replace it. No nodeChanged is emitted on this path, as the caller already knows the node.
  UpdateData(false);
  ShowNodeValues();
}

void CDLGDataProbe::AddPolylinePoint(const std::string& name, int number, int id, double x,
                                     double y, double z) {
  m_values.AddPolylinePoint(name, number, id, x, y, z);
}

// The text a refused field held goes on as the value before it, as the data exchange leaves it.
void CDLGDataProbe::RunNodeStep(bool (CDataProbeValues::*step)(), int sender) {
  if (!m_values.CanSelectNodes()) return;
  UpdateData(true);
  (m_values.*step)();
  // Must come before ShowNodeValues, which reads the fields again: after a step from I = 4 to 5, a
  // field still showing 4 would take the node back.
  UpdateData(false);
  ShowNodeValues();
  // Sent last, so a slot that looks at Values() finds the node already listed.
  emit nodeChanged(sender);
}

void CDLGDataProbe::OnNextI() { RunNodeStep(&CDataProbeValues::OnNextI, kProbeNextIButton); }

void CDLGDataProbe::OnNextJ() { RunNodeStep(&CDataProbeValues::OnNextJ, kProbeNextJButton); }

void CDLGDataProbe::OnPreviousI() {
  RunNodeStep(&CDataProbeValues::OnPreviousI, kProbePreviousIButton);
}

void CDLGDataProbe::OnPreviousJ() {
  RunNodeStep(&CDataProbeValues::OnPreviousJ, kProbePreviousJButton);
}

void CDLGDataProbe::OnProbe() { RunNodeStep(&CDataProbeValues::OnProbe, kProbeButton); }

void CDLGDataProbe::PreTranslateMessage() {
  RunNodeStep(&CDataProbeValues::OnEnter, kProbeEnterSender);
}

void CDLGDataProbe::OnSelchangeDataSource(int index) {
  if (!m_values.OnSelchangeDataSource(index)) {
    // The source was not accepted, so the combo returns to the one m_values still has. Unblocked,
    // setting the index would call this handler again.
    const QSignalBlocker quiet(m_sourceCombo);
    m_sourceCombo->setCurrentIndex(m_values.Source());
    return;
  }
  ShowNodeValues();
}

void CDLGDataProbe::OnExtractFromPolyline() {
  if (m_values.CaseData()) emit polylineToolRequested(kProbePolylineButton);
}

void CDLGDataProbe::OnExtractFromFile() { m_values.OnExtractFromFile(); }

void CDLGDataProbe::OnExtractAlongI() {
  if (!m_values.CaseData()) return;
  // Takes in a node that was typed but not yet confirmed with Enter, so the extraction starts from
  // what the fields show.
  UpdateData(true);
  m_values.OnExtractAlongI();
}

void CDLGDataProbe::OnExtractAlongJ() {
  if (!m_values.CaseData()) return;
  UpdateData(true);
  m_values.OnExtractAlongJ();
}

// The view deletes the probe as soon as it hears: nothing of it is used after the signal.
void CDLGDataProbe::OnSavePolylineData() {
  // On a false result the window stays open and nothing is signalled.
  if (!m_values.OnSavePolylineData()) return;
  hide();
  emit closeRequested(kProbeSavePolylineButton);
}

// QDialog also brings Escape and the close box here. The base reject is not called, so the
// dialog's finished and rejected signals are not emitted; listeners have to use closeRequested.
void CDLGDataProbe::reject() {
  hide();
  emit closeRequested(kProbeExitButton);
}

bool CDLGDataProbe::eventFilter(QObject* watched, QEvent* event) {
  // An open combo list is a window of its own and keeps its Enter.
  const auto* control = qobject_cast<const QWidget*>(watched);
  if (IsEnterKey(event) && control && control->window() == this) {
    PreTranslateMessage();
    // Returning true ends the key here. Passed on, it could travel from the control up to
    // keyPressEvent and run the step a second time.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// The event filter sits on the child controls only, so an Enter that reaches the dialog itself is
// caught here, before QDialog can use it to press a default button.
void CDLGDataProbe::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(event)) {
    PreTranslateMessage();
    return;
  }
  QDialog::keyPressEvent(event);
}
