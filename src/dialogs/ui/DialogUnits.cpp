#include "dialogs/ui/DialogUnits.h"

#include <QFontMetrics>
#include <cmath>

namespace {

// Rounded a * b / c, as the conversion of the templates rounds.
int Scaled(int a, int b, int c) {
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

}  // namespace

CDialogUnits::CDialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width of the Latin letters, rounded.
  const int letters =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  m_baseX = (letters / 26 + 1) / 2;
  m_baseY = metrics.height();
}

int CDialogUnits::X(int units) const { return Scaled(units, m_baseX, 4); }

int CDialogUnits::Y(int units) const { return Scaled(units, m_baseY, 8); }

QRect CDialogUnits::Rect(int x, int y, int width, int height) const {
  return QRect(X(x), Y(y), X(width), Y(height));
}

QSize CDialogUnits::Size(int width, int height) const { return QSize(X(width), Y(height)); }
