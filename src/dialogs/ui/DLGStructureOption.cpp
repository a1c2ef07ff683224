/*
 * Lets the user choose between a one-line dike and a brink line, with the choice held in m_values
 * and not in the radio buttons. A click passes the choice to m_values, and ShowKind then sets both
 * buttons from it. The controls are made once in the constructor, while the values are initialised
 * again each time the program shows the dialog.
 */
#include "dialogs/ui/DLGStructureOption.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"

namespace {

constexpr int kIdcOneLineDike = 1430;
constexpr int kIdcBrinkLine = 1431;

QRadioButton* MakeRadio(int id, const QString& text, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  // An id of 0 marks a radio button that gets no object name, as the levee choices do.
  if (id) radio->setObjectName(QString::number(id));
  // With auto-exclusion on, Qt would refuse to uncheck the checked button of a group, and ShowKind
  // could not set each one freely. With it off, a click on a checked button unchecks it, which is
  // why the click handlers call ShowKind even when the kind stays the same.
  radio->setAutoExclusive(false);
  CPropertyPage::SetControlLabel(radio, text);
  return radio;
}

// A hidden group of two preset, disabled choices.
QGroupBox* MakeHiddenGroup(const QString& title, const QString& first, const QString& second,
                           QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  QRadioButton* firstRadio = MakeRadio(0, first, group);
  firstRadio->setChecked(true);
  layout->addWidget(firstRadio);
  layout->addWidget(MakeRadio(0, second, group));
  group->setEnabled(false);
  group->hide();
  return group;
}

}  // namespace

// A null pick counts as 0.
CDLGStructureOption::CDLGStructureOption(const int* twoDimensionalPick, QWidget* parent)
    : QDialog(parent), m_values(twoDimensionalPick ? *twoDimensionalPick : 0) {
  setWindowTitle("Option");
  setModal(true);
  m_oneLineDike = MakeRadio(kIdcOneLineDike, "One Line Dike Structure", this);
  m_brinkLine = MakeRadio(kIdcBrinkLine, "Brink Line", this);
  m_levee = MakeRadio(0, "Levee Breaching", this);
  m_levee->hide();
  m_alignment = MakeHiddenGroup("Levee Alignment", "Along I line", "Along J line", this);
  m_breaching = MakeHiddenGroup("Breeching Model", "Constant incision model",
                                "Linear breaching model with headcut", this);
  connect(m_oneLineDike, &QRadioButton::clicked, this, &CDLGStructureOption::OnOneLineDike);
  connect(m_brinkLine, &QRadioButton::clicked, this, &CDLGStructureOption::OnBrinkLine);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  for (QWidget* control : {static_cast<QWidget*>(m_oneLineDike), static_cast<QWidget*>(m_brinkLine),
                           static_cast<QWidget*>(m_levee), static_cast<QWidget*>(m_alignment),
                           static_cast<QWidget*>(m_breaching)})
    layout->addWidget(control);
  layout->addWidget(buttons);
  // Holds the dialog at the layout's size hint; the hidden levee controls take no room in it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

CDLGStructureOption::~CDLGStructureOption() = default;

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Skipping them keeps the user's choice, while a show by the program starts afresh.
void CDLGStructureOption::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) OnInitDialog();
  QDialog::showEvent(event);
}

bool CDLGStructureOption::OnInitDialog() {
  // The values must be initialised before the next two calls read the levee state and the kind
  // from them.
  m_values.OnInitDialog();
  m_levee->setEnabled(m_values.LeveeKindEnabled());
  ShowKind();
  return true;
}

void CDLGStructureOption::ShowKind() {
  m_oneLineDike->setChecked(m_values.Kind() == CStructureOptionValues::kOneLineDike);
  m_brinkLine->setChecked(m_values.Kind() == CStructureOptionValues::kBrinkLine);
}

void CDLGStructureOption::OnOneLineDike() {
  m_values.ChooseOneLineDike();
  ShowKind();
}

void CDLGStructureOption::OnBrinkLine() {
  m_values.ChooseBrinkLine();
  ShowKind();
}
