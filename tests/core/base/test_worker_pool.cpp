// The count of usable cores and the shared pool of worker threads.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/base/cpu_cores.h"
#include "core/base/worker_pool.h"
#include "core/testutil.h"

namespace klb {
namespace {

void scrivi(const std::filesystem::path& p, const std::string& testo) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << testo;
}

// The affinity mask restricted for one test, restored after it.
class MascheraRistretta {
public:
    MascheraRistretta() { sched_getaffinity(0, sizeof vecchia_, &vecchia_); }
    ~MascheraRistretta() { sched_setaffinity(0, sizeof vecchia_, &vecchia_); }
    // Keeps the first `n` processors of the old mask; false if it has fewer.
    bool tieni(int n) {
        cpu_set_t nuova;
        CPU_ZERO(&nuova);
        int messi = 0;
        for (int c = 0; c < CPU_SETSIZE && messi < n; ++c)
            if (CPU_ISSET(c, &vecchia_)) {
                CPU_SET(c, &nuova);
                ++messi;
            }
        return messi == n && sched_setaffinity(0, sizeof nuova, &nuova) == 0;
    }
    int vecchie() const { return CPU_COUNT(&vecchia_); }

private:
    cpu_set_t vecchia_;
};

TEST(UsableCores, FollowTheAffinityMask) {
    MascheraRistretta m;
    const unsigned quota = cgroupCpuLimit("/sys/fs/cgroup", test::readFile("/proc/self/cgroup"));
    auto attese = [&](unsigned n) { return quota > 0 ? std::min(n, quota) : n; };
    EXPECT_EQ(usableCores(), attese(static_cast<unsigned>(m.vecchie())));
    for (int n : {1, 2, 3}) {
        if (n > m.vecchie()) break;
        ASSERT_TRUE(m.tieni(n));
        EXPECT_EQ(usableCores(), attese(static_cast<unsigned>(n))) << n;
    }
}

TEST(UsableCores, CgroupQuotas) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<std::string, std::string>> file;  // under the root
        std::string cgroup;                                     // /proc/self/cgroup
        unsigned attese;
    };
    const std::vector<Caso> casi = {
        {"v2, no limit", {{"cgroup.controllers", "cpu"}, {"cpu.max", "max 100000\n"}}, "0::/\n", 0},
        {"v2 at the root, rounded up",
         {{"cgroup.controllers", "cpu"}, {"cpu.max", "250000 100000\n"}},
         "0::/\n",
         3},
        {"v2, the lowest along the path",
         {{"cgroup.controllers", "cpu"},
          {"a/cpu.max", "200000 100000\n"},
          {"a/b/cpu.max", "max 100000\n"}},
         "0::/a/b\n",
         2},
        {"v2 beside v1 hierarchies",
         {{"unified/u/cpu.max", "50000 100000\n"}},
         "1:cpu:/\n0::/u\n",
         1},
        {"v1, no quota",
         {{"cpu/cpu.cfs_quota_us", "-1\n"}, {"cpu/cpu.cfs_period_us", "100000\n"}},
         "3:cpu,cpuacct:/\n",
         0},
        {"v1 mounted by its joint name",
         {{"cpu,cpuacct/x/cpu.cfs_quota_us", "400000\n"},
          {"cpu,cpuacct/x/cpu.cfs_period_us", "100000\n"}},
         "3:cpu,cpuacct:/x\n",
         4},
        {"v1 cpuacct only is not a quota",
         {{"cpuacct/cpu.cfs_quota_us", "100000\n"}, {"cpuacct/cpu.cfs_period_us", "100000\n"}},
         "2:cpuacct:/\n",
         0},
        {"damaged files",
         {{"cgroup.controllers", ""}, {"cpu.max", "tanto 0\n"}},
         "0::/\nrubbish\n",
         0},
        {"no files at all", {}, "0::/nowhere\n", 0},
    };
    for (const Caso& c : casi) {
        test::TempDir dir;
        for (const auto& [p, t] : c.file) scrivi(dir.path() / p, t);
        EXPECT_EQ(cgroupCpuLimit(dir.path(), c.cgroup), c.attese) << c.nome;
    }
}

TEST(WorkerPool, EveryCallRunsOnceAndExceptionsReachTheOwner) {
    WorkerPool pool(3);
    // Many short groups one after another, as the tests of the engines make.
    for (int giro = 0; giro < 2000; ++giro) {
        std::vector<std::atomic<int>> fatte(5);
        {
            WorkerGroup g(
                5, [&](unsigned i) { ++fatte[i]; }, pool);
        }
        for (auto& f : fatte) ASSERT_EQ(f.load(), 1) << giro;
    }
    WorkerGroup g(
        4,
        [](unsigned i) {
            if (i == 2) throw std::runtime_error("guasto");
        },
        pool);
    EXPECT_THROW(g.wait(), std::runtime_error);
}

// The owner runs what no pool thread has begun: a group ends even while
// every pool thread is held by other work.
TEST(WorkerPool, BusyThreadsDoNotHoldAGroupBack) {
    WorkerPool pool(1);
    std::promise<void> libera;
    std::shared_future<void> via = libera.get_future().share();
    std::atomic<bool> iniziato{false};
    WorkerGroup lungo(
        1,
        [&](unsigned) {
            iniziato = true;
            via.wait();
        },
        pool);
    while (!iniziato) std::this_thread::yield();
    std::atomic<int> fatte{0};
    WorkerGroup breve(
        3, [&](unsigned) { ++fatte; }, pool);
    breve.wait();
    EXPECT_EQ(fatte.load(), 3);
    libera.set_value();
    lungo.wait();
}

// A group made on a pool thread runs inline there: calls that wait for
// each other's groups cannot deadlock, and runThreads says 1.
TEST(WorkerPool, NestedWorkRunsInline) {
    WorkerPool pool(2);
    std::atomic<int> iniziati{0}, interne{0}, soli{0};
    // Both calls held until both have begun: each is on a pool thread.
    WorkerGroup esterno(
        2,
        [&](unsigned) {
            ++iniziati;
            while (iniziati.load() < 2) std::this_thread::yield();
            if (WorkerPool::onWorker() && runThreads(0) == 1 && runThreads(8, 1 << 30, 1) == 1)
                ++soli;
            const auto io = std::this_thread::get_id();
            WorkerGroup interno(
                6,
                [&](unsigned) {
                    if (std::this_thread::get_id() == io) ++interne;
                },
                pool);
            interno.wait();
        },
        pool);
    while (iniziati.load() < 2) std::this_thread::yield();
    esterno.wait();
    EXPECT_EQ(interne.load(), 12);
    EXPECT_EQ(soli.load(), 2);
    EXPECT_FALSE(WorkerPool::onWorker());
}

TEST(WorkerPool, ThreadsForARun) {
    const unsigned tutti = WorkerPool::shared().size();
    EXPECT_EQ(tutti, usableCores());
    EXPECT_EQ(runThreads(0), tutti);
    EXPECT_EQ(runThreads(5), 5u);               // asked for: kept
    EXPECT_EQ(runThreads(0, 1000, 16384), 1u);  // too small to split
    EXPECT_EQ(runThreads(0, 3 * 16384, 16384), std::min(3u, tutti));
    EXPECT_EQ(runThreads(0, std::int64_t{1} << 40, 16384), tutti);
    EXPECT_EQ(runThreads(2, 10, 16384), 2u);
    // runOnWorkers: this thread is worker 0.
    const auto io = std::this_thread::get_id();
    std::thread::id primo;
    std::atomic<int> fatte{0};
    runOnWorkers(4, [&](unsigned w) {
        if (w == 0) primo = std::this_thread::get_id();
        ++fatte;
    });
    EXPECT_EQ(primo, io);
    EXPECT_EQ(fatte.load(), 4);
}

}  // namespace
}  // namespace klb
