#pragma once
// Dialog units, in which a dialog template places its controls: a quarter of the dialog font's
// average character width across and an eighth of its height down, so that a dialog laid out in
// them grows with its font and every label keeps the room it was given.

#include <QFont>
#include <QRect>
#include <QSize>

class CDialogUnits {
 public:
  explicit CDialogUnits(const QFont& font);

  int X(int units) const;
  int Y(int units) const;
  QRect Rect(int x, int y, int width, int height) const;
  QSize Size(int width, int height) const;

 private:
  int m_baseX;
  int m_baseY;
};
