/*
 * Shows the constants of one group as list rows with value edits beside them, and the growth
 * profile below. The edits hold only the shown group, so m_values keeps the rest, and a change of
 * group must first take the typed texts, then switch m_values to the new group, and only then
 * write the edits again. FillConstantTable keeps that order and serves both the first display and
 * each later pick. Row values reach m_values through the exchange followed by UseValue, and the
 * record through SaveParameters.
 */
#include "dialogs/ui/WQDLGConstant.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/TimeSeriesEditor.h"
#include "formats/ModelParameterSet.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

constexpr int kRowImageSize = 20;

// The rows' image: a dot in a square frame on a transparent ground.
QIcon FramedDotIcon() {
  QPixmap image(kRowImageSize, kRowImageSize);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(96, 96, 96), 1));
  painter.setBrush(Qt::NoBrush);
  // The half-pixel offsets let the one-pixel pen cover whole pixels, as a line centred on 3.5
  // fills 3 to 4, so the frame stays sharp under antialiasing.
  painter.drawRect(QRectF(3.5, 3.5, 13, 13));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 160));
  painter.drawEllipse(QPointF(10, 10), 3.5, 3.5);
  return QIcon(image);
}

// The list of a report with grid lines: every cell framed, every row as high as a value edit so
// that the edits stand beside their rows.
class CGridLineDelegate : public QStyledItemDelegate {
 public:
  CGridLineDelegate(int rowHeight, QObject* parent)
      : QStyledItemDelegate(parent), m_rowHeight(rowHeight) {}

  // The base paints first, so that neither the background nor a selection covers the lines. Each
  // cell draws only its right and bottom edges; its left and top lines come from its neighbours,
  // which keeps the grid one pixel thick. The painter is shared between cells, so its pen is
  // restored.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    const QRect cell = option.rect;
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
  }

  // Only the height is replaced; the width still follows the content.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight};
  }

 private:
  int m_rowHeight;
};

}  // namespace

CWQDLGConstant::CWQDLGConstant(QWidget* parent) : CParameterPage("Constants", parent) {}

CWQDLGConstant::~CWQDLGConstant() = default;

// m_loaded is set even without a record: it tells SaveParameters that the page has been set up,
// not that a record was read.
void CWQDLGConstant::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

QWidget* CWQDLGConstant::MakeConstantList() {
  m_constantList = new QTreeWidget(this);
  m_constantList->setObjectName(QString::number(kConstantList.id));
  m_constantList->setRootIsDecorated(false);
  m_constantList->setItemsExpandable(false);
  // The view may measure one row and use its height for all, which holds because the delegate
  // gives every row the same height.
  m_constantList->setUniformRowHeights(true);
  m_constantList->setSelectionMode(QAbstractItemView::SingleSelection);
  m_constantList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_constantList->setIconSize(QSize(kRowImageSize, kRowImageSize));
  m_constantList->setColumnCount(static_cast<int>(kConstantColumns.size()));
  QTreeWidgetItem* header = m_constantList->headerItem();
  // The sum starts with the frame on both sides and gains each column in the loop: a frame of 1
  // and columns adding up to 300 make a minimum width of 302.
  int width = 2 * m_constantList->frameWidth();
  for (std::size_t column = 0; column < kConstantColumns.size(); ++column) {
    const int at = static_cast<int>(column);
    header->setText(at, TextOf(kConstantColumns[column]));
    header->setTextAlignment(at, Qt::AlignCenter);
    m_constantList->setColumnWidth(at, kConstantColumnWidths[column]);
    width += kConstantColumnWidths[column];
  }
  // Every column in sight, as in a report.
  m_constantList->setMinimumWidth(width);
  return m_constantList;
}

// Builds the button and, under it, one edit for each possible row. Row 0 goes to m_edits[1], row 1
// to m_edits[2] and so on, since the number of ordinates has the slot before them. The row edits
// are not passed to ConnectChangeValue, which is why typing in them leaves the page unmarked.
QWidget* CWQDLGConstant::MakeValueColumn() {
  auto* area = new QWidget(this);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  // No margins and no spacing: any gap between the edits would add up down the column and move
  // them away from their list rows.
  column->setSpacing(0);
  auto* use = new QPushButton(TextOf(kUseValueButton.label), area);
  use->setObjectName(QString::number(kUseValueButton.id));
  // In a dialog Qt makes push buttons auto-default, and Enter in an edit could then press this
  // one.
  use->setAutoDefault(false);
  SetControlLabel(use, TextOf(kUseValueButton.label));
  connect(use, &QPushButton::clicked, this, [this] { OnUseValue(); });
  column->addWidget(use);
  for (int row = 0; row < kWqConstantRowEdits; ++row) {
    auto* edit = new QLineEdit(area);
    edit->setObjectName(QString::number(kFirstRowValueEditId + row));
    edit->setAlignment(Qt::AlignCenter);
    m_edits[static_cast<std::size_t>(row + 1)] = edit;
    column->addWidget(edit);
  }
  column->addStretch();
  return area;
}

QWidget* CWQDLGConstant::MakeProfileGroup() {
  auto* group = new QGroupBox(TextOf(kGrowthProfileGroupTitle), this);
  auto* ordinates = new QLineEdit(group);
  ordinates->setObjectName(QString::number(kOrdinatesEdit.id));
  ConnectChangeValue(ordinates);
  m_edits[kOrdinatesEditIndex] = ordinates;
  m_profileButton =
      MakeSeriesButton(kEditProfileButton.id, TextOf(kEditProfileButton.label), group);
  EnableSeriesButton(m_profileButton, true);
  connect(m_profileButton, &QPushButton::clicked, this, [this] { OnEditProfile(); });
  auto* row = new QHBoxLayout(group);
  row->addWidget(MakeLabel(TextOf(kOrdinatesEdit.label), ordinates));
  row->addWidget(ordinates, 1);
  row->addWidget(m_profileButton);
  return group;
}

// The group list must show entry 0 before FillConstantTable reads its current index, and all
// edits, the one of the profile group included, must exist before the exchange that method starts.
bool CWQDLGConstant::OnInitDialog() {
  LoadValues();
  QStringList groups;
  for (const WqConstantGroup& group : WqConstantGroups()) groups << TextOf(group.name);
  m_groupList =
      MakeDropDownCombo(kConstantGroupList.id, TextOf(kConstantGroupList.label), groups, this);
  ShowEntry(m_groupList, 0);
  connect(m_groupList, &QComboBox::activated, this, [this] { OnSelchangeConstantGroup(); });

  auto* groupRow = new QHBoxLayout;
  groupRow->addWidget(MakeLabel(TextOf(kConstantGroupList.label), m_groupList));
  groupRow->addWidget(m_groupList, 1);
  QWidget* list = MakeConstantList();
  QWidget* values = MakeValueColumn();
  auto* table = new QHBoxLayout;
  table->addWidget(list, 1);
  table->addWidget(values);
  auto* column = new QVBoxLayout(this);
  column->addLayout(groupRow);
  column->addLayout(table, 1);
  column->addWidget(MakeProfileGroup());

  // Every row as high as an edit, the first edit level with the first row.
  const int rowHeight = m_edits[1]->sizeHint().height();
  for (int row = 1; row < kWqConstantEditCount; ++row)
    m_edits[static_cast<std::size_t>(row)]->setFixedHeight(rowHeight);
  m_constantList->setItemDelegate(new CGridLineDelegate(rowHeight, m_constantList));
  // The column's only push button is the one above the edits, so the search by type finds it.
  const int useHeight = values->findChild<QPushButton*>()->sizeHint().height();
  const int headerHeight = m_constantList->header()->sizeHint().height();
  // The first list row begins below the frame and the header, the first edit below the button, and
  // the difference is inserted after the button at layout index 1. With a header of 24, a frame of
  // 1 and a button of 22 the gap is 3; a button as tall as header and frame together, or taller,
  // gets none.
  const int gap = headerHeight + m_constantList->frameWidth() - useHeight;
  if (gap > 0) static_cast<QVBoxLayout*>(values->layout())->insertSpacing(1, gap);

  FillConstantTable();
  return CParameterPage::OnInitDialog();
}

void CWQDLGConstant::EnableRowEdits() {
  for (int row = 0; row < kWqConstantRowEdits; ++row)
    m_edits[static_cast<std::size_t>(row + 1)]->setEnabled(m_values.IsRowEditable(row));
}

// The rows are enabled anew each time values go to the screen, because which of them can be edited
// depends on the group shown.
std::optional<ControlRefusal> CWQDLGConstant::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  if (!save) EnableRowEdits();
  return refusal;
}

// While shownGroup still names the old group, the edits hold that group's texts, so OnUseValue has
// to run before m_values is filled for the new one. A negative shownGroup means that there are no
// typed values to take. The closing UpdateData(false) then replaces the texts in the edits.
void CWQDLGConstant::FillConstantTable() {
  const int group = m_groupList->currentIndex();
  m_constantList->clear();
  // The values typed for the group shown so far are kept before its rows go.
  if (group != m_values.shownGroup && m_values.shownGroup >= 0) OnUseValue();
  m_values.FillConstantTable(group);
  const QIcon image = FramedDotIcon();
  // A combo box without a current entry gives -1, and the list then stays empty.
  if (group >= 0 && group < kWqConstantGroupCount)
    for (const WqConstantRow& row : WqConstantGroups()[static_cast<std::size_t>(group)].rows) {
      // Constructing the item with the list as parent appends it and hands it over; clear()
      // deletes it on the next fill.
      auto* item =
          new QTreeWidgetItem(m_constantList, {TextOf(row.text), TextOf(row.defaultText),
                                               TextOf(row.minimumText), TextOf(row.maximumText)});
      item->setIcon(0, image);
      for (int column = 0; column < m_constantList->columnCount(); ++column)
        item->setTextAlignment(column, Qt::AlignCenter);
    }
  UpdateData(false);
  SetModified(true);
}

void CWQDLGConstant::OnSelchangeConstantGroup() {
  FillConstantTable();
  SetModified(true);
}

void CWQDLGConstant::OnUseValue() {
  // A value that reads as no number has been shown; those taken before it are used.
  UpdateData(true);
  m_values.UseValue();
  SetModified(true);
}

void CWQDLGConstant::OnEditProfile() {
  ITimeSeriesEditor* editor = InstalledTimeSeriesEditor();
  if (!editor || !Record()) return;
  // A refused edit has shown its message and holds the focus; the profile waits for a number.
  if (!UpdateData(true)) return;
  // When the edit returns false, the number shown and the modified mark stay as they were.
  if (!m_values.EditProfile(*Record(), *editor)) return;
  m_edits[kOrdinatesEditIndex]->setText(QString::fromStdString(EditText(m_values.ordinates)));
  SetModified(true);
}

bool CWQDLGConstant::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) {
    // Group 0 is the one OnInitDialog would have shown. Only m_values is filled, as the list and
    // the edits have not been created.
    LoadValues();
    m_values.FillConstantTable(0);
  }
  UpdateData(true);
  if (Record()) m_values.Store(*Record());
  return true;
}
