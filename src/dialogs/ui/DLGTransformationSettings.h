#pragma once
// "Transformation settings" (dialog 181): the background image's scaling, rotate and
// translation steps. The caller reads the values after OK.

#include <QDialog>

class CTransformationSettingsValues;
class QLineEdit;

class CDLGTransformationSettings : public QDialog {
  Q_OBJECT

 public:
  CDLGTransformationSettings(CTransformationSettingsValues& values, QWidget* parent = nullptr);

  void accept() override;

 private:
  CTransformationSettingsValues& m_values;
  QLineEdit* m_edits[3] = {};
};
