#pragma once
// Driving a property page the way a user does: the sheet shown and active, controls found by the
// label they carry as accessible name, combo entries picked from the open list.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <QtTest>

// The one control of that kind and name under `root`; null when there is none or several.
template <typename Control>
Control* FindControl(QWidget* root, const QString& name) {
  Control* found = nullptr;
  for (Control* control : root->findChildren<Control*>()) {
    if (control->accessibleName() != name) continue;
    if (found) return nullptr;
    found = control;
  }
  return found;
}

// Shows the sheet and waits until it has the keyboard, so focus checks mean something.
inline bool ShowActive(QDialog& sheet) {
  sheet.show();
  if (!QTest::qWaitForWindowExposed(&sheet)) return false;
  sheet.activateWindow();
  return QTest::qWaitForWindowActive(&sheet);
}

// Opens the combo's list and clicks the entry, as a user picks it.
inline void PickEntry(QComboBox* combo, int index) {
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  const QModelIndex entry = list->model()->index(index, 0);
  list->scrollTo(entry);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
  QTRY_VERIFY(!list->window()->isVisible());
}

// Clicks the box's indicator: a box stretched over its column takes no click beyond its text.
inline void ClickCheckBox(QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}
