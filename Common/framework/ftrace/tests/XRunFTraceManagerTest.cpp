#include "ftrace/FTraceLogger.h"
#include "ftrace/XRunFTraceManager.h"
#include "ftrace/tests/FakeTracingTree.h"
#include "files/tests/FilesTestTools.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace x_run_f_trace_manager_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
constexpr const char* kapszOverrunEvents[] = {
    "printk",
    "sched/sched_switch",
    "sched/sched_rt_throttling",
    "sched/sched_pi_setprio",
    "sched/sched_setprio_with_lock",
    "sched/sched_migrate_task",
    "sched/sched_wakeup",
    "sched/sched_waking",
    "lock/lock_acquired",
    "lock/lock_contended",
    "snd_pcm",
};
constexpr const char* kpszDisabling = "Disabling tracing for snapshot generation";
constexpr const char* kpszEnabledAgain = "Tracing enabled again";

class CFTraceTree : public ::testing::Test
{
protected:
    zeltest::CFakeTracingTree m_Tree;

    void TearDown() override
    {
        CFTraceManager mgr;
        for (const char* pszEvent : zeltest::CFakeTracingTree::kapszEvents)
            while (mgr.DropEvent(pszEvent) == 0)
            {
            }
    }
    fs::path card(const std::string& strName = "") const { return m_Tree.m_Root / ("/media/SdCard1/" + strName); }
    void insertCard() const { fs::create_directories(card()); }
};

// How many descriptors of this process are open on the file.
int openDescriptorsOn(const fs::path& file)
{
    int iCount = 0;
    const fs::path wanted = fs::canonical(file);
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd"))
    {
        std::error_code ec;
        if (fs::read_symlink(fd.path(), ec) == wanted)
            ++iCount;
    }
    return iCount;
}
}  // namespace

TEST_F(CFTraceTree, FirstMarkerOpensTheMarkerAndStartsTheTracer)
{
    CFTraceLogger logger;
    EXPECT_EQ(logger.Log("capture xrun #%d", 7), 0);
    EXPECT_EQ(logger.Log("%s", "second"), 0);
    EXPECT_EQ(m_Tree.get("trace_marker"), "capture xrun #7second");
    EXPECT_EQ(m_Tree.enable("printk"), "1");
    EXPECT_NE(logger.FindEvent("printk"), nullptr);
    EXPECT_EQ(m_Tree.get("tracing_on"), "1");
}

TEST_F(CFTraceTree, MarkerIsCutAt255Characters)
{
    CFTraceLogger logger;
    const std::string strLong(300, 'm');
    EXPECT_EQ(logger.Log("%s", strLong.c_str()), 0);
    EXPECT_EQ(m_Tree.get("trace_marker"), strLong.substr(0, 255));
}

TEST_F(CFTraceTree, MarkersFromSeveralThreadsStayWholeOnOneDescriptor)
{
    CFTraceLogger logger;
    constexpr int kThreads = 4;
    constexpr int kMarkers = 200;
    std::atomic<bool> bGo{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!bGo)
                std::this_thread::yield();
            for (int i = 0; i < kMarkers; ++i)
                logger.Log("thread %d marker %03d\n", t, i);
        });
    bGo = true;
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(openDescriptorsOn(m_Tree.file("trace_marker")), 1);
    std::multiset<std::string> lines;
    std::istringstream text(m_Tree.get("trace_marker"));
    for (std::string strLine; std::getline(text, strLine);)
        lines.insert(strLine);
    std::multiset<std::string> expected;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kMarkers; ++i)
        {
            char sz[32];
            std::snprintf(sz, sizeof(sz), "thread %d marker %03d", t, i);
            expected.insert(sz);
        }
    EXPECT_EQ(lines, expected);
}

TEST(CFTraceLogger, WithoutTheMarkerNothingIsWrittenAndTheNextMarkerTriesAgain)
{
    zeltest::CFakeTracingTree tree(false);
    CFTraceLogger logger;
    EXPECT_EQ(logger.Log("lost"), -2);
    EXPECT_LT(logger.Init(), 0);
    EXPECT_FALSE(fs::exists(tree.file("trace_marker")));

    tree.put("trace_marker", "");
    tree.put("tracing_on", "0");
    tree.put("events/printk/enable", "0");
    EXPECT_EQ(logger.Log("found"), 0);
    EXPECT_EQ(tree.get("trace_marker"), "found");
    EXPECT_EQ(tree.get("tracing_on"), "1");
    logger.DropEvent("printk");
}

TEST_F(CFTraceTree, EnableSwitchesOnTheOverrunEventsAndSizesTheBuffer)
{
    // A kernel without one of the events: the others are still switched on.
    fs::remove_all(m_Tree.file("events/sched/sched_waking"));
    CXRunFTraceManager xrun;
    EXPECT_EQ(xrun.Enable(), 0);
    for (const char* pszEvent : kapszOverrunEvents)
    {
        SCOPED_TRACE(pszEvent);
        const bool bPresent = std::string(pszEvent) != "sched/sched_waking";
        if (bPresent)
        {
            EXPECT_EQ(m_Tree.enable(pszEvent), "1");
        }
        EXPECT_EQ(xrun.FindEvent(pszEvent) != nullptr, bPresent);
    }
    EXPECT_EQ(m_Tree.enable("irq"), "0");
    EXPECT_EQ(m_Tree.enable("timer/hrtimer_start"), "0");
    EXPECT_EQ(m_Tree.get("buffer_size_kb"), "8192");
    EXPECT_EQ(m_Tree.get("tracing_on"), "1");
}

TEST_F(CFTraceTree, OverrunSnapshotIsNamedByTheCount)
{
    insertCard();
    struct SCase
    {
        int32_t i32Count;
        const char* pszFile;
    };
    const SCase aCases[] = {{7, "xrun_0007.dat"}, {12345, "xrun_12345.dat"}, {0, "xrun_0000.dat"}, {999, "xrun_0999.dat"}};
    CXRunFTraceManager xrun;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszFile);
        // The marker stays open across the cases; its new lines are those
        // behind what it held before.
        const std::size_t before = m_Tree.get("trace_marker").size();
        m_Tree.put("snapshot", "live trace");
        EXPECT_EQ(xrun.Gotcha(c.i32Count), 0);
        // The kernel snapshot is taken before the copy: the fake snapshot
        // file holds the "1" that took it.
        EXPECT_EQ(zeltest::CFakeTracingTree::read(card(c.pszFile)), "1");
        EXPECT_EQ(m_Tree.get("trace_marker").substr(before), std::string(kpszDisabling) + kpszEnabledAgain);
        EXPECT_EQ(m_Tree.get("tracing_on"), "1");
    }
}

TEST_F(CFTraceTree, SnapshotIsCopiedByteForByte)
{
    insertCard();
    std::string strTrace(300 * 1024 + 17, '\0');
    std::mt19937 random(5);
    for (char& c : strTrace)
        c = static_cast<char>(random() & 0xFF);
    m_Tree.put("snapshot", strTrace);
    zeltest::makeFile(card("xrun_0003.dat"), std::string(400 * 1024, 'o'));  // an older, longer copy

    CXRunFTraceManager xrun;
    EXPECT_EQ(xrun.CopySnapshotFile(3), 0);
    EXPECT_EQ(zeltest::CFakeTracingTree::read(card("xrun_0003.dat")), strTrace);
}

TEST_F(CFTraceTree, TracerIsOffWhileTheSnapshotIsCopied)
{
    insertCard();
    // The snapshot as a pipe: its writer sees the tracer switch at the moment
    // the copy starts reading and puts what it saw into the snapshot.
    const fs::path snapshot = m_Tree.file("snapshot");
    fs::remove(snapshot);
    ASSERT_EQ(::mkfifo(snapshot.c_str(), 0600), 0);
    m_Tree.put("tracing_on", "1");
    std::thread writer([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int iFd = -1;
        while (iFd < 0 && std::chrono::steady_clock::now() < deadline)
        {
            iFd = ::open(snapshot.c_str(), O_WRONLY | O_NONBLOCK);  // ENXIO until a reader opens it
            if (iFd < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (iFd < 0)
            return;
        const std::string strSeen = "tracing_on=" + m_Tree.get("tracing_on");
        [[maybe_unused]] const ssize_t written = ::write(iFd, strSeen.data(), strSeen.size());
        ::close(iFd);
    });
    CXRunFTraceManager xrun;
    EXPECT_EQ(xrun.CopySnapshotFile(42), 0);
    writer.join();
    EXPECT_EQ(zeltest::CFakeTracingTree::read(card("xrun_0042.dat")), "tracing_on=0");
    EXPECT_EQ(m_Tree.get("tracing_on"), "1");
}

TEST_F(CFTraceTree, WithoutACardNoFileAppearsButTheMarkersAreWritten)
{
    CXRunFTraceManager xrun;
    m_Tree.put("snapshot", "live trace");
    m_Tree.put("tracing_on", "1");
    EXPECT_EQ(xrun.Gotcha(7), 0);
    EXPECT_EQ(m_Tree.get("snapshot"), "1");  // the kernel snapshot was still taken
    EXPECT_EQ(m_Tree.get("trace_marker"), std::string(kpszDisabling) + kpszEnabledAgain);
    EXPECT_EQ(m_Tree.get("tracing_on"), "1");
    EXPECT_FALSE(fs::exists(card()));
    EXPECT_FALSE(fs::exists(m_Tree.m_Root / "/media"));
}
}  // namespace x_run_f_trace_manager_test
