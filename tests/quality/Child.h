// The game binary run as a child process with its stdout read through a pipe, for the tests
// that must see a real process start, work and die.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace quality_test {

// The `tolvary` next to the test program's folder (the build's root), or $TOLVARY_BIN.
inline std::string GameBinary() {
  if (const char* env = std::getenv("TOLVARY_BIN")) return env;
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (self.parent_path().parent_path() / "tolvary").string();
}

class Child {
 public:
  // stderr goes to the pipe too when `withStderr`, else nowhere.
  explicit Child(std::vector<std::string> args, bool withStderr = false) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    if (withStderr) posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
    else posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    fd_ = fds[0];
  }
  ~Child() {
    if (pid_) { kill(pid_, SIGKILL); waitpid(pid_, nullptr, 0); }
    if (fd_ >= 0) close(fd_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ != 0; }
  const std::string& output() const { return out_; }

  // Reads what arrives for up to `seconds`; stops early at end of output or, when given, once
  // the output holds `until`. False at end of output.
  bool Read(double seconds, const std::string& until = "") {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (fd_ >= 0) {
      if (!until.empty() && out_.find(until) != std::string::npos) return true;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
      if (left <= 0) return true;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char buf[8192];
      ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) return false;
      out_.append(buf, static_cast<size_t>(n));
    }
    return false;
  }
  // SIGKILL, then everything it wrote before dying.
  void Kill() {
    if (!pid_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
    while (Read(5)) {
    }
  }
  // Reads to the end and returns the exit status (-1 when it did not exit normally).
  int Wait(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && Read(1)) {
    }
    if (!pid_) return -1;
    int status = 0;
    pid_t pid = pid_;
    if (std::chrono::steady_clock::now() >= end) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
  int fd_ = -1;
  std::string out_;
};

}  // namespace quality_test
