/*
 * Turns the catalogue's menu descriptions into Qt menus, walking nested item lists recursively.
 * The command entries come from the CCommandActions passed in, and the recent-file entries are
 * also gathered in a list so the caller can rename and show them later.
 */
#include "app/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/CommandActions.h"
#include "view/CommandCatalogue.h"

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void UpdateAsItOpens(QMenu* menu, CCommandActions& actions) {
  // The menu is the connection's context object, so the connection ends with the menu; `actions`
  // is held by reference and must outlive it.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &actions] { actions.UpdateMenu(menu); });
}

void Fill(QMenu* menu, std::span<const MenuItem> items, CCommandActions& actions,
          std::vector<QAction*>& recentFileSlots) {
  UpdateAsItOpens(menu, actions);
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItemKind::Command:
        menu->addAction(actions.CreateEntry(item.id, FromView(item.text)));
        break;
      case MenuItemKind::Separator:
        menu->addSeparator();
        break;
      case MenuItemKind::SubMenu:
        Fill(menu->addMenu(FromView(item.text)), item.items, actions, recentFileSlots);
        break;
      case MenuItemKind::RecentFile: {
        QAction* slot = actions.CreateEntry(item.id, FromView(item.text));
        slot->setVisible(false);
        menu->addAction(slot);
        recentFileSlots.push_back(slot);
        break;
      }
    }
  }
}

}  // namespace

void BuildMainMenu(QMenuBar* menuBar, CCommandActions& actions,
                   std::vector<QAction*>& recentFileSlots) {
  for (const TopMenu& top : CommandCatalogue::MainMenu())
    Fill(menuBar->addMenu(FromView(top.title)), top.items, actions, recentFileSlots);
}

QMenu* BuildPopupMenu(const PopupMenu& popup, CCommandActions& actions, QWidget* parent) {
  auto* menu = new QMenu(FromView(popup.title), parent);
  menu->setObjectName(QString::number(popup.resource));
  // A pop-up hands no slots back: a recent-file entry in one would stay hidden, since its pointer
  // is dropped here.
  std::vector<QAction*> noSlots;
  Fill(menu, popup.items, actions, noSlots);
  return menu;
}
