// The solver as the window tests meet it: it writes where it was started and with how many
// arguments into "solver.record" of its working folder, keeps running for a while (so a test
// can see that the program did not wait for it) and then writes "solver.done".

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char**) {
  const std::filesystem::path folder = std::filesystem::current_path();
  std::ofstream(folder / "solver.record") << folder.string() << '\n' << (argc - 1) << '\n';
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  std::ofstream(folder / "solver.done") << "done\n";
  return 0;
}
