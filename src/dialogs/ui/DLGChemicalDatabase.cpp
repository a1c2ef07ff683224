/*
 * Puts a CChemicalDatabaseQuery behind a dialog: the query object does the searching and stepping,
 * and the controls show its state. UpdateData is the path for the edits and the result list, in
 * one direction per call. OnQuery moves the typed texts in, runs the query and shows the outcome,
 * while opening a database or stepping through records only shows. The chosen query type takes its
 * own way through OnSelchangeQueryType, which also decides which edits accept typing.
 */
#include "dialogs/ui/DLGChemicalDatabase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/ui/ParameterPage.h"
#include "formats/MdbChemicalDatabase.h"

namespace {

// The ids of the buttons that end a dialog with OK and with Cancel.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

// Ownership passes through to the caller. A null pointer is replaced by a CMdbChemicalDatabase, so
// m_query is always handed an object.
std::unique_ptr<IChemicalDatabase> OrAccessDatabase(std::unique_ptr<IChemicalDatabase> database) {
  if (database) return database;
  return std::make_unique<CMdbChemicalDatabase>();
}

QPushButton* MakeButton(int id, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::number(id));
  CPropertyPage::SetControlLabel(button, text);
  // Enter goes to "Query" alone, so a typed number or name is looked up, never the dialog ended.
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeLabel(const QString& text, QWidget* control, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(control);
  CPropertyPage::SetControlLabel(control, text);
  return label;
}

}  // namespace

CDLGChemicalDatabase::CDLGChemicalDatabase(std::unique_ptr<IChemicalDatabase> database,
                                           QWidget* parent)
    : QDialog(parent), m_query(OrAccessDatabase(std::move(database))) {
  setWindowTitle("Chemical Database");
  setModal(true);
  BuildControls();
  CParameterPage::ShowEntry(m_queryList, m_query.QueryType());
  // Called directly because currentIndexChanged is emitted only when the index really changes. If
  // the list already stands on this entry, the signal would not come and the edits would not be
  // enabled or disabled to suit the query.
  OnSelchangeQueryType(m_query.QueryType());
}

CDLGChemicalDatabase::~CDLGChemicalDatabase() {
  // The dialog hides as it is taken down, which ends the combo's editing: nothing of the dialog
  // may answer by then.
  m_queryList->lineEdit()->disconnect(this);
  // m_query is destroyed right after this body, but the child widgets live on until the base
  // destructor. A signal handled in between would use a query that is gone.
  m_queryList->disconnect(this);
}

void CDLGChemicalDatabase::BuildControls() {
  auto* group = new QGroupBox("Queries", this);
  m_queryList = new QComboBox(group);
  m_queryList->setObjectName("1395");
  m_queryList->setEditable(true);
  // Typed text is never added as an entry, so an index in the list keeps matching its place in
  // kChemicalQueryEntries.
  m_queryList->setInsertPolicy(QComboBox::NoInsert);
  // The entries go in before currentIndexChanged is connected. The first one added becomes current
  // by itself, and the handler would then use m_casEdit and m_nameEdit before they are created.
  for (const char* entry : kChemicalQueryEntries) m_queryList->addItem(entry);
  // Text that names no query goes back to the query chosen.
  connect(m_queryList->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { CParameterPage::ShowEntry(m_queryList, m_queryList->currentIndex()); });
  connect(m_queryList, &QComboBox::currentIndexChanged, this,
          &CDLGChemicalDatabase::OnSelchangeQueryType);
  m_casEdit = new QLineEdit(group);
  m_casEdit->setObjectName("1400");
  m_nameEdit = new QLineEdit(group);
  m_nameEdit->setObjectName("1396");

  QPushButton* previous = MakeButton(1402, "<<", group);
  QPushButton* query = MakeButton(1399, "Query", group);
  query->setAutoDefault(true);
  query->setDefault(true);
  QPushButton* next = MakeButton(1401, ">>", group);
  connect(previous, &QPushButton::clicked, this, &CDLGChemicalDatabase::OnPreviousRecord);
  connect(query, &QPushButton::clicked, this, &CDLGChemicalDatabase::OnQuery);
  connect(next, &QPushButton::clicked, this, &CDLGChemicalDatabase::OnNextRecord);

  auto* grid = new QGridLayout(group);
  grid->addWidget(MakeLabel("Select a Query", m_queryList, group), 0, 0);
  grid->addWidget(m_queryList, 0, 1);
  grid->addWidget(MakeLabel("CAS Number", m_casEdit, group), 1, 0);
  grid->addWidget(m_casEdit, 1, 1);
  grid->addWidget(MakeLabel("Chemical Name", m_nameEdit, group), 2, 0);
  grid->addWidget(m_nameEdit, 2, 1);
  auto* arrows = new QHBoxLayout;
  arrows->addWidget(previous);
  arrows->addWidget(query);
  arrows->addWidget(next);
  grid->addLayout(arrows, 3, 0, 1, 2);

  QPushButton* ok = MakeButton(kOkId, "Use As Model Parameters", this);
  QPushButton* exit = MakeButton(kCancelId, "Exit", this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  auto* endButtons = new QVBoxLayout;
  endButtons->addWidget(ok);
  endButtons->addWidget(exit);
  endButtons->addStretch();

  m_resultsList = new QTreeWidget(this);
  m_resultsList->setObjectName("1393");
  m_resultsList->setColumnCount(2);
  m_resultsList->setHeaderLabels({"Field", "Value"});
  m_resultsList->setRootIsDecorated(false);
  m_resultsList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_resultsList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_resultsList->setMinimumSize(420, 220);

  auto* top = new QHBoxLayout;
  top->addWidget(group, 1);
  top->addLayout(endButtons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_resultsList, 1);
}

bool CDLGChemicalDatabase::OpenChemicalDatabase(const std::string& path) {
  const bool opened = m_query.OpenChemicalDatabase(path);
  // The controls are refreshed whether or not the file opened, so they show what the query holds
  // now and not what was listed before.
  UpdateData(false);
  return opened;
}

void CDLGChemicalDatabase::UpdateData(bool save) {
  if (save) {
    m_query.SetCasNumber(m_casEdit->text().toStdString());
    m_query.SetChemicalName(m_nameEdit->text().toStdString());
    return;
  }
  m_casEdit->setText(QString::fromStdString(m_query.CasNumber()));
  m_nameEdit->setText(QString::fromStdString(m_query.ChemicalName()));
  // Clearing deletes the old items, and the list owns the new ones. With no rows it simply ends up
  // empty.
  m_resultsList->clear();
  for (const ChemicalResultRow& row : m_query.Rows())
    m_resultsList->addTopLevelItem(new QTreeWidgetItem(
        {QString::fromStdString(row.field), QString::fromStdString(row.value)}));
}

void CDLGChemicalDatabase::OnSelchangeQueryType(int index) {
  // The combo reports -1 when nothing is selected; the query then keeps its type and the edits
  // their state.
  if (index < 0) return;
  m_query.OnSelchangeQueryType(index, m_queryList->itemText(index).toStdString());
  // The query must be told its new type first, since its answers here decide which edits can be
  // used.
  m_casEdit->setEnabled(m_query.IsCasEditEnabled());
  m_nameEdit->setEnabled(m_query.IsNameEditEnabled());
}

void CDLGChemicalDatabase::OnQuery() {
  // Without this step the query would run on the texts it took before and the refresh below would
  // overwrite what was just typed.
  UpdateData(true);
  m_query.OnQuery();
  UpdateData(false);
}

void CDLGChemicalDatabase::OnNextRecord() {
  // The edits are not read first, so text typed since the last query is not used and is replaced
  // by the query's own values. OnPreviousRecord works the same way.
  m_query.OnNextRecord();
  UpdateData(false);
}

void CDLGChemicalDatabase::OnPreviousRecord() {
  m_query.OnPreviousRecord();
  UpdateData(false);
}
