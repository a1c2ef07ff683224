#pragma once
// What the display page tests share: a scene whose current plot layer is bound to a small mesh,
// a sheet to host a page in, the scripted platform that fails a test for any message nobody
// expected, and finding, typing into and picking from controls by their labels as a user would.

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "FixedAdvanceFonts.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "dialogs/ui/PropertySheet.h"
#include "model/MeshNode.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"

// A scene whose current plot layer is bound to a 2 x 2 mesh with values from -1.5 to 8.25, shown
// from 0 to 10.
class CMeshLayerScene {
 public:
  CMeshLayerScene() : m_nodes(4), m_values("Water Depth", 1) {
    scene.Initialize(&fonts);
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) m_nodes[static_cast<std::size_t>(j * 2 + i)].Set(i, j, 0.0, 0);
    layer->SetGrid(m_nodes.data(), 2, 2, 1);
    const double data[] = {-1.5, 0.5, 2.0, 8.25};
    m_values.SetValues(data, 4);
    layer->SetVariableValues(&m_values);
    layer->SetDisplayRange(0.0, 10.0);
  }

  CSettingsScope settings;
  CFixedAdvanceFonts fonts;

 private:
  // The layer points into these; they outlive the scene.
  std::vector<CMeshNode> m_nodes;
  CVariable m_values;

 public:
  CScene scene;
  CPlotLayer* layer = nullptr;
};

// The scripted platform of one test: a message box, file or colour dialog the test did not queue
// an answer for, or an answer left unused, fails the test when it ends.
class CPageTestPlatform {
 public:
  CPageTestPlatform()
      : m_platform([this](const std::string& failure) { m_failures.push_back(failure); }) {}

  CScriptedPlatform& operator*() { return m_platform; }
  CScriptedPlatform* operator->() { return &m_platform; }

  // Called from the test's cleanup.
  void VerifyNothingUnexpected() {
    QCOMPARE(m_platform.UnusedAnswers(), std::size_t{0});
    for (const std::string& failure : m_failures) qWarning("%s", failure.c_str());
    QVERIFY(m_failures.empty());
  }

 private:
  std::vector<std::string> m_failures;
  CScriptedPlatform m_platform;
};

// A refusal of the data exchange as the user sees it.
inline void CompareRefusal(const MessageRecord& shown, const QString& text) {
  QCOMPARE(QString::fromStdString(shown.text), text);
  QCOMPARE(shown.caption, std::string("QOVA_GUI"));
  QCOMPARE(shown.buttons, MessageButtons::Ok);
  QCOMPARE(shown.icon, MessageIcon::Exclamation);
}

// A sheet holding one page, shown and active.
class CPageSheet {
 public:
  explicit CPageSheet(CPropertyPage* page) : sheet("Display Options") { sheet.AddPage(page); }

  void Show() {
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    // Another program on the same display may hold the activation for a moment.
    for (int attempt = 0; attempt < 5 && !sheet.isActiveWindow(); ++attempt) {
      sheet.raise();
      sheet.activateWindow();
      if (QTest::qWaitForWindowActive(&sheet, 1000)) break;
    }
    QVERIFY(sheet.isActiveWindow());
  }

  bool ApplyEnabled() const { return sheet.ApplyButton()->isEnabled(); }

  CPropertySheet sheet;
};

// The one control of type T under `root` whose accessible name (its label) is `name`; null when
// there is none or more than one.
template <typename T>
T* FindControl(const QWidget* root, const QString& name) {
  T* found = nullptr;
  for (T* control : root->findChildren<T*>()) {
    if (control->accessibleName() != name) continue;
    if (found) return nullptr;
    found = control;
  }
  return found;
}

// The group box titled `title` under `root`.
inline QGroupBox* FindGroup(const QWidget* root, const QString& title) {
  for (QGroupBox* group : root->findChildren<QGroupBox*>())
    if (group->title() == title) return group;
  return nullptr;
}

// Replaces the text of an edit by typing, as a user who selects all first.
inline void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus(Qt::MouseFocusReason);
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

// Opens the combo's list and clicks the entry with `text`.
inline void PickEntry(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  QVERIFY2(index >= 0, qPrintable("no entry " + text));
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  const QModelIndex entry = list->model()->index(index, combo->modelColumn());
  list->scrollTo(entry);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(combo->currentIndex(), index);
}
