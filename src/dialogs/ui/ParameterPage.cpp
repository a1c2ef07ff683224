/*
 * Supplies the parameter pages with controls that share one behaviour: each radio button and combo
 * carries its numeric id as object name and its label through SetControlLabel. Edits connected
 * here mark the page modified, and combos fall back to a listed entry when editing ends.
 */
#include "dialogs/ui/ParameterPage.h"

#include <QComboBox>
#include <QLineEdit>

#include "dialogs/TimeSeriesEditor.h"

QPushButton* CParameterPage::MakeSeriesButton(int id, const QString& label, QWidget* parent) {
  return MakePushButton(id, label, parent);
}

// The caller's wish counts only while an editor is installed. This is looked up at each call, so a
// later call picks up a change.
void CParameterPage::EnableSeriesButton(QPushButton* button, bool enabled) {
  const bool editor = InstalledTimeSeriesEditor() != nullptr;
  button->setEnabled(enabled && editor);
  button->setToolTip(editor ? QString()
                            : button->text() + QString::fromLatin1(kEditorMissingSuffix));
}

QRadioButton* CParameterPage::MakeRadio(int id, const QString& label, QWidget* parent) {
  auto* radio = new QRadioButton(label, parent);
  radio->setObjectName(QString::number(id));
  SetControlLabel(radio, label);
  return radio;
}

void CParameterPage::ConnectChangeValue(QLineEdit* edit) {
  // textEdited fires for typing but not for setText, so filling the edit leaves the page
  // unmodified.
  connect(edit, &QLineEdit::textEdited, this, [this] { OnChangeValue(); });
}

QComboBox* CParameterPage::MakeDropDownCombo(int id, const QString& label,
                                             const QStringList& entries, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::number(id));
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->addItems(entries);
  SetControlLabel(list, label);
  // Enter on an entry's text is a pick (the combo reports it as one).
  connect(list->lineEdit(), &QLineEdit::editingFinished, this,
          [list] { ShowEntry(list, list->currentIndex()); });
  return list;
}

// With three entries, index 2 shows the last one, while 3 or -1 selects nothing and empties the
// text.
void CParameterPage::ShowEntry(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
  if (list->isEditable())
    list->setEditText(list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : QString());
}
