#pragma once
// "Option": whether the hydraulic structure being added is a one-line dike or a brink line. The
// dialog also holds the levee-breaching kind with its alignment and breaching model, hidden as
// nothing offers them; the levee radio is enabled only for a pick across both directions.

#include <QDialog>

#include "dialogs/StructureOptionValues.h"

class QGroupBox;
class QRadioButton;
class QShowEvent;

class CDLGStructureOption : public QDialog {
  Q_OBJECT

 public:
  // twoDimensionalPick: read once, as the dialog is made.
  CDLGStructureOption(const int* twoDimensionalPick, QWidget* parent = nullptr);
  ~CDLGStructureOption() override;

  // 1 one-line dike, 2 brink line.
  int GetKind() const { return m_values.Kind(); }
  const CStructureOptionValues& Values() const { return m_values; }

  bool OnInitDialog();
  void OnOneLineDike();
  void OnBrinkLine();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowKind();

  CStructureOptionValues m_values;
  QRadioButton* m_oneLineDike = nullptr;
  QRadioButton* m_brinkLine = nullptr;
  QRadioButton* m_levee = nullptr;
  QGroupBox* m_alignment = nullptr;
  QGroupBox* m_breaching = nullptr;
};
