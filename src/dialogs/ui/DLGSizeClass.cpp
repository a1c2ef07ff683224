/*
 * Builds the page that edits a case's size classes and bed layers, with m_values as the working
 * copy between the record and the widgets. OnInitDialog loads that copy from the record, builds
 * the controls and then fills the list. The button handlers change m_values first and afterwards
 * redraw the list and the diameter from it. SaveParameters writes the copy back to the record, so
 * nothing done on the page reaches the record before then.
 */
#include "dialogs/ui/DLGSizeClass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "formats/ModelParameterSet.h"
#include "platform/Platform.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

QPushButton* MakeButton(const SizeClassControl& control, QWidget* parent) {
  auto* button = new QPushButton(TextOf(control.label), parent);
  button->setObjectName(QString::number(control.id));
  // QDialog lets Enter press an auto-default button; without this, Enter in an edit could add,
  // delete or clear classes.
  button->setAutoDefault(false);
  CPropertyPage::SetControlLabel(button, TextOf(control.label));
  return button;
}

}  // namespace

CDLGSizeClass::CDLGSizeClass(QWidget* parent) : CParameterPage("Sediment Size Classes", parent) {}

CDLGSizeClass::~CDLGSizeClass() = default;

QLineEdit* CDLGSizeClass::MakeEdit(const SizeClassControl& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::number(control.id));
  return edit;
}

QWidget* CDLGSizeClass::MakeLayerEdits() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  for (SizeClassEdit index : {kBedLayersEditIndex, kMinThicknessEditIndex}) {
    // The index into SizeClassEdits is also the slot in m_edits, and ShowDiameter reads EditTexts
    // by the same numbering. Keep the three in step when an edit is added.
    const SizeClassControl& control = SizeClassEdits()[index];
    QLineEdit* edit = MakeEdit(control, box);
    m_edits[index] = edit;
    grid->addWidget(MakeLabel(TextOf(control.label), edit), row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
  }
  // Only the sediment model mixes its bed down to a least thickness.
  m_edits[kMinThicknessEditIndex]->setEnabled(!m_values.IsCohesive());
  return box;
}

QWidget* CDLGSizeClass::MakeSizeClassGroup() {
  auto* group = new QGroupBox(TextOf(kDefineSizeClassGroupTitle), this);
  m_list = new QListWidget(group);
  m_list->setObjectName(QString::number(kSizeClassList.id));
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setSortingEnabled(true);
  QLineEdit* diameter = MakeEdit(kDiameterEdit, group);
  m_edits[kDiameterEditIndex] = diameter;
  ConnectChangeValue(diameter);
  QPushButton* add = MakeButton(kAddSizeClassButton, group);
  QPushButton* remove = MakeButton(kDeleteSizeClassButton, group);
  QPushButton* clear = MakeButton(kClearAllButton, group);

  auto* grid = new QGridLayout(group);
  grid->addWidget(MakeLabel(TextOf(kSizeClassList.label), m_list), 0, 0);
  // The list spans rows 1 to 4, beside the diameter edit and the three buttons.
  grid->addWidget(m_list, 1, 0, 4, 1);
  grid->addWidget(MakeLabel(TextOf(kDiameterEdit.label), diameter), 0, 1);
  grid->addWidget(diameter, 1, 1);
  grid->addWidget(add, 2, 1);
  grid->addWidget(remove, 3, 1);
  grid->addWidget(clear, 4, 1);

  connect(add, &QPushButton::clicked, this, [this] { OnAddSizeClass(); });
  connect(remove, &QPushButton::clicked, this, [this] { OnDeleteSizeClass(); });
  connect(clear, &QPushButton::clicked, this, [this] { OnClearAll(); });
  connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeSizeClass(); });
  return group;
}

bool CDLGSizeClass::OnInitDialog() {
  // The variant is read here, so SetCohesiveVariant has no effect on the values after this point.
  // The values must also be in place before MakeLayerEdits, which asks them whether to enable the
  // thickness edit.
  m_values = CSizeClassValues(m_nCohesive);
  if (Record()) m_values.Load(*Record());
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeLayerEdits());
  column->addWidget(MakeSizeClassGroup());
  column->addStretch();
  ShowEntries();
  return CParameterPage::OnInitDialog();
}

std::optional<ControlRefusal> CDLGSizeClass::DoDataExchange(bool save) {
  return ExchangeEdits(m_edits, m_values, save);
}

void CDLGSizeClass::ShowEntries() {
  // Emptying and refilling the list must not run OnSelchangeSizeClass while the list is only half
  // built.
  const QSignalBlocker blocker(m_list);
  m_list->clear();
  for (const std::string& entry : m_values.Entries())
    m_list->addItem(QString::fromStdString(entry));
}

void CDLGSizeClass::ShowDiameter() {
  m_edits[kDiameterEditIndex]->setText(
      QString::fromStdString(m_values.EditTexts()[kDiameterEditIndex]));
}

// Turns the selected text into an index of Entries(), not a list row. Were the entries "2" and
// "10" in that order, the list would show "10" on top, and selecting it would still give 1.
int CDLGSizeClass::SelectedEntry() const {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  if (selected.isEmpty()) return -1;
  // By text, so the list's own sort need not agree with the values' to the last detail.
  const std::vector<std::string>& entries = m_values.Entries();
  const auto found =
      std::find(entries.begin(), entries.end(), selected.front()->text().toStdString());
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void CDLGSizeClass::OnAddSizeClass() {
  {
    const QSignalBlocker blocker(m_list);
    m_list->clearSelection();
  }
  // Adding works on m_values.diameter, so the typed text has to be read first. A refused edit
  // skips the switch and adds nothing.
  if (UpdateData(true)) {
    switch (m_values.AddSizeClass()) {
      case AddSizeClassOutcome::kTooMany: {
        ShowMessage(kTooManyClassesMessage, kAddSizeClassCaption, MessageButtons::Ok,
                    MessageIcon::Exclamation);
        // The early return keeps the typed diameter, selected for overtyping; the other outcomes
        // go on to the reset below.
        QLineEdit* diameter = m_edits[kDiameterEditIndex];
        diameter->setFocus(Qt::OtherFocusReason);
        diameter->selectAll();
        return;
      }
      case AddSizeClassOutcome::kAdded:
        ShowEntries();
        SetModified(true);
        break;
      // The entries did not change, so the list is not refilled and the page is not marked
      // modified.
      case AddSizeClassOutcome::kDuplicate:
      case AddSizeClassOutcome::kNothing:
        break;
    }
  }
  // The diameter starts again from 0 for the next class, and the exchange shows the values in the
  // edits.
  m_values.diameter = 0.0;
  UpdateData(false);
}

void CDLGSizeClass::OnDeleteSizeClass() {
  // The index has to be taken before ShowEntries, because refilling the list drops the selection.
  m_values.DeleteSizeClass(SelectedEntry());
  ShowEntries();
  SetModified(true);
  ShowDiameter();
}

void CDLGSizeClass::OnClearAll() {
  m_values.ClearAll();
  ShowEntries();
  SetModified(true);
  ShowDiameter();
}

void CDLGSizeClass::OnSelchangeSizeClass() {
  const int row = SelectedEntry();
  // A cleared selection arrives here too; the diameter edit then keeps its text.
  if (row < 0) return;
  m_values.SelectSizeClass(row);
  ShowDiameter();
}

bool CDLGSizeClass::SaveParameters() {
  // A page never shown has nothing the user changed.
  if (!IsInitialised() || !Record()) return true;
  m_values.Store(*Record());
  return true;
}
