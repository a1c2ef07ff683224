#pragma once
// "Mesh Size": the element lengths ("Element Length") or the numbers of lines ("Number of
// Lines") of a new rectangular mesh, over CMeshSizeValues. The two radio buttons choose which;
// the dialog enables the edits of the chosen one. OK reads all four back with their ranges, a
// refused text keeping the dialog open on its edit.

#include <QDialog>
#include <array>

#include "dialogs/MeshSizeValues.h"

class QLineEdit;
class QRadioButton;

class CDLGMeshSize : public QDialog {
  Q_OBJECT

 public:
  explicit CDLGMeshSize(QWidget* parent = nullptr);

  const CMeshSizeValues& Values() const { return m_values; }
  QLineEdit* Edit(CMeshSizeValues::Edit edit) const { return m_edits[edit]; }
  QRadioButton* ElementSizeButton() const { return m_elementSize; }
  QRadioButton* NumberOfLinesButton() const { return m_numberOfLines; }

  bool OnInitDialog();
  void OnBasedOnElementSize();
  void OnBasedOnNumberOfLines();
  void accept() override;

 private:
  void ApplyMode();

  CMeshSizeValues m_values;
  std::array<QLineEdit*, 4> m_edits{};
  QRadioButton* m_elementSize = nullptr;
  QRadioButton* m_numberOfLines = nullptr;
};
