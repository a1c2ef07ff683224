#pragma once
// "Number of Points": how many points go between a new polyline point and the one before it,
// over CNumberOfPointsValues; it opens at 0, and OK keeps it open on a number outside 0 to 1000.

#include <QDialog>

#include "dialogs/NumberOfPointsValues.h"

class QLineEdit;

class CDLGNumberOfPoints : public QDialog {
  Q_OBJECT

 public:
  explicit CDLGNumberOfPoints(QWidget* parent = nullptr);

  int GetNumber() const { return m_values.Number(); }
  QLineEdit* NumberEdit() const { return m_number; }

  bool OnInitDialog();
  void accept() override;

 private:
  CNumberOfPointsValues m_values;
  QLineEdit* m_number = nullptr;
};
