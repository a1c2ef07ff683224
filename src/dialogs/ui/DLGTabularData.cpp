/*
 * Shows a data set of the case as a read-only table and reports clicked rows to the caller. m_grid
 * owns the choice of data set and the cell texts, and the table model only translates Qt's indices
 * into grid cells on request. Choosing a data set changes the grid first; SetUpGrid then resets
 * the model and sizes the columns. Clicks on cells, row headers and column headers are turned into
 * grid rows and meet in OnGridClick.
 */
#include "dialogs/ui/DLGTabularData.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

#include "dialogs/ui/DialogUnits.h"
#include "platform/Platform.h"

namespace {

constexpr int kTemplateWidth = 384;
constexpr int kTemplateHeight = 273;

QString FromGrid(const std::string& text) { return QString::fromStdString(text); }

// Shows the whole text of a cell too narrow for it.
class CCutTextTips : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip)
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The 6 pixels allow for the space around the text. A text 60 wide needs 66, so a cell of 65
    // shows the tip and one of 66 does not.
    const int needed = option.fontMetrics.horizontalAdvance(text) + 6;
    if (needed > option.rect.width())
      QToolTip::showText(event->globalPos(), text, view);
    else
      QToolTip::hideText();
    // Reports the event as handled in both cases, so the view does nothing further with it.
    return true;
  }
};

}  // namespace

// The grid's cells as the table view asks for them: model row r is grid row r + 2, model
// column c grid column c + 1; the header rows and the node numbers are the view's headers.
class CTabularDataModel : public QAbstractTableModel {
 public:
  CTabularDataModel(const CTabularDataGrid& grid, QObject* parent)
      : QAbstractTableModel(parent), m_grid(grid) {}

  // The grid has already changed when this is called. The reset makes the view drop its selection
  // and ask for the counts, headers and cells again.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // Cells have no children, so a valid parent has no rows. The clamp covers a grid with fewer
    // rows than its headers: 1 row gives 1 - 2 = -1, reported as 0.
    return parent.isValid() ? 0 : std::max(m_grid.RowCount() - CTabularDataGrid::kFixedRows, 0);
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0
                            : std::max(m_grid.ColumnCount() - CTabularDataGrid::kFixedColumns, 0);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const int row = index.row() + CTabularDataGrid::kFixedRows;
    const int column = index.column() + CTabularDataGrid::kFixedColumns;
    if (role == Qt::DisplayRole) return FromGrid(m_grid.CellText(row, column));
    // Cells that are not data cells return no brush and so keep the view's own background.
    if (role == Qt::BackgroundRole && m_grid.IsDataCell(row, column)) return QColor(Qt::white);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    // A column header joins grid rows 0 and 1 with a line break. A row header is the text in grid
    // column 0, so section 0 shows the cell at row 2, column 0.
    if (orientation == Qt::Horizontal) {
      const int column = section + CTabularDataGrid::kFixedColumns;
      return FromGrid(m_grid.CellText(0, column)) + "\n" + FromGrid(m_grid.CellText(1, column));
    }
    return FromGrid(m_grid.CellText(section + CTabularDataGrid::kFixedRows, 0));
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    // Without ItemIsEditable no cell can be edited, whatever the view's edit triggers are.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  const CTabularDataGrid& m_grid;
};

CDLGTabularData::CDLGTabularData(CCaseData* caseData, std::function<void()> rowSelected,
                                 QWidget* parent)
    : QDialog(parent), m_grid(caseData), m_rowSelected(std::move(rowSelected)) {
  setWindowTitle("Tabular Data");
  // SetUpGrid uses the table and the model, so the controls have to exist first.
  BuildControls();
  SetUpGrid();
}

CDLGTabularData::~CDLGTabularData() = default;

void CDLGTabularData::BuildControls() {
  const CDialogUnits units(font());
  setFixedSize(units.Size(kTemplateWidth, kTemplateHeight));
  auto* group = new QGroupBox("Select DataSet", this);
  group->setGeometry(units.Rect(7, 6, 370, 29));
  m_combo = new QComboBox(this);
  m_combo->setObjectName("1369");
  m_combo->setEditable(false);
  m_combo->setGeometry(units.Rect(15, 18, 163, 12));
  for (const std::string& name : CTabularDataGrid::DataSetNames()) m_combo->addItem(FromGrid(name));
  m_combo->setCurrentIndex(m_grid.CurrentDataSet());
  // Qt emits activated only for a choice by the user, so setting the index from code, here or in
  // OnSelchangeDataSet, does not call the handler.
  connect(m_combo, &QComboBox::activated, this, [this] { OnSelchangeDataSet(); });

  auto* exportButton = new QPushButton("Export ...", this);
  exportButton->setObjectName("3");
  exportButton->setGeometry(units.Rect(263, 17, 50, 14));
  exportButton->setAutoDefault(false);
  connect(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
  auto* exitButton = new QPushButton("Exit", this);
  exitButton->setObjectName("1");
  exitButton->setGeometry(units.Rect(320, 17, 50, 14));
  exitButton->setAutoDefault(false);
  connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);

  m_table = new QTableView(this);
  m_table->setObjectName("1100");
  m_table->setGeometry(units.Rect(7, 39, 370, 227));
  // setModel and setItemDelegate take no ownership, so the table is made the parent of both
  // objects and deletes them.
  m_model = new CTabularDataModel(m_grid, m_table);
  m_table->setModel(m_model);
  m_table->setItemDelegate(new CCutTextTips(m_table));
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSortingEnabled(false);
  m_table->setWordWrap(false);
  m_table->setStyleSheet("QTableView { background-color: white; }");
  QHeaderView* columns = m_table->horizontalHeader();
  QHeaderView* rows = m_table->verticalHeader();
  // Rows of one height: the view places a million of them without asking each.
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
  // A column dragged to no width hides it.
  columns->setMinimumSectionSize(0);
  columns->setSectionsClickable(true);
  rows->setSectionsClickable(true);
  // The view reports model rows and OnGridClick expects grid rows: a click in model row 0 is
  // passed on as 2.
  connect(m_table, &QTableView::clicked, this, [this](const QModelIndex& index) {
    OnGridClick(index.row() + CTabularDataGrid::kFixedRows);
  });
  connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    OnGridClick(index.row() + CTabularDataGrid::kFixedRows);
  });
  connect(rows, &QHeaderView::sectionClicked, this,
          [this](int section) { OnGridClick(section + CTabularDataGrid::kFixedRows); });
  // A header cell lies in the name row: it shows no node.
  connect(columns, &QHeaderView::sectionClicked, this, [this](int) { OnGridClick(0); });
}

void CDLGTabularData::SetUpGrid() {
  // The reset comes before the sizing, so that columnCount and the header texts are those of the
  // new data set.
  m_model->Reset();
  // Each column as wide as its name and unit need: the header alone is measured.
  QHeaderView* columns = m_table->horizontalHeader();
  for (int c = 0; c < m_model->columnCount(); ++c)
    columns->resizeSection(c, columns->sectionSizeHint(c));
}

void CDLGTabularData::OnSelchangeDataSet() {
  // If the grid does not take the choice, the table stays as it is and the combo box returns to
  // the data set still shown.
  if (m_grid.ChooseDataSet(m_combo->currentIndex()))
    SetUpGrid();
  else
    m_combo->setCurrentIndex(m_grid.CurrentDataSet());
}

void CDLGTabularData::OnExport() {
  FileDialogRequest request;
  request.title = CTabularDataGrid::ExportTitle();
  request.filter = CTabularDataGrid::ExportFilter();
  request.defaultExtension = "txt";
  const std::optional<std::string> path = AskSaveFileName(request);
  // No path means that the user left the file dialog without choosing one, and nothing is
  // exported.
  if (!path) return;
  m_grid.Export(*path);
}

void CDLGTabularData::OnGridClick(int row) {
  // The row is selected before the callback because the callback gets no argument. An empty
  // std::function would throw if called, hence the test.
  m_grid.SelectRow(row);
  if (m_rowSelected) m_rowSelected();
}

void CDLGTabularData::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // QDialog would reject on Escape and press a default button on Enter. Accepting the event
      // here keeps it from QDialog and from parent widgets.
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}
