// Whole runs of a built program, for benchmarks of the time from start to exit:
// the program in script mode, its keys on standard input from a file, its
// transcript thrown away. Programs are found in build/bin, beside build/bench.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace nt::bench {

// The path of a program built beside the benchmark executable.
inline std::string ProgramPath(const std::string& name) {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./x");
  dir.erase(dir.rfind('/'));
  return dir + "/../bin/" + name;
}

// Runs the program once with the arguments and the keys, and returns the seconds
// from start to exit; -1 when it could not be started or did not exit with code 0.
inline double RunProgramSeconds(const std::string& name, const std::vector<std::string>& args,
                                const std::string& keys = "") {
  char keys_path[] = "/tmp/nt-bench-keysXXXXXX";
  int keys_fd = mkstemp(keys_path);
  if (keys_fd < 0) return -1;
  unlink(keys_path);
  if (write(keys_fd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return -1;
  lseek(keys_fd, 0, SEEK_SET);

  const std::string path = ProgramPath(name);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env_text{"NT_CONSOLE=script"};
  for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, keys_fd, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(keys_fd);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  auto stop = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(stop - start).count();
}

// The processor time of all children that have ended so far, in seconds. A
// run's share of it is disturbed less by a busy machine than its wall time.
inline double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace nt::bench

// A Google Benchmark body that times whole runs with manual timing, for example
//   void BM_Run(benchmark::State& s) {
//     NT_BENCH_RUN(s, "power-mod", (std::vector<std::string>{"3", "5", "7"}), "");
//   }
//   BENCHMARK(BM_Run)->UseManualTime()->Unit(benchmark::kMillisecond);
#define NT_BENCH_RUN(state, name, args, keys)                         \
  for (auto _ : state) {                                              \
    double seconds = nt::bench::RunProgramSeconds(name, args, keys);  \
    if (seconds < 0) {                                                \
      state.SkipWithError("the program did not run to a normal end"); \
      break;                                                          \
    }                                                                 \
    state.SetIterationTime(seconds);                                  \
  }

// The same, timing each run by the processor time it took.
#define NT_BENCH_RUN_CPU(state, name, args, keys)                     \
  for (auto _ : state) {                                              \
    const double before = nt::bench::ChildrenCpuSeconds();            \
    if (nt::bench::RunProgramSeconds(name, args, keys) < 0) {         \
      state.SkipWithError("the program did not run to a normal end"); \
      break;                                                          \
    }                                                                 \
    state.SetIterationTime(nt::bench::ChildrenCpuSeconds() - before); \
  }
