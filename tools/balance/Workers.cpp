/*
 * Keeps up to `jobs` child processes alive, one per seed, and gathers their exit statuses by
 * process id. The loop fills the free places, then blocks until one child ends, so a finished seed
 * makes room for the next.
 */
#include "tools/balance/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// -1 when the process could not be made.
pid_t start(uint32_t seed, const std::function<int(uint32_t)>& work) {
  std::fflush(nullptr);  // what is buffered would otherwise be written by both processes
  pid_t pid = ::fork();
  if (pid == 0) {
    // The child leaves through `_exit`, which skips the exit handlers and static destructors
    // copied from the parent; that is why it flushes by hand.
    int status = work(seed);
    std::fflush(nullptr);
    ::_exit(status);
  }
  if (pid < 0) std::fprintf(stderr, "balance_sim: cannot start the run of seed %u: %s\n", seed, std::strerror(errno));
  return pid;
}

int exitStatus(uint32_t seed, int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  std::fprintf(stderr, "balance_sim: the run of seed %u died (signal %d)\n", seed,
               WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return -1;
}

}  // namespace

std::map<uint32_t, int> runInProcesses(const std::vector<uint32_t>& seeds, unsigned jobs,
                                       const std::function<int(uint32_t)>& work) {
  std::map<uint32_t, int> statuses;
  std::map<pid_t, uint32_t> running;
  size_t next = 0;
  while (next < seeds.size() || !running.empty()) {
    // Zero jobs count as one, or no seed would ever start.
    while (next < seeds.size() && running.size() < std::max(jobs, 1u)) {
      uint32_t seed = seeds[next++];
      pid_t pid = start(seed, work);
      if (pid < 0) {
        statuses[seed] = -1;
      } else {
        running[pid] = seed;
      }
    }
    if (running.empty()) continue;
    int status = 0;
    pid_t done = ::waitpid(-1, &status, 0);
    if (done < 0) {
      if (errno == EINTR) continue;
      break;  // no child left to wait for: nothing more will finish
    }
    auto found = running.find(done);
    if (found == running.end()) continue;
    statuses[found->second] = exitStatus(found->second, status);
    running.erase(found);
  }
  // Reached with entries left only when waitpid failed, so their results are unknown.
  for (const auto& [pid, seed] : running) statuses[seed] = -1;
  return statuses;
}
