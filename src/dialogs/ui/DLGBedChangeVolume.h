#pragma once
// The Bed Change in Volume dialog: the sediment budget of one polygon, in five fields and an
// OK button.

#include <QDialog>
#include <array>

#include "dialogs/BedChangeVolumeValues.h"

class QLineEdit;

class CDLGBedChangeVolume : public QDialog {
  Q_OBJECT

 public:
  // Volumes in m^3, the area in m^2; copied.
  CDLGBedChangeVolume(const double* deposition, const double* erosion, const double* area,
                      QWidget* parent = nullptr);

  const CBedChangeVolumeValues& Values() const { return m_values; }
  // Field f in the order area, deposition, mean bed change, erosion, total change.
  QLineEdit* Field(int f) const { return m_fields[static_cast<std::size_t>(f)]; }

 public slots:
  // Stays open while a field holds no number.
  void accept() override;

 private:
  CBedChangeVolumeValues m_values;
  std::array<QLineEdit*, CBedChangeVolumeValues::kFieldCount> m_fields{};
};
