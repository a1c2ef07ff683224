/*
 * Shows a layer's attribute table in a Qt view and passes the user's actions to
 * CAttributesTableValues, which owns the cells and the plot's state. The table model copies
 * nothing: it reads and writes those cells directly, so whatever changes them outside the model
 * must tell it through Reset or Changed. Grid rows count the header as row 0 while view rows start
 * at the first record, so rows are shifted by one wherever the two meet. The window has two
 * widths, one with the graph and one without.
 */
#include "gis/ui/DLGAttributesTable.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/GridClipboard.h"
#include "dialogs/ui/Graph2DZYX.h"
#include "formats/ShapeFile.h"

namespace {

// These numbers become the widgets' object names, by which a control can be looked up.
constexpr int kIdcGrid = 1302;
constexpr int kIdcHighlight = 1356;
constexpr int kIdcSelectedRecord = 1357;
constexpr int kIdcXValues = 1361;
constexpr int kIdcYValues = 1362;
constexpr int kIdcAddSeries = 1363;
constexpr int kIdcDeleteAll = 1364;
constexpr int kIdcPlot = 1365;
constexpr int kIdcExport = 1366;
constexpr int kIdcGraph = 1367;
constexpr int kIdcPlotGroup = 1368;
// The compact window ends this far right of the "Plot Attributes" group.
constexpr int kCompactMargin = 12;

QString Named(int id) { return QString::number(id); }

QPushButton* MakeButton(int id, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(Named(id));
  return button;
}

}  // namespace

// The grid's cells shown straight from the table's texts: row 0 of the cells is the header,
// the model's rows are the records.
class CAttributesTableModel : public QAbstractTableModel {
 public:
  // Only a reference is kept, so the cells must outlive the model.
  explicit CAttributesTableModel(CCellGrid& cells) : m_cells(cells) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // A table has no child rows, hence 0 below a valid index. The header is left out: 11 grid rows
    // give 10 records.
    return parent.isValid() ? 0 : m_cells.Rows() - 1;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : m_cells.Columns();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return QString::fromStdString(m_cells.Text(index.row() + 1, index.column()));
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    // Column 0 holds the record number by which a clicked row is identified, so it is refused here
    // and not marked editable in flags.
    if (role != Qt::EditRole || index.column() == 0) return false;
    m_cells.SetText(index.row() + 1, index.column(), value.toString().toStdString());
    emit dataChanged(index, index);
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == 0 ? flags : flags | Qt::ItemIsEditable;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return QString::fromStdString(m_cells.Text(0, section));
    return {};
  }
  // The cells are already in their new order when this is called. The reset makes the view read
  // them all again, and drops its selection.
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  // Takes grid rows and announces view rows: grid rows 2 to 4 become 1 to 3. A range starting at
  // the header is held at view row 0, as -1 would give an invalid index.
  void Changed(const CellRange& range) {
    if (range.IsEmpty()) return;
    emit dataChanged(index(std::max(range.top - 1, 0), range.left),
                     index(std::max(range.bottom - 1, 0), range.right));
  }

 private:
  CCellGrid& m_cells;
};

CDLGAttributesTable::CDLGAttributesTable(const CShapeFile& file, int selectedRecord,
                                         const std::string& layerName,
                                         std::function<void()> onHighlight, QWidget* parent)
    : QDialog(parent) {
  setModal(true);
  // The graph is created first because the values object is given its model.
  m_graph = new CGraph2DZYX(this);
  m_graph->setObjectName(Named(kIdcGraph));
  m_values =
      std::make_unique<CAttributesTableValues>(&file, selectedRecord, layerName, &m_graph->Model());
  m_values->SetHighlightHandler(std::move(onHighlight));
  setWindowTitle(QString::fromStdString(m_values->Caption()));

  m_model = std::make_unique<CAttributesTableModel>(m_values->Cells());
  m_grid = new QTableView(this);
  m_grid->setObjectName(Named(kIdcGrid));
  m_grid->setModel(m_model.get());
  m_grid->verticalHeader()->hide();
  m_grid->horizontalHeader()->setSectionsClickable(true);
  // The selection is kept to one rectangle, which lets Selection describe it by a single range.
  m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &CDLGAttributesTable::OnSort);
  connect(m_grid, &QTableView::clicked, this,
          [this](const QModelIndex& index) { OnCellClicked(index.row() + 1); });

  auto* selectedGroup = new QGroupBox("Selected Record", this);
  m_selected = new QLineEdit(QString::number(m_values->SelectedRecord()), selectedGroup);
  m_selected->setObjectName(Named(kIdcSelectedRecord));
  m_selected->setReadOnly(true);
  auto* highlight = MakeButton(kIdcHighlight, "Highlight the selected object", selectedGroup);
  connect(highlight, &QPushButton::clicked, this, [this] { m_values->OnHighlight(); });
  auto* selectedLayout = new QHBoxLayout(selectedGroup);
  selectedLayout->addWidget(m_selected);
  selectedLayout->addWidget(highlight);

  auto* exportButton = MakeButton(kIdcExport, "Export...", this);
  connect(exportButton, &QPushButton::clicked, this, [this] { m_values->OnExport(); });
  // Needs m_values for the field names, and creates the m_plotGroup that the layout below takes
  // in.
  BuildPlotControls();

  auto* left = new QVBoxLayout;
  left->addWidget(m_grid, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(selectedGroup);
  bottom->addWidget(exportButton);
  left->addLayout(bottom);
  left->addWidget(m_plotGroup);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(m_graph, 1);
  m_graph->setMinimumWidth(360);

  for (const auto& [keys, action] :
       {std::pair{QKeySequence::Copy, &CDLGAttributesTable::OnCopy},
        std::pair{QKeySequence::Cut, &CDLGAttributesTable::OnCut},
        std::pair{QKeySequence::Paste, &CDLGAttributesTable::OnPaste}}) {
    auto* shortcut = new QShortcut(keys, m_grid);
    // The shortcuts act only while the grid itself has the focus, so an open cell editor keeps its
    // own copy, cut and paste.
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  }
  m_grid->resizeColumnsToContents();
}

// Members are destroyed before the base class deletes the child widgets, so the view would outlive
// m_model; it is detached first.
CDLGAttributesTable::~CDLGAttributesTable() { m_grid->setModel(nullptr); }

void CDLGAttributesTable::BuildPlotControls() {
  m_plotGroup = new QGroupBox("Plot Attributes", this);
  m_plotGroup->setObjectName(Named(kIdcPlotGroup));
  m_xValues = new QComboBox(m_plotGroup);
  m_xValues->setObjectName(Named(kIdcXValues));
  m_yValues = new QComboBox(m_plotGroup);
  m_yValues->setObjectName(Named(kIdcYValues));
  m_addSeries = MakeButton(kIdcAddSeries, "Add Series", m_plotGroup);
  m_deleteAll = MakeButton(kIdcDeleteAll, "Delete All", m_plotGroup);
  m_plot = MakeButton(kIdcPlot, "Plot >>", m_plotGroup);
  auto* grid = new QGridLayout(m_plotGroup);
  grid->addWidget(new QLabel("X Values", m_plotGroup), 0, 0);
  grid->addWidget(m_xValues, 0, 1);
  grid->addWidget(new QLabel("Y Values", m_plotGroup), 1, 0);
  grid->addWidget(m_yValues, 1, 1);
  grid->addWidget(m_addSeries, 0, 2);
  grid->addWidget(m_deleteAll, 1, 2);
  grid->addWidget(m_plot, 2, 2);
  // Everything starts disabled. A table with fewer than two fields or two records stays that way,
  // with empty choice lists.
  for (QWidget* control :
       std::initializer_list<QWidget*>{m_xValues, m_yValues, m_addSeries, m_deleteAll, m_plot})
    control->setEnabled(false);
  if (m_values->CanPlot()) {
    m_xValues->setEnabled(true);
    m_yValues->setEnabled(true);
    m_plot->setEnabled(true);
    m_values->OnInitPlot();
    QSignalBlocker blockX(m_xValues), blockY(m_yValues);
    for (const std::string& name : m_values->XChoices())
      m_xValues->addItem(QString::fromStdString(name));
    for (const std::string& name : m_values->YChoices())
      m_yValues->addItem(QString::fromStdString(name));
    // The first item added makes itself current; -1 takes that back, so both boxes open with
    // nothing chosen.
    m_xValues->setCurrentIndex(-1);
    m_yValues->setCurrentIndex(-1);
  }
  // Connected after the filling, so that only later changes count as a choice of field.
  connect(m_xValues, &QComboBox::currentIndexChanged, this, &CDLGAttributesTable::OnXValues);
  connect(m_yValues, &QComboBox::currentIndexChanged, this, &CDLGAttributesTable::OnYValues);
  connect(m_addSeries, &QPushButton::clicked, this, [this] { m_values->OnAddSeries(); });
  connect(m_deleteAll, &QPushButton::clicked, this, [this] { m_values->OnDeleteAll(); });
  connect(m_plot, &QPushButton::clicked, this, &CDLGAttributesTable::OnPlotToggle);
}

void CDLGAttributesTable::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Measured at the first showing only, when the layout has placed the controls. On a later
  // showing the window may already be compact, and its width would be mistaken for the full one.
  if (m_sized) return;
  m_sized = true;
  // The full window holds the plot; the compact one ends just right of "Plot Attributes".
  m_fullWidth = width();
  // A group whose right edge lies at 400 gives a compact width of 412.
  m_compactWidth = m_plotGroup->geometry().right() + kCompactMargin;
  ShowWidth(m_values->Expanded());
}

void CDLGAttributesTable::ShowWidth(bool expanded) {
  m_graph->setVisible(expanded);
  // The layout is recalculated at once, because the graph's minimum width of 360 would otherwise
  // still limit how far the window can shrink.
  layout()->activate();
  resize(expanded ? m_fullWidth : m_compactWidth, height());
}

// The state flips first; the button text and the width are then taken from the new state.
void CDLGAttributesTable::OnPlotToggle() {
  const bool expanded = m_values->OnPlotToggle();
  m_plot->setText(QString::fromStdString(m_values->PlotButtonText()));
  ShowWidth(expanded);
}

// Expects a grid row, so the first record is row 1. The number is read back from the values
// because a sorted row does not tell the record.
void CDLGAttributesTable::OnCellClicked(int row) {
  m_values->OnGridNotify(row);
  m_selected->setText(QString::number(m_values->SelectedRecord()));
}

void CDLGAttributesTable::OnSort(int column) {
  // A repeated click on one header reverses the order and another header starts ascending: clicks
  // on 2, 2 and 5 sort ascending, descending, ascending. With m_sortColumn at -1 the first click
  // is ascending.
  m_ascending = column == m_sortColumn ? !m_ascending : true;
  m_sortColumn = column;
  m_values->SortByColumn(column, m_ascending);
  m_model->Reset();
}

void CDLGAttributesTable::OnXValues(int index) {
  m_values->OnXValuesChanged(index);
  // Adding and deleting series wait until both an X and a Y field are chosen, in whichever order
  // that happens.
  m_addSeries->setEnabled(m_values->BothChosen());
  m_deleteAll->setEnabled(m_values->BothChosen());
}

void CDLGAttributesTable::OnYValues(int index) {
  m_values->OnYValuesChanged(index);
  m_addSeries->setEnabled(m_values->BothChosen());
  m_deleteAll->setEnabled(m_values->BothChosen());
}

// Gives the selection in grid rows: view rows 0 to 2 become 1 to 3, so the header is not part of
// it.
CellRange CDLGAttributesTable::Selection() const {
  CellRange range;
  for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
    range.Include(index.row() + 1, index.column());
  return range;
}

void CDLGAttributesTable::OnCopy() {
  const CellRange range = Selection();
  if (range.IsEmpty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(CopiedText(m_values->Cells(), range)));
}

void CDLGAttributesTable::OnCut() {
  // Copied before clearing, while the texts are still there. With nothing selected the clipboard
  // keeps its content.
  OnCopy();
  const CellRange range = Selection();
  ClearCells(m_values->Cells(), range);
  m_model->Changed(range);
}

void CDLGAttributesTable::OnPaste() {
  const QString text = QApplication::clipboard()->text();
  // A clipboard without text, such as one holding an image, changes nothing.
  if (text.isEmpty()) return;
  const QModelIndex focus = m_grid->currentIndex();
  // The start is worked out from the selection and the focused cell; without a focused cell a
  // default position is passed.
  const CellPosition start =
      PasteStart(m_values->Cells(), Selection(),
                 focus.isValid() ? CellPosition{focus.row() + 1, focus.column()} : CellPosition{});
  const CellRange written =
      PasteIntoCells(m_values->Cells(), start, SplitPastedText(text.toStdString()));
  // Only the cells actually written are announced to the view.
  m_model->Changed(written);
}
