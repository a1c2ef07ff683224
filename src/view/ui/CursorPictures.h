#pragma once
// The pictures of the mouse-tool cursors, drawn once each from their descriptions.

#include <QCursor>
#include <QPixmap>
#include <map>

#include "view/ToolCursor.h"

// 32 x 32, transparent around a black figure with a white rim, so that it shows on the white
// picture and on a dark background image alike.
QPixmap DrawCursorPicture(const CursorShape& shape);

class CCursorPictures {
 public:
  const QCursor& Cursor(const CursorShape& shape);

 private:
  std::map<int, QCursor> m_cursors;
};
