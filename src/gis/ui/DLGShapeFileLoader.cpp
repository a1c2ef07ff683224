/*
 * Lets the user pick shapefiles by moving names between two lists. The lists only mirror
 * CShapeFileLoaderValues: each button changes the values first, then ShowLists rebuilds both
 * widgets from them. Row changes made by the user travel the other way, so the values know which
 * entry a button refers to.
 */
#include "gis/ui/DLGShapeFileLoader.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIdcAddAll = 1301;
constexpr int kIdcAdd = 1302;
constexpr int kIdcRemove = 1303;
constexpr int kIdcRemoveAll = 1304;
constexpr int kIdcFound = 1299;
constexpr int kIdcToLoad = 1300;

QListWidget* MakeList(int id, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::number(id));
  return list;
}

QGroupBox* Framed(const QString& title, QWidget* content, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  // The layout moves the list under the group box, whichever parent it was created with.
  layout->addWidget(content);
  return group;
}

}  // namespace

CDLGShapeFileLoader::CDLGShapeFileLoader(const std::string& folder, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Shape File Loader");
  setModal(true);
  m_found = MakeList(kIdcFound, this);
  m_toLoad = MakeList(kIdcToLoad, this);
  auto* buttons = new QVBoxLayout;
  const std::pair<int, const char*> actions[] = {
      {kIdcAdd, ">>"}, {kIdcAddAll, ">> All"}, {kIdcRemove, "X"}, {kIdcRemoveAll, "X All"}};
  for (const auto& [id, text] : actions) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    buttons->addWidget(button);
    // One handler serves all four buttons; the ids differ, so exactly one branch runs per click.
    connect(button, &QPushButton::clicked, this, [this, id] {
      if (id == kIdcAdd) OnAdd();
      if (id == kIdcAddAll) OnAddAll();
      if (id == kIdcRemove) OnRemove();
      if (id == kIdcRemoveAll) OnRemoveAll();
    });
  }
  buttons->addStretch();
  // The row is -1 when no entry is current, which the values treat as no selection.
  connect(m_found, &QListWidget::currentRowChanged, this,
          [this](int row) { m_values.SelectFound(row); });
  connect(m_toLoad, &QListWidget::currentRowChanged, this,
          [this](int row) { m_values.SelectToLoad(row); });

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Ok)->setObjectName("1");
  box->button(QDialogButtonBox::Cancel)->setObjectName("2");
  connect(box, &QDialogButtonBox::accepted, this, &CDLGShapeFileLoader::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Framed("Found", m_found, this), 0, 0);
  layout->addLayout(buttons, 0, 1);
  layout->addWidget(Framed("To Load", m_toLoad, this), 0, 2);
  layout->addWidget(box, 1, 0, 1, 3);

  m_values.OnInitDialog(folder);
  ShowLists();
}

void CDLGShapeFileLoader::ShowLists() {
  const auto fill = [](QListWidget* list, const std::vector<std::string>& names, int selected) {
    // Clearing a list would report row changes, and those would overwrite the selection in
    // m_values with passing rows. The signals stay blocked until the list is complete.
    QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& name : names) list->addItem(QString::fromStdString(name));
    // A selection of -1 leaves no entry current.
    list->setCurrentRow(selected);
  };
  fill(m_found, m_values.Found(), m_values.SelectedFound());
  fill(m_toLoad, m_values.ToLoad(), m_values.SelectedToLoad());
}

void CDLGShapeFileLoader::OnAdd() {
  m_values.OnAdd();
  ShowLists();
}

void CDLGShapeFileLoader::OnAddAll() {
  m_values.OnAddAll();
  ShowLists();
}

void CDLGShapeFileLoader::OnRemove() {
  m_values.OnRemove();
  // The redraw also clears the highlight in "To Load", since a removal resets that selection to
  // -1.
  ShowLists();
}

void CDLGShapeFileLoader::OnRemoveAll() {
  m_values.OnRemoveAll();
  ShowLists();
}

void CDLGShapeFileLoader::accept() {
  // The names reach the settings before the dialog closes, so they are there when its caller
  // continues. Cancel goes to reject and adds nothing.
  m_values.OnOK();
  QDialog::accept();
}
