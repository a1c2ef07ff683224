// The solver as the window tests meet it: it writes where it was started and with how many
// arguments into "solver.record" of its working folder, then runs until the test writes
// "solver.go" beside it (so a test can see that the program did not wait for it, however slow
// the machine), and then writes "solver.done". It ends without a word when its folder goes, so
// that a test that fails before its go leaves no solver behind; and it writes "solver.done" on
// its own after a long while, so that a program that waits for it comes back, to find the
// solver done.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr auto kPoll = std::chrono::milliseconds(10);
constexpr auto kGiveUp = std::chrono::minutes(2);

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

}  // namespace

int main(int argc, char**) {
  const fs::path folder = fs::current_path();
  std::ofstream(folder / "solver.record") << folder.string() << '\n' << (argc - 1) << '\n';
  const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
  while (!Exists(folder / "solver.go") && std::chrono::steady_clock::now() < giveUp) {
    if (!Exists(folder)) return 1;
    std::this_thread::sleep_for(kPoll);
  }
  std::ofstream(folder / "solver.done") << "done\n";
  return 0;
}
