#pragma once
// The "Vertical Distribution" dialog: the level lines as a graph beside the actions (Add
// Surface, Delete Surface, Adjust Vertical Distribution), the EDS stretching controls with
// Preview, Reset, OK and Cancel. A click on the graph picks a surface for the armed action;
// the cursor shows which. What it decides lives in CVerticalDistributionValues.

#include <QDialog>

#include "dialogs/VerticalDistributionValues.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CDLGVerticalDistribution : public QDialog {
  Q_OBJECT

 public:
  CDLGVerticalDistribution(std::vector<double> levels, QWidget* parent = nullptr);

  const CVerticalDistributionValues& Values() const { return m_values; }

 public slots:
  // Stays open, with the message, while deviation or scale is refused.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void OnPreview();
  void OnReset();
  void Choose(void (CVerticalDistributionValues::*choose)());
  // Radio checks, enabled controls and cursor from the values.
  void ShowState();
  bool ExchangeShowingFailure();

  CVerticalDistributionValues m_values;
  QPushButton* m_placeholder = nullptr;
  QRadioButton* m_add = nullptr;
  QRadioButton* m_delete = nullptr;
  QRadioButton* m_adjust = nullptr;
  QComboBox* m_distribution = nullptr;
  QLineEdit* m_deviation = nullptr;
  QLineEdit* m_scale = nullptr;
  QPushButton* m_preview = nullptr;
  bool m_laidOut = false;
};
