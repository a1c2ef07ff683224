/*
 * Asks for a mesh size in one of two ways, with m_values holding the mode, the numbers and the
 * rules for reading them. A click on a radio button sets the mode there, and ApplyMode carries it
 * to both buttons and all the edits. On OK the four texts go to m_values together, those of
 * disabled edits included.
 */
#include "dialogs/ui/DLGMeshSize.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"

namespace {

using E = CMeshSizeValues;

// The edits arrive as children of the dialog; adding them to the form makes them children of the
// group box, which then owns them.
QGroupBox* MakeGroup(const QString& title, QLineEdit* first, const QString& firstLabel,
                     QLineEdit* second, const QString& secondLabel, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* form = new QFormLayout(group);
  form->addRow(firstLabel, first);
  form->addRow(secondLabel, second);
  return group;
}

}  // namespace

CDLGMeshSize::CDLGMeshSize(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Mesh Size");
  // The names must stand in the order of E::Edit, because m_edits is filled by position here and
  // indexed by that enum elsewhere.
  const char* names[4] = {"LengthI", "LengthJ", "Imax", "Jmax"};
  for (int e = 0; e < 4; ++e) {
    m_edits[e] = new QLineEdit(this);
    m_edits[e]->setObjectName(names[e]);
  }
  m_elementSize = new QRadioButton("Based on element size", this);
  m_numberOfLines = new QRadioButton("Based on number of lines", this);
  // The dialog checks and unchecks the two itself.
  m_elementSize->setAutoExclusive(false);
  m_numberOfLines->setAutoExclusive(false);
  connect(m_elementSize, &QRadioButton::clicked, this, [this] { OnBasedOnElementSize(); });
  connect(m_numberOfLines, &QRadioButton::clicked, this, [this] { OnBasedOnNumberOfLines(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_elementSize);
  layout->addWidget(m_numberOfLines);
  layout->addWidget(MakeGroup("Element Length", m_edits[E::kLengthI], "Length in I Direction =",
                              m_edits[E::kLengthJ], "Length in J Direction =", this));
  layout->addWidget(
      MakeGroup("Number of Lines", m_edits[E::kImax], "Imax =", m_edits[E::kJmax], "Jmax =", this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDLGMeshSize::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDLGMeshSize::reject);
  layout->addWidget(buttons);
  // Comes last, as it needs all the widgets. It is called once here, so showing the same dialog
  // again keeps the texts.
  OnInitDialog();
}

bool CDLGMeshSize::OnInitDialog() {
  for (int e = 0; e < 4; ++e)
    m_edits[e]->setText(QString::fromStdString(m_values.Text(static_cast<E::Edit>(e))));
  ApplyMode();
  return true;
}

void CDLGMeshSize::OnBasedOnElementSize() {
  m_values.SetMode(E::kBasedOnElementSize);
  ApplyMode();
}

void CDLGMeshSize::OnBasedOnNumberOfLines() {
  m_values.SetMode(E::kBasedOnNumberOfLines);
  ApplyMode();
}

void CDLGMeshSize::ApplyMode() {
  // With auto-exclusion off, a click on the checked button unchecks it. Setting both from the mode
  // checks it again, so one click too many does not leave the choice blank.
  m_elementSize->setChecked(m_values.Mode() == E::kBasedOnElementSize);
  m_numberOfLines->setChecked(m_values.Mode() == E::kBasedOnNumberOfLines);
  for (int e = 0; e < 4; ++e) m_edits[e]->setEnabled(m_values.IsEnabled(static_cast<E::Edit>(e)));
}

void CDLGMeshSize::accept() {
  auto text = [this](E::Edit e) { return m_edits[e]->text().toStdString(); };
  if (const std::optional<E::Refusal> refusal =
          m_values.Read(text(E::kLengthI), text(E::kLengthJ), text(E::kImax), text(E::kJmax))) {
    // The refusal names its edit by the same enum that indexes m_edits, so the report goes to the
    // field at fault.
    ReportEditRefusal({m_edits[refusal->edit], refusal->failure.message});
    return;
  }
  QDialog::accept();
}
