// The tree of the "File View" and "Variable View" panels: it shows what the project's builders
// write, as the in-memory tree of the builders' own tests does; its handles and sorting; and
// what a click with the mouse records and when the views hear of it.

#include <QContextMenuEvent>
#include <QMainWindow>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MemoryTreeControl.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "TreeClickFamilies.h"
#include "TreeItems.h"
#include "app/TreeIcons.h"
#include "app/TreeViewBar.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "project/TreeClickRules.h"
#include "view/TreeActions.h"
#include "view/ViewState.h"
#include "view/ViewTreeActionTarget.h"

namespace {

// The outline of the memory tree: "label" image/selected [box N] [open] [current].
void Write(const CProjectTreeCtrl& tree, const QTreeWidgetItem* item, int depth,
           std::string& text) {
  text += std::string(2 * depth, ' ') + '"' + item->text(0).toStdString() + "\" " +
          std::to_string(CProjectTreeCtrl::ImageOf(item)) + "/" +
          std::to_string(CProjectTreeCtrl::SelectedImageOf(item));
  if (const int state = CProjectTreeCtrl::StateImageOf(item))
    text += " box " + std::to_string(state);
  if (item->isExpanded() && item->childCount() > 0) text += " open";
  if (tree.currentItem() == item) text += " current";
  text += "\n";
  for (int i = 0; i < item->childCount(); ++i) Write(tree, item->child(i), depth + 1, text);
}

std::string Outline(const CProjectTreeCtrl& tree) {
  std::string text;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) Write(tree, tree.topLevelItem(i), 0, text);
  return text;
}

// The item reached from the root by its labels.

const QStringList kRoot = {"Project:: reach"};
QStringList Under(const QStringList& labels) { return QStringList(kRoot) + labels; }

// What the settings held when the views were asked to act.
struct Snapshot {
  int hint = 0;
  int action = 0;
  int itemType = 0;
  std::string item, parent, path, meshRun, flowRun;
  int caseNumber = 0;
  int menuPending = 0;
  int shapeFile = 0;
  std::string current;  // the tree's current item then
};

// A frame that notes what the settings hold when a context-menu event reaches it.
class CFrame : public QMainWindow {
 public:
  std::vector<std::pair<int, int>> menus;  // (treeAction, contextMenuPending)

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override {
    menus.emplace_back(g_pGlobalSettings->treeAction, g_pGlobalSettings->contextMenuPending);
    event->accept();
  }
};

// Answers every question Yes, so that every case switch is tried.
class CYesToAll : public IMessageBoxes {
 public:
  int shown = 0;
  MessageAnswer Show(const std::string&, const std::string&, MessageButtons buttons,
                     MessageIcon) override {
    ++shown;
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel
               ? MessageAnswer::Yes
               : MessageAnswer::Ok;
  }
};

// The kind of file each File View item of a case stands for.
const std::map<QString, int> kFileItemTypes = {
    {"Mesh", TreeItemMesh},
    {"Boundary Conditions", TreeItemNodeStrings},
    {"Flow Parameters", TreeItemFlowParameters},
    {"Flow History Results", TreeItemFlowHistory},
    {"Water Quality History Results", TreeItemWaterQualityHistory},
    {"Water Quality Results", TreeItemWaterQualityIntermediate},
    {"Water Quality Parameters", TreeItemWaterQualityOptions},
    {"Chemical History Results", TreeItemChemicalHistory},
    {"Chemical Results", TreeItemChemicalIntermediate},
    {"Chemical Parameters", TreeItemChemicalOptions},
    {"Sediment Parameters", TreeItemSedimentParameters},
    {"Sediment History Results", TreeItemSedimentHistory},
    {"Bank Erosion History Results", TreeItemBankErosionHistory},
};

QStringList LabelsOf(const QTreeWidgetItem* item) {
  QStringList labels;
  for (; item; item = item->parent()) labels.prepend(item->text(0));
  return labels;
}

}  // namespace

class ProjectTreeCtrlTest : public QObject {
  Q_OBJECT

  std::optional<CTempFolder> m_folder;
  std::optional<CGlobalSettings> m_settings;
  std::optional<CProject> m_project;
  CFrame* m_frame = nullptr;
  CTreeViewBar* m_panel = nullptr;
  CProjectTreeCtrl* m_tree = nullptr;
  std::vector<Snapshot> m_updates;
  std::function<void()> m_onUpdate;

  void Put(const std::string& relative) const {
    std::filesystem::create_directories(
        std::filesystem::path(m_folder->File(relative)).parent_path());
    m_folder->Write(relative, "x");
  }
  std::string Path(const std::string& relative) const { return m_folder->File(relative); }

  // Cases 1 and 3 of "reach": three flow runs and a sediment run in case 1, a bank-erosion
  // history in case 3, and every auxiliary layer.
  void BuildProject(ITreeControl& tree, const std::vector<std::string>& more = {}) {
    for (const std::string& file : more) Put(file);
    for (const char* file : {"reach_Case-1/reach.geo", "reach_Case-1/reach.nsg",
                             "reach_Case-1/reach_Run-1(0).flw", "reach_Case-1/reach_Run-10(0).flw",
                             "reach_Case-1/reach_Run-2(0).flw", "reach_Case-1/reach_Run-2(0).sdm",
                             "reach_Case-3/reach.geo", "reach_Case-3/reach.geo_his"})
      Put(file);
    m_settings->hasImage = 1;
    m_settings->hasScatterPoints = 1;
    m_settings->hasShapeFiles = 1;
    m_settings->shapeFileNames.clear();
    m_settings->shapeFileCount = 0;
    m_settings->AddShapeFileName(Path("gis/banks.shp"));
    m_settings->AddShapeFileName(Path("gis/roads.shp"));
    m_project->SetProjectTreePanel(&tree);
    m_project->RebuildProjectTree();
  }

  void ClickLabel(const QStringList& labels, Qt::MouseButton button = Qt::LeftButton) {
    QTreeWidgetItem* item = FindTreeItem(*m_tree, labels);
    QVERIFY2(item, qPrintable(labels.join("/")));
    m_tree->scrollToItem(item);
    const QPoint at = m_tree->LabelRect(item).center();
    QCOMPARE(m_tree->HitTest(at), CProjectTreeCtrl::Hit::Label);
    QTest::mouseClick(m_tree->viewport(), button, {}, at);
  }
  void ClickBox(const QStringList& labels) {
    QTreeWidgetItem* item = FindTreeItem(*m_tree, labels);
    QVERIFY2(item, qPrintable(labels.join("/")));
    m_tree->scrollToItem(item);
    const QPoint at = m_tree->StateIconRect(item).center();
    QCOMPARE(m_tree->HitTest(at), CProjectTreeCtrl::Hit::StateIcon);
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, at);
  }
  void ContextMenuAt(const QStringList& labels) {
    QTreeWidgetItem* item = FindTreeItem(*m_tree, labels);
    QVERIFY(item);
    const QPoint at = m_tree->LabelRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_tree->viewport(), &event);
  }

 private slots:
  void init() {
    m_folder.emplace();
    m_settings.emplace();
    g_pGlobalSettings = &*m_settings;
    m_settings->projectBasePath = m_folder->File("reach");
    m_settings->dataLoaded = 1;
    m_project.emplace();
    m_frame = new CFrame;
    m_panel = new CTreeViewBar("File View", 130, m_frame);
    m_frame->addDockWidget(Qt::LeftDockWidgetArea, m_panel);
    m_frame->setCentralWidget(new QWidget);
    m_frame->resize(700, 900);
    m_tree = m_panel->Tree();
    m_updates.clear();
    m_onUpdate = nullptr;
    m_tree->SetUpdateAllViews([this](int hint) {
      const CGlobalSettings& s = *g_pGlobalSettings;
      QTreeWidgetItem* current = m_tree->currentItem();
      m_updates.push_back({hint, s.treeAction, s.treeItemType, s.variableName, s.variableParent,
                           s.treeItemPath, s.meshRunName, s.flowRunName, s.caseNumber,
                           s.contextMenuPending, s.selectedShapeFile,
                           current ? current->text(0).toStdString() : std::string()});
      if (m_onUpdate) m_onUpdate();
    });
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
  }
  void cleanup() {
    delete m_frame;
    m_project.reset();
    g_pGlobalSettings = nullptr;
    m_settings.reset();
    m_folder.reset();
  }

  // The builders' own tests check the trees in a memory control; the panel must show the same.
  void showsTheFileViewAndVariableViewTheBuildersWrote() {
    CMemoryTreeControl memory;
    BuildProject(memory);
    const std::string expected = memory.Outline();
    BuildProject(*m_tree);
    QCOMPARE(Outline(*m_tree), expected);
    QCOMPARE(m_tree->Images(), TreeImages::FileView);
    QCOMPARE(m_tree->CaseCount(), 3);
    QCOMPARE(m_tree->TreeModel(), m_project->Trees().m_pTreeModel.get());
    // What the memory outline leaves to the panel: the runs in character-code order.
    QTreeWidgetItem* runs =
        FindTreeItem(*m_tree, Under({"Simulation", "Case-1", "Flow Final Results"}));
    QVERIFY(runs);
    QStringList labels;
    for (int i = 0; i < runs->childCount(); ++i) labels << runs->child(i)->text(0);
    QCOMPARE(labels, QStringList({"Run-1", "Run-10", "Run-2"}));

    // The Variable View of 2D flow and sediment results over a mesh.
    m_settings->flowResultStage = 3;
    m_settings->sedimentResultStage = 2;
    m_settings->sizeClassCount = 2;
    m_settings->variableName = "Bed Change";
    CMemoryTreeControl memoryData;
    m_project->SetDataTreeCtrl(&memoryData);
    m_project->RebuildDataTree();
    CProjectTreeCtrl variableView;
    m_project->SetDataTreeCtrl(&variableView);
    m_project->RebuildDataTree();
    QCOMPARE(Outline(variableView), memoryData.Outline());
    QCOMPARE(variableView.Images(), TreeImages::VariableView);
    QVERIFY(memoryData.Outline().find("\"Bed Change\" ") != std::string::npos);
    QCOMPARE(variableView.currentItem()->text(0), QString("Bed Change"));
  }

  // Every item shows its image, and its selected image while it is selected; the pictures of a
  // set differ from one another.
  void itemsShowTheirSetsPicturesNormalAndSelected() {
    for (const TreeImages set : {TreeImages::FileView, TreeImages::VariableView}) {
      std::vector<QImage> pictures;
      for (int i = 0; i < TreeImageCount(set); ++i) {
        const QImage picture = TreeImage(set, i).toImage();
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
          for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 128;
        QVERIFY2(drawn > 20, qPrintable(QString("image %1 is drawn").arg(i)));
        for (std::size_t j = 0; j < pictures.size(); ++j)
          QVERIFY2(pictures[j] != picture, qPrintable(QString("images %1 and %2").arg(j).arg(i)));
        pictures.push_back(picture);
      }
    }
    BuildProject(*m_tree);
    const auto checkIcons = [this](TreeImages set) {
      QTreeWidgetItemIterator it(m_tree);
      for (; *it; ++it) {
        const QIcon icon = (*it)->icon(0);
        const QImage normal = icon.pixmap(kTreeIconSize, QIcon::Normal).toImage();
        const QImage selected = icon.pixmap(kTreeIconSize, QIcon::Selected).toImage();
        QCOMPARE(normal.convertToFormat(QImage::Format_ARGB32),
                 TreeImage(set, CProjectTreeCtrl::ImageOf(*it))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(selected.convertToFormat(QImage::Format_ARGB32),
                 TreeImage(set, CProjectTreeCtrl::SelectedImageOf(*it))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32));
      }
    };
    checkIcons(TreeImages::FileView);
    // "Simulation" shows a closed folder, an open one while selected.
    QTreeWidgetItem* simulation = FindTreeItem(*m_tree, Under({"Simulation"}));
    QCOMPARE(CProjectTreeCtrl::ImageOf(simulation), 3);
    QCOMPARE(CProjectTreeCtrl::SelectedImageOf(simulation), 1);
    // Another set redraws the items already there.
    m_tree->SetImages(TreeImages::VariableView);
    checkIcons(TreeImages::VariableView);

    // On the screen: the icon area of an item is drawn, and changes with the selection.
    m_tree->SetImages(TreeImages::FileView);
    m_tree->clearSelection();
    m_tree->setCurrentItem(nullptr);
    const QRect row = m_tree->visualItemRect(simulation);
    const QRect iconArea(row.left(), row.top(), kTreeIconSize + 4, row.height());
    const QImage before = m_tree->viewport()->grab(iconArea).toImage();
    m_tree->setCurrentItem(simulation);
    const QImage after = m_tree->viewport()->grab(iconArea).toImage();
    QVERIFY(before != after);
  }

  // A handle of an item the control no longer holds (deleted with its parent, or cleared) does
  // nothing, and no handle is handed out twice.
  void handlesItNoLongerHoldsAreIgnored() {
    const TreeItemHandle root = m_tree->InsertTopLevelItem("Root", 0, 0);
    const TreeItemHandle branch = m_tree->InsertItem(root, "Branch", 3, 1);
    const TreeItemHandle leaf = m_tree->InsertItem(branch, "Leaf", 2, 2);
    QVERIFY(root != kNoTreeItem && branch != kNoTreeItem && leaf != kNoTreeItem);
    QCOMPARE(m_tree->HandleOf(m_tree->ItemOf(leaf)), leaf);
    m_tree->DeleteItem(branch);
    QCOMPARE(m_tree->ItemOf(leaf), nullptr);
    QCOMPARE(m_tree->InsertItem(leaf, "Lost", 2, 2), kNoTreeItem);
    m_tree->Expand(leaf);
    m_tree->Select(leaf);
    m_tree->SetStateImage(leaf, TreeStateShown);
    m_tree->SortChildren(branch);
    m_tree->DeleteItem(leaf);
    QCOMPARE(Outline(*m_tree), std::string("\"Root\" 0/0\n"));

    m_tree->DeleteAllItems();
    QCOMPARE(m_tree->InsertItem(root, "Lost", 2, 2), kNoTreeItem);
    m_tree->DeleteItem(root);
    const TreeItemHandle again = m_tree->InsertTopLevelItem("Root", 0, 0);
    QVERIFY(again != root && again != branch && again != leaf);
    QCOMPARE(m_tree->topLevelItemCount(), 1);
  }

  // Labels in character-code order, equal labels in the order they came, an open branch stays
  // open.
  void sortsChildrenByCharacterCodes() {
    const TreeItemHandle root = m_tree->InsertTopLevelItem("Root", 0, 0);
    for (const auto& [label, image] : std::vector<std::pair<std::string, int>>{
             {"Run-2", 1}, {"b", 1}, {"Run-10", 1}, {"B", 1}, {"Run-1", 1}, {"Run-2", 2}})
      m_tree->InsertItem(root, label, image, image);
    const TreeItemHandle open = m_tree->InsertItem(root, "A", 3, 3);
    m_tree->InsertItem(open, "Inside", 2, 2);
    m_tree->Expand(root);
    m_tree->Expand(open);
    m_tree->SortChildren(root);
    QCOMPARE(Outline(*m_tree), std::string("\"Root\" 0/0 open\n"
                                           "  \"A\" 3/3 open\n"
                                           "    \"Inside\" 2/2\n"
                                           "  \"B\" 1/1\n"
                                           "  \"Run-1\" 1/1\n"
                                           "  \"Run-10\" 1/1\n"
                                           "  \"Run-2\" 1/1\n"
                                           "  \"Run-2\" 2/2\n"
                                           "  \"b\" 1/1\n"));
  }

  // Between BeginUpdate and EndUpdate new branches wait outside the widget; at the last
  // EndUpdate the tree reads as if every call had reached it at once: sorted, expanded,
  // selected, without what was deleted meanwhile, and with handles that still work.
  void anUpdateShowsItsBranchesAtItsEndAsTheCallsMadeThem() {
    const TreeItemHandle kept = m_tree->InsertTopLevelItem("Kept", 0, 0);
    m_tree->BeginUpdate();
    m_tree->BeginUpdate();
    const TreeItemHandle root = m_tree->InsertTopLevelItem("Root", 0, 0);
    const TreeItemHandle gone = m_tree->InsertTopLevelItem("Gone", 0, 0);
    m_tree->InsertItem(kept, "Under kept", 2, 2);
    const TreeItemHandle runs = m_tree->InsertItem(root, "Runs", 3, 1);
    for (const char* label : {"Run-2", "Run-10", "Run-1", "Run-2"})
      m_tree->InsertItem(runs, label, 2, 2);
    const TreeItemHandle open = m_tree->InsertItem(runs, "A", 3, 1);
    m_tree->InsertItem(open, "Inside", 2, 2);
    const TreeItemHandle lost = m_tree->InsertItem(root, "Lost", 2, 2);
    const TreeItemHandle box = m_tree->InsertItem(root, "Layer", 5, 5);
    m_tree->SetStateImage(box, TreeStateHidden);
    m_tree->Expand(root);
    m_tree->Expand(runs);
    m_tree->Expand(open);
    m_tree->Expand(lost);
    m_tree->SortChildren(runs);
    m_tree->Select(box);
    m_tree->DeleteItem(gone);
    m_tree->DeleteItem(lost);
    m_tree->EndUpdate();
    // Still inside the outer update: only what was there before shows.
    QCOMPARE(m_tree->topLevelItemCount(), 1);
    m_tree->EndUpdate();

    QCOMPARE(Outline(*m_tree), std::string("\"Kept\" 0/0\n"
                                           "  \"Under kept\" 2/2\n"
                                           "\"Root\" 0/0 open\n"
                                           "  \"Runs\" 3/1 open\n"
                                           "    \"A\" 3/1 open\n"
                                           "      \"Inside\" 2/2\n"
                                           "    \"Run-1\" 2/2\n"
                                           "    \"Run-10\" 2/2\n"
                                           "    \"Run-2\" 2/2\n"
                                           "    \"Run-2\" 2/2\n"
                                           "  \"Layer\" 5/5 box 2 current\n"));
    QCOMPARE(m_tree->ItemOf(gone), nullptr);
    QCOMPARE(m_tree->HandleOf(m_tree->ItemOf(open)), open);
    QCOMPARE(m_tree->ItemOf(open)->treeWidget(), m_tree);
    // A sort of branches in the widget keeps working on them there.
    m_tree->InsertItem(runs, "0", 2, 2);
    m_tree->SortChildren(runs);
    QCOMPARE(m_tree->ItemOf(runs)->child(0)->text(0), QString("0"));
    QVERIFY(m_tree->ItemOf(open)->isExpanded());

    // Clearing inside an update drops what waited, with its expanding and selecting.
    m_tree->BeginUpdate();
    const TreeItemHandle dropped = m_tree->InsertTopLevelItem("Dropped", 0, 0);
    m_tree->InsertItem(dropped, "Child", 2, 2);
    m_tree->Expand(dropped);
    m_tree->Select(dropped);
    m_tree->DeleteAllItems();
    const TreeItemHandle fresh = m_tree->InsertTopLevelItem("Fresh", 0, 0);
    m_tree->InsertItem(fresh, "Child", 2, 2);
    m_tree->EndUpdate();
    QCOMPARE(Outline(*m_tree), std::string("\"Fresh\" 0/0\n"
                                           "  \"Child\" 2/2\n"));
    QCOMPARE(m_tree->ItemOf(dropped), nullptr);
    // An end without a beginning changes nothing.
    m_tree->EndUpdate();
    QVERIFY(m_tree->InsertTopLevelItem("Shown", 0, 0) != kNoTreeItem);
    QCOMPARE(m_tree->topLevelItemCount(), 2);
  }

  void labelClicksRecordAndAskTheViewsOnceBeforeTheClickEnds_data() {
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("path");  // relative to the project folder
    QTest::addColumn<QString>("meshRun");
    QTest::addColumn<QString>("flowRun");
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<int>("shapeFile");
    // -7 in itemType, caseNumber or shapeFile, "Case-7" and "Run-7": what the field held before.
    QTest::newRow("root") << kRoot << int(TreeActionRebuildTree) << -7 << ""
                          << "Case-7"
                          << "Run-7" << -7 << -7;
    QTest::newRow("Simulation") << Under({"Simulation"}) << int(TreeActionSelect) << -7 << ""
                                << "Case-7"
                                << "Run-7" << -7 << -7;
    QTest::newRow("case node") << Under({"Simulation", "Case-3"}) << int(TreeActionSelect) << -7
                               << ""
                               << "Case-7"
                               << "Run-7" << -7 << -7;
    QTest::newRow("mesh of case 3")
        << Under({"Simulation", "Case-3", "Mesh"}) << int(TreeActionOpen) << int(TreeItemMesh)
        << "reach_Case-3/reach.geo"
        << "Case-3"
        << "Run-7" << 3 << -7;
    QTest::newRow("bank-erosion history of case 3")
        << Under({"Simulation", "Case-3", "Bank Erosion History Results"}) << int(TreeActionOpen)
        << int(TreeItemBankErosionHistory) << "reach_Case-3/reach.geo_his"
        << "Case-7"
        << "Run-7" << 3 << -7;
    QTest::newRow("boundary conditions of case 1")
        << Under({"Simulation", "Case-1", "Boundary Conditions"}) << int(TreeActionOpen)
        << int(TreeItemNodeStrings) << "reach_Case-1/reach.nsg"
        << "Case-7"
        << "Run-7" << 1 << -7;
    QTest::newRow("flow run 10") << Under({"Simulation", "Case-1", "Flow Final Results", "Run-10"})
                                 << int(TreeActionOpen) << int(TreeItemFlowRun)
                                 << "reach_Case-1/reach_Run-10(0).flw"
                                 << "Case-7"
                                 << "Run-10" << 1 << -7;
    QTest::newRow("sediment run 2")
        << Under({"Simulation", "Case-1", "Sediment Final Results", "Run-2"}) << int(TreeActionOpen)
        << int(TreeItemSedimentRun) << "reach_Case-1/reach_Run-2(0).sdm"
        << "Case-7"
        << "Run-7" << 1 << -7;
    QTest::newRow("bitmap image") << Under({"Auxiliary Layers", "Bitmap Image"})
                                  << int(TreeActionOpen) << int(TreeItemBitmapImage) << ""
                                  << "Case-7"
                                  << "Run-7" << -7 << -7;
    QTest::newRow("scatter points") << Under({"Auxiliary Layers", "Scatter Points"})
                                    << int(TreeActionOpen) << int(TreeItemScatterPoints) << ""
                                    << "Case-7"
                                    << "Run-7" << -7 << -7;
    QTest::newRow("second shapefile") << Under({"Auxiliary Layers", "Shape Files", "roads.shp"})
                                      << int(TreeMenuShapeFile) << -7 << ""
                                      << "Case-7"
                                      << "Run-7" << -7 << 1;
  }
  void labelClicksRecordAndAskTheViewsOnceBeforeTheClickEnds() {
    QFETCH(QStringList, labels);
    QFETCH(int, action);
    QFETCH(int, itemType);
    QFETCH(QString, path);
    QFETCH(QString, meshRun);
    QFETCH(QString, flowRun);
    QFETCH(int, caseNumber);
    QFETCH(int, shapeFile);
    BuildProject(*m_tree);
    m_settings->treeItemType = -7;
    m_settings->treeItemPath.clear();
    m_settings->caseNumber = -7;
    m_settings->selectedShapeFile = -7;
    m_settings->meshRunName = "Case-7";
    m_settings->flowRunName = "Run-7";
    m_settings->variableName = "Water Surface";
    m_settings->variableParent = "Flow Final Results (Run-7)";
    m_settings->contextMenuPending = 0;

    ClickLabel(labels);
    QCOMPARE(m_updates.size(), std::size_t(1));
    const Snapshot& seen = m_updates[0];
    QCOMPARE(seen.hint, kTreeClickHint);
    QCOMPARE(seen.action, action);
    QCOMPARE(seen.itemType, itemType);
    QCOMPARE(QString::fromStdString(seen.path),
             path.isEmpty() ? QString() : QString::fromStdString(Path(path.toStdString())));
    QCOMPARE(QString::fromStdString(seen.meshRun), meshRun);
    QCOMPARE(QString::fromStdString(seen.flowRun), flowRun);
    QCOMPARE(seen.caseNumber, caseNumber);
    QCOMPARE(seen.shapeFile, shapeFile);
    QCOMPARE(seen.menuPending, action == TreeMenuShapeFile ? 1 : 0);
    QCOMPARE(QString::fromStdString(seen.item), labels.last());
    QCOMPARE(QString::fromStdString(seen.parent),
             labels.size() > 1 ? labels[labels.size() - 2] : QString());
    // The base class had made its selection before the views were asked.
    QCOMPARE(QString::fromStdString(seen.current), labels.last());
    QCOMPARE(m_settings->previousVariableName, std::string("Water Surface"));
    QCOMPARE(m_settings->previousMeshRunName, std::string("Case-7"));
  }

  // The box flips on each click and the views hear show or hide; the base class does not flip
  // it a second time.
  void checkBoxClicksFlipTheBoxAndShowOrHideTheLayer() {
    BuildProject(*m_tree);
    const QStringList image = Under({"Auxiliary Layers", "Bitmap Image"});
    const QStringList roads = Under({"Auxiliary Layers", "Shape Files", "roads.shp"});
    struct Step {
      QStringList labels;
      int action;
      int state;
    };
    const Step steps[] = {{image, TreeActionHideImage, TreeStateHidden},
                          {image, TreeActionShowImage, TreeStateShown},
                          {roads, TreeActionHideShapeFile, TreeStateHidden},
                          {Under({"Auxiliary Layers", "Scatter Points"}),
                           TreeActionHideScatterPoints, TreeStateHidden},
                          {roads, TreeActionShowShapeFile, TreeStateShown}};
    for (const Step& step : steps) {
      const std::size_t before = m_updates.size();
      ClickBox(step.labels);
      QCOMPARE(m_updates.size(), before + 1);
      QCOMPARE(m_updates.back().action, step.action);
      QCOMPARE(CProjectTreeCtrl::StateImageOf(FindTreeItem(*m_tree, step.labels)), step.state);
    }
    QCOMPARE(m_settings->selectedShapeFile, 1);
    QCOMPARE(m_settings->contextMenuPending, 1);
    // A box nobody owns any more (its shapefile is no longer loaded) stays as it is; the views
    // still hear of the click.
    m_settings->shapeFileNames.resize(1);
    m_settings->shapeFileCount = 1;
    m_settings->treeAction = 55;
    ClickBox(roads);
    QCOMPARE(m_updates.back().action, 55);
    QCOMPARE(CProjectTreeCtrl::StateImageOf(FindTreeItem(*m_tree, roads)), int(TreeStateShown));
    QCOMPARE(m_settings->selectedShapeFile, -1);
  }

  // A click on the root rebuilds the File View from inside the update: the click goes on
  // without the items it pressed, and the rebuild's choice of current item stays.
  void anUpdateThatRebuildsTheTreeKeepsItsSelection() {
    BuildProject(*m_tree);
    m_onUpdate = [this] {
      m_project->RebuildProjectTree();
      m_tree->Select(m_project->Trees().m_hAuxiliaryItem);
    };
    ClickLabel(kRoot);
    QCOMPARE(m_updates.size(), std::size_t(1));
    QCOMPARE(m_updates[0].action, int(TreeActionRebuildTree));
    QCOMPARE(m_tree->currentItem()->text(0), QString("Auxiliary Layers"));
    // And a case's mesh, whose case switch also rebuilds.
    ClickLabel(Under({"Simulation", "Case-3", "Mesh"}));
    QCOMPARE(m_updates.size(), std::size_t(2));
    QCOMPARE(m_tree->currentItem()->text(0), QString("Auxiliary Layers"));
    // A double click whose first press rebuilt the tree: its second press finds another item
    // than the first pressed, which the base class treats as a press; it is no further click.
    QTreeWidgetItem* mesh = FindTreeItem(*m_tree, Under({"Simulation", "Case-3", "Mesh"}));
    m_tree->scrollToItem(mesh);
    const QPoint at = m_tree->LabelRect(mesh).center();
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(m_updates.size(), std::size_t(3));
  }

  // Only a press on a label or a box is a click; selecting by the builders or the keyboard,
  // and pressing beside the label, on the expand button or below the items ask nothing.
  void onlyPressesOnALabelOrABoxAskTheViews() {
    BuildProject(*m_tree);
    QTreeWidgetItem* mesh = FindTreeItem(*m_tree, Under({"Simulation", "Case-1", "Mesh"}));
    QTreeWidgetItem* caseOne = FindTreeItem(*m_tree, Under({"Simulation", "Case-1"}));
    m_tree->Select(m_project->Trees().m_hSimulationItem);
    m_tree->setFocus();
    QTest::keyClick(m_tree, Qt::Key_Down);
    const QRect label = m_tree->LabelRect(mesh);
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {},
                      QPoint(label.right() + 30, label.center().y()));
    const QRect caseLabel = m_tree->LabelRect(caseOne);
    const QRect row = m_tree->visualItemRect(caseOne);
    const QPoint button(row.left() - m_tree->indentation() / 2, row.center().y());
    QVERIFY(!caseOne->isExpanded());
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, button);
    QVERIFY2(caseOne->isExpanded(), "the expand button still expands");
    m_tree->collapseAll();
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {},
                      QPoint(caseLabel.center().x(), m_tree->viewport()->height() - 3));
    QCOMPARE(m_updates.size(), std::size_t(0));
    // The picture of an item is not its label.
    const QRect icon = m_tree->visualItemRect(caseOne);
    QCOMPARE(m_tree->HitTest(QPoint(icon.left() + 2, icon.center().y())),
             CProjectTreeCtrl::Hit::Nowhere);
  }

  void rightClicksArmTheFramesMenuAndTheEventGoesOnToIt_data() {
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("runPath");
    QTest::newRow("case") << Under({"Simulation", "Case-3"}) << int(TreeMenuCase) << 3 << "Case-3"
                          << ""
                          << "";
    QTest::newRow("flow run") << Under({"Simulation", "Case-1", "Flow Final Results", "Run-10"})
                              << int(TreeMenuFlowRun) << 1 << "Case-1"
                              << "Run-10"
                              << "reach_Case-1/reach_Run-10(0).flw";
    QTest::newRow("sediment run") << Under({"Simulation", "Case-1", "Sediment Final Results",
                                            "Run-2"})
                                  << int(TreeMenuSedimentRun) << 1 << "Case-1"
                                  << "Run-2"
                                  << "reach_Case-1/reach_Run-2(0).sdm";
    QTest::newRow("shapefile") << Under({"Auxiliary Layers", "Shape Files", "banks.shp"})
                               << int(TreeMenuShapeFile) << -7 << "Case-7"
                               << ""
                               << "";
  }
  void rightClicksArmTheFramesMenuAndTheEventGoesOnToIt() {
    QFETCH(QStringList, labels);
    QFETCH(int, action);
    QFETCH(int, caseNumber);
    QFETCH(QString, caseName);
    QFETCH(QString, run);
    QFETCH(QString, runPath);
    BuildProject(*m_tree);
    m_tree->expandAll();
    m_settings->treeCaseNumber = -7;
    m_settings->treeCaseName = "Case-7";
    m_settings->contextMenuPending = 0;
    ClickLabel(labels, Qt::RightButton);
    ContextMenuAt(labels);
    QCOMPARE(m_updates.size(), std::size_t(0));
    QCOMPARE(m_frame->menus.size(), std::size_t(1));
    QCOMPARE(m_frame->menus[0], std::make_pair(action, 1));
    QCOMPARE(m_tree->currentItem()->text(0), labels.last());
    QCOMPARE(m_settings->treeCaseNumber, caseNumber);
    QCOMPARE(QString::fromStdString(m_settings->treeCaseName), caseName);
    if (action == TreeMenuFlowRun) {
      QCOMPARE(QString::fromStdString(m_settings->treeFlowRunName), run);
      QCOMPARE(m_settings->treeFlowRunPath, Path(runPath.toStdString()));
    } else if (action == TreeMenuSedimentRun) {
      QCOMPARE(QString::fromStdString(m_settings->treeSedimentRunName), run);
      QCOMPARE(m_settings->treeSedimentRunPath, Path(runPath.toStdString()));
    } else if (action == TreeMenuShapeFile) {
      QCOMPARE(m_settings->selectedShapeFile, 0);
    }
  }

  // A new user clicks every label and every box of a project with every kind of file, the view
  // acting on each click over the project: nothing crashes, and every file item opens a file
  // of its own case and of its own kind.
  void clickingThroughEveryItemOpensOnlyWhatItShows() {
    std::vector<std::string> files;
    for (const char* extension : {".flw_pmt", ".his", ".wq_his1", ".wq_mdw", ".wq_opt", ".ch_his",
                                  ".ch_mdw", ".ch_opt", ".sed_pmt", ".sed", ".cs_sgp"})
      for (const char* caseFolder : {"reach_Case-1/reach", "reach_Case-3/reach"})
        files.push_back(std::string(caseFolder) + extension);
    CYesToAll answers;
    CPlatform platform;
    platform.messageBoxes = &answers;
    CPlatform* previous = g_pPlatform;
    g_pPlatform = &platform;
    // No mesh is loaded; the click goes on to the view's families, whose windows show nothing.
    CCaseDataList store;
    CProjectList projects(nullptr);
    projects.AddProject(m_settings->projectBasePath, m_settings->projectBasePath);
    CViewContext context{&*m_settings, &store, &projects, nullptr, nullptr};
    CViewState state;
    TreeCalls dialogs;
    CTreeClickFamilies families(context, state, dialogs);
    CViewTreeActionTarget view(context);
    CTreeActions actions(&*m_settings, state, families.Families(), view);
    view.SetTreeControls(m_tree, nullptr);
    m_settings->meshRunName = "Case-1";
    m_onUpdate = [&actions] { actions.OnUpdate(kTreeClickHint); };
    BuildProject(*m_tree, files);
    m_project.reset();  // the view's own project is the one shown now
    view.RebuildProjectTree();

    std::vector<QStringList> every;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) every.push_back(LabelsOf(*it));
    QVERIFY(every.size() > 30);
    for (const QStringList& labels : every) {
      const std::size_t before = m_updates.size();
      ClickLabel(labels);
      QCOMPARE(m_updates.size(), before + 1);
      const Snapshot& seen = m_updates.back();
      if (labels.size() < 4 || seen.action != TreeActionOpen) continue;
      // A file of a case, or a run under one of its results folders.
      const QString caseName = labels[2];
      const QString caseFolder = QString::fromStdString(Path("reach_" + caseName.toStdString()));
      QCOMPARE(QString::fromStdString(seen.path).section('/', 0, -2), caseFolder);
      if (labels.size() == 4) {
        QVERIFY2(kFileItemTypes.count(labels[3]), qPrintable(labels.join("/")));
        QCOMPARE(seen.itemType, kFileItemTypes.at(labels[3]));
      } else {
        QCOMPARE(seen.itemType, labels[3] == "Flow Final Results" ? int(TreeItemFlowRun)
                                                                  : int(TreeItemSedimentRun));
      }
      QCOMPARE(seen.caseNumber, caseName.mid(5).toInt());
    }
    for (const QStringList& labels : every) {
      QTreeWidgetItem* item = FindTreeItem(*m_tree, labels);
      if (item && CProjectTreeCtrl::StateImageOf(item) != TreeStateNone) ClickBox(labels);
    }
    QVERIFY(answers.shown > 0);
    g_pPlatform = previous;
  }

  // With no data loaded, or on a case numbered past 999, nothing is recorded; the frame still
  // gets the event and finds no menu armed.
  void rightClicksWithoutDataOrOnCase1000RecordNothing() {
    BuildProject(*m_tree);
    const TreeItemHandle far =
        m_tree->InsertItem(m_project->Trees().m_hSimulationItem, "Case-1000", 3, 1);
    QVERIFY(far != kNoTreeItem);
    m_settings->treeAction = 55;
    m_settings->contextMenuPending = 0;
    m_settings->treeCaseName = "Case-7";
    ClickLabel(Under({"Simulation", "Case-1000"}), Qt::RightButton);
    ContextMenuAt(Under({"Simulation", "Case-1000"}));
    m_settings->dataLoaded = 0;
    ClickLabel(Under({"Simulation", "Case-3"}), Qt::RightButton);
    ContextMenuAt(Under({"Simulation", "Case-3"}));
    QCOMPARE(m_frame->menus, (std::vector<std::pair<int, int>>{{55, 0}, {55, 0}}));
    QCOMPARE(m_settings->treeCaseName, std::string("Case-7"));
    QCOMPARE(m_updates.size(), std::size_t(0));
  }
};

QOVA_QTEST_MAIN(ProjectTreeCtrlTest)
#include "ProjectTreeCtrlTest.moc"
