#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// Runs `work(seed)` for each seed in a process of its own, at most `jobs` at a time. The game's
// singletons are process-wide, so processes keep the seeds' runs apart; the caller must not have
// started any of them before. Returns each seed's exit status: what `work` returned, or −1 when
// its process could not start or died.
std::map<uint32_t, int> runInProcesses(const std::vector<uint32_t>& seeds, unsigned jobs,
                                       const std::function<int(uint32_t)>& work);
