#pragma once
// Benchmarks that measure a fresh process: the benchmark program starts itself again as a child
// with a hidden first argument naming a role, so that the role runs in a process that holds
// nothing yet (no memory lent by the system, no caches, no libraries loaded). The child reports
// "name value" lines through a pipe; the parent notes when each line arrives, counted from the
// spawn, and the child's peak resident memory once it has ended.
//
// A role registers itself with RegisterChildRole at start-up; the benchmarks' main hands the
// process to it when the role's argument comes first (RunChildRoleIfAsked).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

// A role's body: its arguments (after the role's name), its exit status.
using ChildRole = std::function<int(const std::vector<std::string>& arguments)>;

inline constexpr const char* kChildRoleArgument = "--bench-child";
// The child's end of the pipe, at this descriptor in every child.
inline constexpr int kChildReportDescriptor = 3;
inline constexpr unsigned kChildLongestSeconds = 30 * 60;

inline std::map<std::string, ChildRole>& ChildRoles() {
  static std::map<std::string, ChildRole> roles;
  return roles;
}

// Returns true, so that a registration can initialise a static.
inline bool RegisterChildRole(const std::string& name, ChildRole role) {
  ChildRoles()[name] = std::move(role);
  return true;
}

// In main, before anything else: the exit status of the role named after kChildRoleArgument,
// or nothing when this process is not a child.
inline std::optional<int> RunChildRoleIfAsked(int argc, char** argv) {
  if (argc < 3 || std::strcmp(argv[1], kChildRoleArgument) != 0) return std::nullopt;
  const auto role = ChildRoles().find(argv[2]);
  if (role == ChildRoles().end()) {
    std::fprintf(stderr, "no benchmark child role \"%s\"\n", argv[2]);
    return 2;
  }
  // A child that hangs (a picture that never comes) ends, and its parent's wait with it.
  alarm(kChildLongestSeconds);
  return role->second(std::vector<std::string>(argv + 3, argv + argc));
}

// In a child: one line to the parent, at once.
inline void ReportToParent(const std::string& name, double value) {
  char line[256];
  const int length = std::snprintf(line, sizeof line, "%s %.9g\n", name.c_str(), value);
  if (length > 0 && write(kChildReportDescriptor, line, static_cast<std::size_t>(length)) < 0)
    std::perror("report to the benchmark");
}

// In a child that has said what it had to say: ends at once, without running the destructors
// and exit handlers of a program that could take as long as what was measured (and write files).
[[noreturn]] inline void EndChild(int status = 0) { _exit(status); }

struct ChildReport {
  double seconds;  // from the spawn to the line's arrival
  double value;
};

struct ChildRun {
  bool ended = false;  // ended of itself with status 0
  int status = -1;
  long peakResidentKb = 0;  // the child's own peak (wait4), not its parent's or siblings'
  std::map<std::string, ChildReport> reports;

  double Value(const std::string& name) const {
    const auto found = reports.find(name);
    return found == reports.end() ? 0.0 : found->second.value;
  }
  double Seconds(const std::string& name) const {
    const auto found = reports.find(name);
    return found == reports.end() ? 0.0 : found->second.seconds;
  }
  bool Has(const std::string& name) const { return reports.count(name) != 0; }
};

// Starts this program again as the role with these arguments, with `environment` added to (or
// replacing in) its environment, and waits for it to end.
inline ChildRun RunChild(const std::string& role, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {}) {
  ChildRun run;
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;

  std::vector<std::string> words = {"/proc/self/exe", kChildRoleArgument, role};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    if (!environment.count(entry.substr(0, entry.find('=')))) variables.push_back(entry);
  }
  for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the copy, so the child keeps only its end, at descriptor 3.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kChildReportDescriptor);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return run;
  }

  std::string pending;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      const std::size_t space = line.rfind(' ');
      if (space != std::string::npos)
        run.reports[line.substr(0, space)] = {seconds, std::atof(line.c_str() + space + 1)};
    }
  }
  close(pipeEnds[0]);

  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) == child) {
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakResidentKb = usage.ru_maxrss;
  }
  return run;
}
