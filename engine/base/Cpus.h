#pragma once
#include <sched.h>

#include <algorithm>
#include <thread>

namespace engine {

// The CPUs this process may run on: a CI runner or taskset may allow fewer than the machine has.
inline unsigned usableCpus() {
  cpu_set_t allowed;
  if (::sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace engine
