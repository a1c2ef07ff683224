#pragma once
// The 2D graph of the XY Plot panel, the spreadsheet and the analysis tools, offering by name
// the operations the program calls on it.

#include <QWidget>

class CGraph2DZYX : public QWidget {
  Q_OBJECT

 public:
  explicit CGraph2DZYX(QWidget* parent = nullptr);
};
