#pragma once
// The main menu and the pop-up menus, built from the command catalogue. Every menu asks for the
// state of its entries as it opens.

#include <vector>

class CCommandActions;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct PopupMenu;

// The recent-file slots come back in order; they stay hidden until a file is put in them.
void BuildMainMenu(QMenuBar* menuBar, CCommandActions& actions,
                   std::vector<QAction*>& recentFileSlots);

QMenu* BuildPopupMenu(const PopupMenu& menu, CCommandActions& actions, QWidget* parent);
