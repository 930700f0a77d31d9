#pragma once
// How many cores this process may really use: the processors of its CPU
// affinity (taskset, a container's cpuset), fewer when a cgroup CPU quota
// allows less time than that. hardware_concurrency() counts every processor
// of the machine, and threads beyond the usable cores only take turns.
#include <filesystem>
#include <string_view>

namespace klb {

// The usable cores, at least 1; counted afresh on every call (cheap: one
// system call and a few small files).
unsigned usableCores();

// The cores a cgroup CPU quota allows, rounded up, or 0 when no quota
// applies. `cgroupFile` is the text of /proc/self/cgroup; the quota files are
// looked for under `root` (normally /sys/fs/cgroup) along the process's
// cgroup path and its ancestors: cgroup v2 "cpu.max" ("max 100000" or
// "200000 100000"), cgroup v1 "cpu.cfs_quota_us" and "cpu.cfs_period_us".
unsigned cgroupCpuLimit(const std::filesystem::path& root, std::string_view cgroupFile);

}  // namespace klb
