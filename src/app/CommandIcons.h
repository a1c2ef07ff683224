#pragma once
// The toolbar pictures of the commands, drawn by the program: a base picture of what the
// command works on and, where several commands share it, a mark of what it does to it.

#include <QIcon>

// A blank picture for an id without one of its own.
QIcon CommandIcon(int id);
