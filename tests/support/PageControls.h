#pragma once
// Driving a sheet's page as a user does: the controls found by the names their labels give them,
// combo entries picked from the open list, the sheet shown and active so focus can be checked.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <QtTest>

// The one control of type T named `name`; null (and a test failure message) when there is none
// or more than one.
template <typename T>
T* FindControl(const QWidget* root, const QString& name) {
  T* found = nullptr;
  for (T* control : root->findChildren<T*>()) {
    if (control->accessibleName() != name) continue;
    if (found) {
      qWarning("two controls are named \"%s\"", qPrintable(name));
      return nullptr;
    }
    found = control;
  }
  if (!found) qWarning("no control is named \"%s\"", qPrintable(name));
  return found;
}

// Opens the combo's list and clicks the entry, as a user picks it; true once the list closed.
// The combo may refuse the entry and stay where it was.
inline bool ClickEntry(QComboBox* combo, int index) {
  if (index < 0 || index >= combo->count()) return false;
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  if (!QTest::qWaitForWindowExposed(list->window())) return false;
  const QModelIndex entry = list->model()->index(index, combo->modelColumn());
  list->scrollTo(entry);
  // Across the middle of the list: an entry's rectangle may run past the narrow list's edge.
  const QPoint centre(list->viewport()->width() / 2, list->visualRect(entry).center().y());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
  if (!list->isVisible()) return true;
  qWarning("clicking entry %d of a list %dx%d at (%d, %d) left it open", index,
           list->viewport()->width(), list->viewport()->height(), centre.x(), centre.y());
  return false;
}

// Picks the entry as a user does; true once the combo shows it.
inline bool PickEntry(QComboBox* combo, int index) {
  if (!ClickEntry(combo, index)) return false;
  if (combo->currentIndex() == index) return true;
  qWarning("picking \"%s\": the combo is on %d", qPrintable(combo->itemText(index)),
           combo->currentIndex());
  return false;
}

// Clicks a check box or radio button on its indicator, where a click takes wherever the button
// stretches to.
inline void ClickButton(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  const QRect indicator = button->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
  QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

inline bool PickEntry(QComboBox* combo, const QString& text) {
  return PickEntry(combo, combo->findText(text));
}

// Replaces the text of an edit by typing, as a user who selects all first.
inline void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus(Qt::MouseFocusReason);
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

// The text of the label that names `control` (its buddy) under `root`; empty for none.
inline QString LabelTextOf(const QWidget* root, const QWidget* control) {
  for (const QLabel* label : root->findChildren<QLabel*>())
    if (label->buddy() == control) return label->text();
  return {};
}

// The group box titled `title` under `root`.
inline QGroupBox* FindGroup(const QWidget* root, const QString& title) {
  for (QGroupBox* group : root->findChildren<QGroupBox*>())
    if (group->title() == title) return group;
  return nullptr;
}

// Shows the sheet and waits until it has the keyboard. Another program on the same display may
// hold the activation for a moment.
inline bool ShowAndActivate(QDialog& sheet) {
  sheet.show();
  if (!QTest::qWaitForWindowExposed(&sheet)) return false;
  for (int attempt = 0; attempt < 5 && !sheet.isActiveWindow(); ++attempt) {
    sheet.raise();
    sheet.activateWindow();
    if (QTest::qWaitForWindowActive(&sheet, 1000)) break;
  }
  return sheet.isActiveWindow();
}
