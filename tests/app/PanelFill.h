#pragma once
// A docking panel's child fills the panel: docked, resized, floated and resized again, the
// child covers the panel's area under its title at each step.

#include <QDockWidget>
#include <QMainWindow>
#include <QtTest>

// The panel sits in the window; it keeps a small frame at most and its title on top.
inline bool ChildCoversPanel(const QDockWidget& panel, const QWidget& child) {
  constexpr int kFrame = 4;
  constexpr int kTitle = 40;
  const QRect area = child.geometry();
  return child.parentWidget() == &panel && child.isVisible() && area.left() <= kFrame &&
         area.top() <= kTitle && area.right() >= panel.width() - 1 - kFrame &&
         area.bottom() >= panel.height() - 1 - kFrame;
}

inline void VerifyChildFillsPanel(QMainWindow& window, QDockWidget& panel, QWidget& child) {
  window.setCentralWidget(new QWidget());
  window.addDockWidget(Qt::LeftDockWidgetArea, &panel);
  window.resize(900, 600);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(panel.widget(), &child);
  QTRY_VERIFY(ChildCoversPanel(panel, child));

  for (const int width : {420, 260}) {
    window.resizeDocks({&panel}, {width}, Qt::Horizontal);
    QTRY_COMPARE(panel.width(), width);
    QTRY_VERIFY(ChildCoversPanel(panel, child));
  }
  window.resize(900, 750);
  QTRY_VERIFY(ChildCoversPanel(panel, child));

  panel.setFloating(true);
  QTRY_VERIFY(ChildCoversPanel(panel, child));
  for (const QSize size : {QSize(330, 240), QSize(510, 390)}) {
    panel.resize(size);
    QTRY_COMPARE(panel.size(), size);
    QTRY_VERIFY(ChildCoversPanel(panel, child));
  }
  panel.setFloating(false);
  QTRY_VERIFY(ChildCoversPanel(panel, child));
}
