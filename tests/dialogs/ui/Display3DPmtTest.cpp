// The 3D Rotation page in a sheet: a dragged slider turns the scene and has the owner redraw at
// once, before anything is stored, and Cancel does not undo it; the edits and the preset view
// directions count only when the page is stored; a typed angle reopens with its slider
// truncated; in plan view the page is all disabled.

#include "dialogs/ui/Display3DPmt.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <memory>

#include "DisplayPageHarness.h"
#include "PageControls.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "dialogs/DisplayOptionsOwner.h"
#include "render/Scene.h"

namespace {

// Stands in for the view: counts what the page asks of it and what the scene showed then.
class CountingOwner : public IDisplayOptionsOwner {
 public:
  // The scene is borrowed and has to outlive the owner. It may be null, in which case 0 is
  // recorded as the angle.
  explicit CountingOwner(const CScene* scene) : m_scene(scene) {}

  int OnDisplayOptionsApplied(int, int) override {
    // Counts the calls that report stored options. Dragging alone must leave it at 0.
    ++applied;
    return 0;
  }
  int OnRedrawRequest(int id, int unused) override {
    redrawIds.push_back(id);
    unusedArguments.push_back(unused);
    // Read inside the callback, because only this moment shows whether the scene was turned before
    // the redraw was requested. Afterwards the angle would look the same either way.
    rotationXAtRedraw.push_back(m_scene ? m_scene->GetRotationX() : 0.0);
    return 0;
  }

  int applied = 0;
  std::vector<int> redrawIds;
  std::vector<int> unusedArguments;
  std::vector<double> rotationXAtRedraw;

 private:
  const CScene* m_scene;
};

// The order is used as an index too: 0, 1 and 2 stand for X, Y and Z in the lists of angles and in
// the axis column of the test data.
const QStringList kAxes{"X", "Y", "Z"};

// A page in its sheet, with the controls found by their labels. The scene and the owner are passed
// on as plain pointers, so a test declares the owner before the sheet.
struct RotationSheet {
  RotationSheet(CScene* scene, IDisplayOptionsOwner* owner)
      : page(std::make_unique<CDisplay3DPmt>(scene, owner)),
        sheet(std::make_unique<CPropertySheet>("Display Options")) {
    // The sheet gets only a plain pointer; the page remains owned by this struct.
    sheet->AddPage(page.get());
    // Wide enough that every degree of a slider has a pixel of its own.
    sheet->resize(1000, 400);
  }
  // The sheet goes first, while the page it was given still exists. The order of the two members
  // has the same effect, so keep `sheet` declared after `page`.
  ~RotationSheet() { sheet.reset(); }

  QSlider* Slider(const QString& axis) const { return FindControl<QSlider>(page.get(), axis); }
  QLineEdit* Edit(const QString& axis) const {
    // The edit's label is the axis with " angle" added, which keeps it apart from the slider
    // labelled with the axis alone.
    return FindControl<QLineEdit>(page.get(), axis + " angle");
  }
  QComboBox* Plane() const { return FindControl<QComboBox>(page.get(), "Select Specific Plane"); }
  QStringList EditTexts() const {
    QStringList texts;
    for (const QString& axis : kAxes) texts << Edit(axis)->text();
    return texts;
  }
  QList<int> SliderPositions() const {
    QList<int> positions;
    for (const QString& axis : kAxes) positions << Slider(axis)->value();
    return positions;
  }

  std::unique_ptr<CDisplay3DPmt> page;
  std::unique_ptr<CPropertySheet> sheet;
};

// Drags the slider's handle with the mouse to where the slider shows `value`, as a hand does:
// pressed on the handle, moved in steps, released. False when no pixel of the slider stands for
// the value (a slider narrower than its range).
bool DragSlider(QSlider* slider, int value) {
  // QSlider fills such an option itself only in a protected method, so it is rebuilt here from the
  // public getters. The style needs it to tell where the handle and the groove lie.
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.tickPosition = slider->tickPosition();
  option.tickInterval = slider->tickInterval();
  option.upsideDown = slider->invertedAppearance();
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  QStyle* style = slider->style();
  const QRect handle =
      style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
  const QRect groove =
      style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
  // The left edge of the handle can travel only the groove's width less its own. A span of 720
  // pixels for the 360 degrees gives two pixels to a degree; 45 lies 225 degrees from the left
  // end, near pixel 450.
  const int span = groove.width() - handle.width();
  // Stays -1 until a pixel is found that the style maps to the value. The loop ends at the first
  // one.
  int offset = -1;
  for (int pixel = 0; pixel <= span && offset < 0; ++pixel)
    if (QStyle::sliderValueFromPosition(slider->minimum(), slider->maximum(), pixel, span) == value)
      offset = pixel;
  // Returns before a mouse event is sent, so the slider has not moved.
  if (offset < 0) return false;
  const QPoint start = handle.center();
  // The slider keeps where on the handle it was grabbed.
  const int x = groove.x() + offset + (start.x() - handle.x());
  // Pressed at the centre of the handle, so the press grabs it; a press on the groove beside it
  // would be handled as a step or a jump instead.
  QTest::mousePress(slider, Qt::LeftButton, {}, start);
  const int steps = 4;
  // Multiplying before dividing makes the last step land exactly on x. From 100 to 150 the moves
  // go to 112, 125, 137 and 150.
  for (int i = 1; i <= steps; ++i)
    QTest::mouseMove(slider, QPoint(start.x() + (x - start.x()) * i / steps, start.y()));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, start.y()));
  // Also false for a disabled slider, which ignores the mouse and keeps its value. The plan view
  // test relies on this.
  return slider->value() == value;
}

}  // namespace

// init() leaves a scene turned to 12.5, -33.25 and 170 outside plan view; a test that needs
// another state changes it before building its RotationSheet.
class Display3DPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CSettingsScope> m_settings;
  std::unique_ptr<CScene> m_scene;

  void Turn(double x, double y, double z) {
    m_scene->SetRotationX(x);
    m_scene->SetRotationY(y);
    m_scene->SetRotationZ(z);
  }
  // Angles in the order X, Y, Z, read from the scene itself, so a comparison shows what was really
  // stored and not what the page displays.
  QList<double> Turned() const {
    return {m_scene->GetRotationX(), m_scene->GetRotationY(), m_scene->GetRotationZ()};
  }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_settings = std::make_unique<CSettingsScope>();
    m_scene = std::make_unique<CScene>();
    m_scene->Initialize(nullptr, SettingsWindow());
    // Outside plan view the page's controls are enabled, which most of the tests need.
    m_scene->SetPlanView(0);
    // Two angles have fractions, one of them negative, so a slider that rounds or one that cuts
    // off downwards would be noticed.
    Turn(12.5, -33.25, 170.0);
  }

  void cleanup() {
    m_scene.reset();
    m_settings.reset();
    // Checked after the scene and the settings are gone, so a message raised while they are taken
    // down is counted as well.
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void showsTheAnglesAndStoresThemBackUnchanged() {
    CountingOwner owner(m_scene.get());
    RotationSheet host(m_scene.get(), &owner);
    QVERIFY(ShowAndActivate(*host.sheet));
    QCOMPARE(host.EditTexts(), QStringList({"12.5", "-33.25", "170"}));
    // Fractions are cut towards zero: -33.25 gives -33, where rounding down would give -34. The
    // edits keep the full angle.
    QCOMPARE(host.SliderPositions(), QList<int>({12, -33, 170}));
    for (const QString& axis : kAxes) {
      QSlider* slider = host.Slider(axis);
      QCOMPARE(slider->minimum(), -180);
      QCOMPARE(slider->maximum(), 180);
      QCOMPARE(slider->tickInterval(), 10);
      QVERIFY(slider->isEnabled());
    }
    QComboBox* plane = host.Plane();
    QCOMPARE(plane->count(), 7);
    // No preset is shown as chosen, since the page does not work out whether the angles match one.
    QCOMPARE(plane->currentText(), QString());
    QCOMPARE(plane->itemText(4), QString("-YZ Plane"));
    // Showing the page neither redraws nor marks it.
    QVERIFY(owner.redrawIds.empty());
    QVERIFY(!host.sheet->ApplyButton()->isEnabled());

    // The scene is turned behind the page's back. Without this the check below would pass even if
    // storing did nothing. The fractions that come back show that the edits are stored and not the
    // sliders' whole degrees.
    Turn(1.0, 2.0, 3.0);
    QVERIFY(host.page->SaveSettings());
    QCOMPARE(Turned(), QList<double>({12.5, -33.25, 170.0}));
  }

  void planViewDisablesEveryControlAndStoresTheAnglesUnchanged() {
    // Set before the page is built and shown, so that it opens with its controls disabled.
    m_scene->SetPlanView(1);
    CountingOwner owner(m_scene.get());
    RotationSheet host(m_scene.get(), &owner);
    QVERIFY(ShowAndActivate(*host.sheet));
    for (const QString& axis : kAxes) {
      QVERIFY2(!host.Slider(axis)->isEnabled(), qPrintable(axis));
      QVERIFY2(!host.Edit(axis)->isEnabled(), qPrintable(axis));
    }
    QVERIFY(!host.Plane()->isEnabled());
    // The slider ignores the mouse and stays at 12, so the helper reports that 45 was not reached.
    QVERIFY(!DragSlider(host.Slider("X"), 45));
    QCOMPARE(m_scene->GetRotationX(), 12.5);
    QVERIFY(owner.redrawIds.empty());
    Turn(0.0, 0.0, 0.0);
    // A disabled page still stores: the angles it opened with replace the zeros set just before.
    QVERIFY(host.page->SaveSettings());
    QCOMPARE(Turned(), QList<double>({12.5, -33.25, 170.0}));
  }

  void draggedSliderTurnsTheSceneAndRedrawsBeforeAnyStore_data() {
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("id");
    // The first column is the index into kAxes, the second the id the owner must get with each
    // redraw. It differs by axis, so the owner can tell the sliders apart.
    QTest::newRow("X") << 0 << 1160;
    QTest::newRow("Y") << 1 << 1161;
    QTest::newRow("Z") << 2 << 1162;
  }

  void draggedSliderTurnsTheSceneAndRedrawsBeforeAnyStore() {
    QFETCH(int, axis);
    QFETCH(int, id);
    CountingOwner owner(m_scene.get());
    RotationSheet host(m_scene.get(), &owner);
    QVERIFY(ShowAndActivate(*host.sheet));
    QSlider* slider = host.Slider(kAxes[axis]);
    QVERIFY(DragSlider(slider, 45));
    QCOMPARE(slider->value(), 45);

    // Only the dragged axis may change. The other two keep their fractions, which shows that they
    // were not written back from their sliders.
    QList<double> expected{12.5, -33.25, 170.0};
    expected[axis] = 45.0;
    QCOMPARE(Turned(), expected);
    // How many redraws there are depends on how many of the mouse moves change the value, so only
    // their presence and their arguments are checked.
    QVERIFY(!owner.redrawIds.empty());
    for (std::size_t i = 0; i < owner.redrawIds.size(); ++i) {
      QCOMPARE(owner.redrawIds[i], id);
      QCOMPARE(owner.unusedArguments[i], 0);
    }
    // The scene has turned although nothing was applied; the Apply button is on because the page
    // still counts as changed.
    QCOMPARE(owner.applied, 0);
    QCOMPARE(host.Edit(kAxes[axis])->text(), QString("45"));
    QVERIFY(host.sheet->ApplyButton()->isEnabled());
  }

  void sceneIsTurnedWhenTheOwnerIsAskedToRedraw() {
    CountingOwner owner(m_scene.get());
    RotationSheet host(m_scene.get(), &owner);
    QVERIFY(ShowAndActivate(*host.sheet));
    QVERIFY(DragSlider(host.Slider("X"), 45));
    QVERIFY(!owner.rotationXAtRedraw.empty());
    // Every redraw already sees the scene turned on the way to 45, never the angle before.
    double previous = 12.5;
    for (double seen : owner.rotationXAtRedraw) {
      // The drag runs from 12 up to 45, so each redraw has to see a larger angle than the one
      // before. A redraw requested ahead of the turn would see 12.5 first, and a repeated one
      // would see the same angle twice.
      QVERIFY(seen > previous);
      previous = seen;
    }
    QCOMPARE(previous, 45.0);
  }

  void cancelDoesNotUndoATurnedSlider() {
    CountingOwner owner(m_scene.get());
    RotationSheet host(m_scene.get(), &owner);
    QVERIFY(ShowAndActivate(*host.sheet));
    QVERIFY(DragSlider(host.Slider("X"), 45));
    // A preset chosen afterwards is not stored by Cancel.
    QVERIFY(PickEntry(host.Plane(), "-YZ Plane"));
    // Two changes are open now: the drag already turned the scene, the preset is only in the
    // controls. Ending at 45, -33.25, 170 shows that Cancel neither undid the first nor stored the
    // second, which would give 0, -90, 0.
    QTest::mouseClick(host.sheet->CancelButton(), Qt::LeftButton);
    QCOMPARE(host.sheet->result(), int(QDialog::Rejected));
    QCOMPARE(Turned(), QList<double>({45.0, -33.25, 170.0}));
  }

  void presetSetsTheControlsAndTurnsTheSceneOnlyWhenStored() {
    CountingOwner owner(m_scene.get());
    RotationSheet host(m_scene.get(), &owner);
    QVERIFY(ShowAndActivate(*host.sheet));
    QVERIFY(PickEntry(host.Plane(), "-YZ Plane"));
    QCOMPARE(host.EditTexts(), QStringList({"0", "-90", "0"}));
    // The page moves the sliders itself here. That must not take the path of a drag, or the scene
    // would turn and redraw before the preset is stored.
    QCOMPARE(host.SliderPositions(), QList<int>({0, -90, 0}));
    QCOMPARE(Turned(), QList<double>({12.5, -33.25, 170.0}));
    QVERIFY(owner.redrawIds.empty());
    QVERIFY(host.sheet->ApplyButton()->isEnabled());

    QVERIFY(host.page->SaveSettings());
    QCOMPARE(Turned(), QList<double>({0.0, -90.0, 0.0}));
    // Storing also clears the page's mark, so Apply goes off again.
    QVERIFY(!host.sheet->ApplyButton()->isEnabled());
  }

  void typedAngleStoresAsTypedAndReopensWithTheSliderTruncated() {
    CountingOwner owner(m_scene.get());
    {
      // The inner block ends the first sheet before the second one is opened, so the reopened page
      // can get the angle only from the scene.
      RotationSheet host(m_scene.get(), &owner);
      QVERIFY(ShowAndActivate(*host.sheet));
      QLineEdit* edit = host.Edit("X");
      // With the old text selected, the typed keys replace it instead of being added to it.
      edit->selectAll();
      QTest::keyClicks(edit, "30.7");
      QVERIFY(host.sheet->ApplyButton()->isEnabled());
      // Typing turns nothing: the slider stays on the stored angle.
      QCOMPARE(host.Slider("X")->value(), 12);
      QCOMPARE(m_scene->GetRotationX(), 12.5);
      QVERIFY(owner.redrawIds.empty());
      QVERIFY(host.page->SaveSettings());
      // Stored from the edit, not from the slider, which still stands at 12.
      QCOMPARE(Turned(), QList<double>({30.7, -33.25, 170.0}));
    }
    RotationSheet reopened(m_scene.get(), &owner);
    QVERIFY(ShowAndActivate(*reopened.sheet));
    // Cut off and not rounded, which would give 31. The edit next to it still shows the full 30.7.
    QCOMPARE(reopened.Slider("X")->value(), 30);
    QCOMPARE(reopened.Edit("X")->text(), QString("30.7"));
  }

  void refusedEditShowsTheMessageAndTurnsNothing() {
    CountingOwner owner(m_scene.get());
    RotationSheet host(m_scene.get(), &owner);
    QVERIFY(ShowAndActivate(*host.sheet));
    // A valid change ahead of the refused one. Since X is still 12.5 at the end, all edits must be
    // accepted before the first angle is set.
    host.Edit("X")->setText("10");
    QLineEdit* refused = host.Edit("Y");
    refused->setText("steep");
    // The focus is put elsewhere first, so finding it on the Y edit afterwards can only come from
    // the refusal.
    host.sheet->OkButton()->setFocus();

    (*m_platform)->ExpectNotice();
    QVERIFY(!host.page->SaveSettings());
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    const MessageRecord& shown = (*m_platform)->Messages()[0];
    CompareRefusal(shown, "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), refused);
    QCOMPARE(Turned(), QList<double>({12.5, -33.25, 170.0}));
  }

  void pageWithoutSceneOrOwnerTurnsNothing() {
    // Without a scene the angles start at 0 and the page is not treated as plan view, so its
    // controls work. Dragging and storing have to skip the missing scene and owner.
    RotationSheet host(nullptr, nullptr);
    QVERIFY(ShowAndActivate(*host.sheet));
    QCOMPARE(host.EditTexts(), QStringList({"0", "0", "0"}));
    QVERIFY(host.Slider("X")->isEnabled());
    QVERIFY(DragSlider(host.Slider("X"), 45));
    QCOMPARE(host.Edit("X")->text(), QString("45"));
    QVERIFY(host.page->SaveSettings());
    // The fixture's own scene was not given to this page and must be untouched, which rules out
    // that the page reaches a scene by another way.
    QCOMPARE(Turned(), QList<double>({12.5, -33.25, 170.0}));
  }
};

// Builds the test program around this one class. The .moc include below has to stay last, because
// the generated code needs the full class definition.
QOVA_QTEST_MAIN(Display3DPmtTest)
#include "Display3DPmtTest.moc"
