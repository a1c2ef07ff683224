#pragma once
// main() of a window or drawing test: the program's OpenGL format and locale, then the test.
//
// Graphics drivers are unloaded at exit, and the leak checker cannot name what an unloaded
// library left behind; so every library still loaded after the tests is pinned, and its
// reports can be matched by the suppression file like any other system library's.

#include <dlfcn.h>
#include <link.h>

#include <QApplication>
#include <QtTest>

#include "app/Application.h"

inline void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0] != '\0')
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

#define QOVA_QTEST_MAIN(TestClass)              \
  int main(int argc, char* argv[]) {            \
    ConfigureOpenGLFormat();                    \
    QApplication application(argc, argv);       \
    UseCNumericLocale();                        \
    int result;                                 \
    {                                           \
      TestClass test;                           \
      result = QTest::qExec(&test, argc, argv); \
    }                                           \
    PinLoadedLibraries();                       \
    return result;                              \
  }
