#pragma once
// "Extend Mesh": the bed slope and the number of lines of a mesh extension, over
// CExtendMeshValues; OK reads both back, a refused text keeps the dialog open on its edit.

#include <QDialog>

#include "dialogs/ExtendMeshValues.h"

class QLineEdit;

class CDLGExtendMesh : public QDialog {
  Q_OBJECT

 public:
  explicit CDLGExtendMesh(QWidget* parent = nullptr);

  double GetBedSlope() const { return m_values.BedSlope(); }
  int GetNumberOfLines() const { return m_values.NumberOfLines(); }
  QLineEdit* BedSlopeEdit() const { return m_bedSlope; }
  QLineEdit* NumberOfLinesEdit() const { return m_lines; }

  void accept() override;

 private:
  CExtendMeshValues m_values;
  QLineEdit* m_bedSlope = nullptr;
  QLineEdit* m_lines = nullptr;
};
