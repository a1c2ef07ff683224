#pragma once
// The "Textures" page: which built-in texture the bed or the water surface wears, with a preview.
// The display options sheet makes it with its other pages but does not show it, so it keeps
// and stores nothing.

#include "dialogs/ui/PropertySheet.h"

class CScene;
class QComboBox;
class QLabel;

class CDisplayTexturePmt : public CPropertyPage {
  Q_OBJECT

 public:
  explicit CDisplayTexturePmt(CScene* scene, QWidget* parent = nullptr);
  ~CDisplayTexturePmt() override;

  bool OnInitDialog() override;

 private:
  CScene* m_scene;
  QComboBox* m_object = nullptr;
  QComboBox* m_texture = nullptr;
  QLabel* m_preview = nullptr;
};
