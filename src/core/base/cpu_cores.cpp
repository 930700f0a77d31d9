/*
 * Works out how many threads can run at once from two limits, the CPU affinity mask and the cgroup
 * CPU quota, and takes the lower. The quota search reads the process's cgroup lines, picks the
 * directory of each relevant hierarchy and walks from the process's own group up to the root.
 * Throughout, 0 means "no limit", so unreadable files and malformed values drop out of the minimum
 * instead of lowering it.
 */
#include "core/base/cpu_cores.h"

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace klb {

namespace {

std::string leggi(const std::filesystem::path& p) {
    std::ifstream in(p);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Cores for `quota` microseconds of every `period`, rounded up; 0 = no limit.
unsigned daQuota(long long quota, long long period) {
    if (quota <= 0 || period <= 0) return 0;
    // Rounding up keeps a partial core: 150000 of every 100000 gives 2.
    return static_cast<unsigned>(std::max<long long>(1, (quota + period - 1) / period));
}

// v2 "cpu.max": "max 100000" (no limit) or "<quota> <period>".
unsigned daCpuMax(const std::string& testo) {
    std::istringstream in(testo);
    std::string quota;
    long long period = 0;
    if (!(in >> quota >> period) || quota == "max") return 0;
    try {
        return daQuota(std::stoll(quota), period);
    } catch (const std::exception&) {
        return 0;
    }
}

unsigned daCfs(const std::string& quota, const std::string& period) {
    try {
        // A missing file arrives as empty text, on which stoll throws, and so ends as no limit.
        return daQuota(std::stoll(quota), std::stoll(period));  // quota -1: no limit
    } catch (const std::exception&) {
        return 0;
    }
}

// The lowest non-zero limit found in `dir` + `percorso` and each ancestor.
template <class Leggi>
unsigned lungoIlPercorso(const std::filesystem::path& dir, std::string percorso, Leggi limite) {
    unsigned minimo = 0;
    for (;;) {
        // relative_path drops the leading slash; joining an absolute path would replace `dir`
        // altogether.
        const std::filesystem::path qui = dir / std::filesystem::path(percorso).relative_path();
        const unsigned l = limite(qui);
        if (l > 0 && (minimo == 0 || l < minimo)) minimo = l;
        // The root itself is tested before leaving: "/a/b" is followed by "/a" and then by the
        // empty path. Ancestors count because a group's quota also binds the groups beneath it.
        if (percorso.empty() || percorso == "/") break;
        const auto barra = percorso.find_last_of('/');
        percorso = barra == std::string::npos ? std::string() : percorso.substr(0, barra);
    }
    return minimo;
}

}  // namespace

unsigned cgroupCpuLimit(const std::filesystem::path& root, std::string_view cgroupFile) {
    unsigned minimo = 0;
    auto tieni = [&](unsigned l) {
        if (l > 0 && (minimo == 0 || l < minimo)) minimo = l;
    };
    std::istringstream righe{std::string(cgroupFile)};
    for (std::string riga; std::getline(righe, riga);) {
        // "id:controllers:path"
        const auto a = riga.find(':');
        // Only the first two colons separate fields, so a path may contain colons itself.
        const auto b = a == std::string::npos ? a : riga.find(':', a + 1);
        if (b == std::string::npos) continue;
        const std::string id = riga.substr(0, a), controllori = riga.substr(a + 1, b - a - 1);
        const std::string percorso = riga.substr(b + 1);
        if (id == "0" && controllori.empty()) {
            // The unified hierarchy: mounted at the root, or beside v1 ones.
            const std::filesystem::path dir =
                std::filesystem::exists(root / "cgroup.controllers") ? root : root / "unified";
            tieni(lungoIlPercorso(dir, percorso, [](const std::filesystem::path& p) {
                return daCpuMax(leggi(p / "cpu.max"));
            }));
            continue;
        }
        std::vector<std::string> nomi;
        std::istringstream lista(controllori);
        for (std::string c; std::getline(lista, c, ',');) nomi.push_back(c);
        // Whole names are compared, so "cpuset" alone does not pass for "cpu".
        if (std::find(nomi.begin(), nomi.end(), "cpu") == nomi.end()) continue;
        // Mounted as "cpu", or as the joint name ("cpu,cpuacct").
        for (const std::filesystem::path& dir : {root / "cpu", root / controllori}) {
            tieni(lungoIlPercorso(dir, percorso, [](const std::filesystem::path& p) {
                return daCfs(leggi(p / "cpu.cfs_quota_us"), leggi(p / "cpu.cfs_period_us"));
            }));
        }
    }
    return minimo;
}

unsigned usableCores() {
    unsigned n = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) n = static_cast<unsigned>(CPU_COUNT(&set));
    // Reached when the affinity call fails, for instance on a machine with more processors than
    // cpu_set_t can hold. hardware_concurrency may itself return 0, hence the floor of 1 at the
    // end.
    if (n == 0) n = std::thread::hardware_concurrency();
    const unsigned quota = cgroupCpuLimit("/sys/fs/cgroup", leggi("/proc/self/cgroup"));
    if (quota > 0) n = std::min(n, quota);
    return std::max(1u, n);
}

}  // namespace klb
