#include "app/Graph2DZYX.h"

CGraph2DZYX::CGraph2DZYX(QWidget* parent) : QWidget(parent) {}
