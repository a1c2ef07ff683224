#pragma once
// The one application object of the window benchmarks, made on first use: offscreen unless a
// platform is named, so that the benchmarks run without a display.

#include <QApplication>

inline QApplication& OffscreenApplication() {
  static int argc = 1;
  static char name[] = "qova_ui_bench";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the widgets of static fixtures may outlive main.
  static QApplication* application = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *application;
}
