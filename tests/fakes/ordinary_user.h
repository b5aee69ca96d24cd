#pragma once
// Runs a check as an ordinary user. Root may write into read-only folders
// and list unreadable ones, so a test of what such a folder does runs its
// check in a child process that has given up root first. The check returns
// what went wrong, or an empty text.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace kelvane::testing {

inline std::string AsOrdinaryUser(const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  constexpr uid_t kNobody = 65534;
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid < 0) return "no child process";
  if (pid == 0) {
    ::close(fds[0]);
    const std::string found = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? check() : "root kept";
    const ssize_t written = ::write(fds[1], found.data(), found.size());
    ::_exit(written == static_cast<ssize_t>(found.size()) ? 0 : 1);
  }
  ::close(fds[1]);
  std::string found;
  char buf[256];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) found.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) found += " (the check's process failed)";
  return found;
}

}  // namespace kelvane::testing
