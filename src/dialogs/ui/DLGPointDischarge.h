#pragma once
// "View/Edit Point Discharge": what a point discharge does and its series, bound over
// CPointDischargeValues. The type reaches the segment as soon as it is picked, and the series
// buttons edit the segment's series in the installed time-series editor while the dialog stays
// open; only "Exit", Escape or the close box end it, and Enter presses "Discharge Profile...".

#include <QDialog>

#include "dialogs/PointDischargeValues.h"

class CNodeStringSegment;
class QComboBox;
class QLineEdit;
class QPushButton;

class CDLGPointDischarge : public QDialog {
  Q_OBJECT

 public:
  // ordinates: the number of ordinates to start from, copied (null for none).
  CDLGPointDischarge(CNodeStringSegment* pointDischarge, const int* ordinates,
                     QWidget* parent = nullptr);
  ~CDLGPointDischarge() override;

  int GetType() const { return m_values.Type(); }
  int GetOrdinates() const { return m_values.Ordinates(); }

  void OnSelchangeType(int index);
  void OnDischargeProfile();
  void OnChemicalMassRate();

 private:
  void MakeControls();
  QPushButton* MakeButton(int id, const QString& text);
  void EnableButtons();
  void ShowValues();
  void EditSeries(PointDischargeSeries series);

  CPointDischargeValues m_values;
  QComboBox* m_typeList = nullptr;
  QLineEdit* m_ordinatesEdit = nullptr;
  QPushButton* m_dischargeButton = nullptr;
  QPushButton* m_chemicalButton = nullptr;
};
