#pragma once
// The "Light" page: the red, green and blue of the ambient, diffuse and specular light and the
// shininess. The display options sheet makes it with its other pages but does not show it, so
// it keeps and stores nothing; its colour buttons only fill its own rows.

#include <array>

#include "dialogs/ui/PropertySheet.h"

class CScene;
class QFrame;
class QLineEdit;

class CDisplayLight : public CPropertyPage {
  Q_OBJECT

 public:
  explicit CDisplayLight(CScene* scene, QWidget* parent = nullptr);
  ~CDisplayLight() override;

  bool OnInitDialog() override;
  // "Select..." of a row (0 ambient, 1 diffuse, 2 specular): the colour dialog, preset with the
  // row's colour, fills the row's three values.
  void OnSelectColour(int row);

 private:
  struct LightRow {
    std::array<QLineEdit*, 3> channels{};
    QFrame* swatch = nullptr;
  };
  // The row's colour as its edits give it, each channel from 0 to 1.
  int RowColour(const LightRow& row) const;
  void PaintSwatch(LightRow& row);

  CScene* m_scene;
  std::array<LightRow, 3> m_rows;
  QLineEdit* m_shininess = nullptr;
};
