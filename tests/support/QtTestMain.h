#pragma once
// The window and drawing tests are linked into one program (WindowTestMain.cpp); each test class
// registers itself under its name with QOVA_QTEST_MAIN, and a run of the program carries out
// the one class named first on its command line, in a process of its own.

#include <QApplication>
#include <QtTest>
#include <functional>

#include "app/Application.h"

using WindowTestRun = std::function<int(int argc, char* argv[])>;

// Records a test class; returns true, so that registration can initialise a static.
bool RegisterWindowTest(const char* name, WindowTestRun run);

#define QOVA_QTEST_MAIN(TestClass)                                                                \
  namespace {                                                                                     \
  const bool kRegistered##TestClass = RegisterWindowTest(#TestClass, [](int argc, char* argv[]) { \
    TestClass test;                                                                               \
    return QTest::qExec(&test, argc, argv);                                                       \
  });                                                                                             \
  }
