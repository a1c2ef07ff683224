#pragma once
// The toolbar pictures of the commands, drawn by the program: a base picture of what the
// command works on and, where several commands share it, a mark of what it does to it.

#include <QIcon>
#include <vector>

// The ids that have a picture of their own, in the order of the picture table.
std::vector<int> CommandIconIds();

// A blank picture for an id without one of its own.
QIcon CommandIcon(int id);
