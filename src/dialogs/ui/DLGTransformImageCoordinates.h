#pragma once
// "Transform Image Coordinates" (dialog 182): the map coordinates of the reference point just
// picked, in a group captioned after the point of the pair it is.

#include <QDialog>

class CTransformImageCoordinatesValues;
class QLineEdit;

class CDLGTransformImageCoordinates : public QDialog {
  Q_OBJECT

 public:
  CDLGTransformImageCoordinates(CTransformImageCoordinatesValues& values,
                                QWidget* parent = nullptr);

  void accept() override;

 private:
  CTransformImageCoordinatesValues& m_values;
  QLineEdit* m_edits[2] = {};
};
