#pragma once
// "Mapping Background Image" (dialog 331): how the image is laid over the terrain in the 3D
// view, and the "Geographic Info" group whose check box enables its three edits.

#include <QDialog>

class CMapBackgroundImageValues;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CDLGMapBackgroundImage : public QDialog {
  Q_OBJECT

 public:
  CDLGMapBackgroundImage(CMapBackgroundImageValues& values, QWidget* parent = nullptr);

 private:
  void OnUseGeographicInfo();

  CMapBackgroundImageValues& m_values;
  QComboBox* m_mapping = nullptr;
  QCheckBox* m_useGeographic = nullptr;
  QLineEdit* m_edits[3] = {};
};
