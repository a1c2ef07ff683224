// main() of the window and drawing tests: the program's OpenGL format and locale, then the
// test class named first on the command line, with the rest of the line given to Qt Test.
//
// Graphics drivers are unloaded at exit, and the leak checker cannot name what an unloaded
// library left behind; so every library still loaded after the tests is pinned, and its
// reports can be matched by the suppression file like any other system library's.

#include <dlfcn.h>
#include <link.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "QtTestMain.h"
#include "app/Application.h"

namespace {

std::map<std::string, WindowTestRun>& Registry() {
  static std::map<std::string, WindowTestRun> registry;
  return registry;
}

void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0] != '\0')
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

int ListClasses(const char* program) {
  std::fprintf(stderr, "usage: %s <test class> [Qt Test options]\ntest classes:\n", program);
  for (const auto& [name, run] : Registry()) std::fprintf(stderr, "  %s\n", name.c_str());
  return 2;
}

}  // namespace

bool RegisterWindowTest(const char* name, WindowTestRun run) {
  Registry().emplace(name, std::move(run));
  return true;
}

int main(int argc, char* argv[]) {
  if (argc < 2) return ListClasses(argv[0]);
  const auto test = Registry().find(argv[1]);
  if (test == Registry().end()) return ListClasses(argv[0]);
  // Qt Test sees the program name and the options after the class.
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);

  ConfigureOpenGLFormat();
  QApplication application(count, arguments.data());
  UseCNumericLocale();
  const int result = test->second(count, arguments.data());
  PinLoadedLibraries();
  return result;
}
