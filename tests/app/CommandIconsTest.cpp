// The window's command tables agree with the catalogue: every id that a menu, a toolbar or the
// picture table names is a command of the catalogue, every button of the frame's bars has a
// picture of its own, and no two commands share one.

#include "app/CommandIcons.h"

#include <QImage>
#include <QtTest>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "QtTestMain.h"
#include "view/CommandCatalogue.h"

namespace {

using namespace CommandCatalogue;

struct NamedId {
  int id;
  std::string where;
};

// The ids the entries of the menus send, sub-menus included, each with the path to it.
void CollectMenuIds(std::span<const MenuItem> items, const std::string& where,
                    std::vector<NamedId>& ids) {
  for (const MenuItem& item : items) {
    const std::string path = where + " > " + std::string(item.text);
    if (item.kind == MenuItemKind::SubMenu)
      CollectMenuIds(item.items, path, ids);
    else if (item.kind != MenuItemKind::Separator)
      ids.push_back({item.id, path});
  }
}

// The ids of the buttons and controls of the bars; a covered or spare place has no command.
std::vector<NamedId> ToolbarIds() {
  std::vector<NamedId> ids;
  for (const ToolbarLayout& toolbar : Toolbars())
    for (const ToolbarItem& item : toolbar.items)
      if (item.kind == ToolbarItemKind::Button || item.kind == ToolbarItemKind::Control)
        ids.push_back({item.id, "toolbar " + std::to_string(toolbar.resource)});
  return ids;
}

QImage Picture(int id) { return CommandIcon(id).pixmap(QSize(16, 16)).toImage(); }

}  // namespace

class CommandIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyIdOfTheMenusToolbarsAndPicturesIsACommand() {
    std::vector<NamedId> ids;
    for (const TopMenu& menu : MainMenu()) CollectMenuIds(menu.items, std::string(menu.title), ids);
    for (const PopupMenu& menu : PopupMenus())
      CollectMenuIds(menu.items, "pop-up " + std::to_string(menu.resource), ids);
    for (const NamedId& id : ToolbarIds()) ids.push_back(id);
    for (const int id : CommandIconIds()) ids.push_back({id, "pictures"});
    QVERIFY(ids.size() > 300);
    for (const NamedId& id : ids)
      QVERIFY2(Find(id.id), (id.where + ": " + std::to_string(id.id)).c_str());
  }

  // The playback dialog's bar (no window id in the frame) is drawn by its own dialog.
  void everyButtonOfTheFramesBarsHasAPictureOfItsOwn() {
    const std::vector<int> pictured = CommandIconIds();
    const std::set<int> distinct(pictured.begin(), pictured.end());
    QCOMPARE(distinct.size(), pictured.size());
    const QImage blank = Picture(0);
    for (const ToolbarLayout& toolbar : Toolbars()) {
      if (toolbar.barId == 0) continue;
      for (const ToolbarItem& item : toolbar.items) {
        if (item.kind != ToolbarItemKind::Button) continue;
        const std::string where =
            "toolbar " + std::to_string(toolbar.resource) + ": " + std::to_string(item.id);
        QVERIFY2(distinct.contains(item.id), where.c_str());
        QVERIFY2(Picture(item.id) != blank, where.c_str());
      }
    }
  }

  void noTwoCommandsShareAPicture() {
    std::vector<std::pair<int, QImage>> seen;
    for (const int id : CommandIconIds()) {
      const QImage picture = Picture(id);
      for (const auto& [other, otherPicture] : seen)
        QVERIFY2(picture != otherPicture,
                 (std::to_string(id) + " looks like " + std::to_string(other)).c_str());
      seen.emplace_back(id, picture);
    }
  }
};

QOVA_QTEST_MAIN(CommandIconsTest)

#include "CommandIconsTest.moc"
