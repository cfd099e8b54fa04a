#include "ftrace/FTraceLogger.h"
#include "ftrace/FTraceManager.h"
#include "ftrace/XRunFTraceManager.h"
#include "ftrace/tests/FakeTracingTree.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace f_trace_manager_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
class CFTrace : public ::testing::Test
{
protected:
    zeltest::CFakeTracingTree m_Tree;
    CFTraceManager m_Mgr;

    // The list of enabled events is program-wide: leave it as it was found.
    void TearDown() override
    {
        for (const char* pszEvent : zeltest::CFakeTracingTree::kapszEvents)
            while (m_Mgr.DropEvent(pszEvent) == 0)
            {
            }
    }
    std::string sysPath(const std::string& strRelative) const
    {
        return std::string(zeltest::CFakeTracingTree::TRACING) + "/" + strRelative;
    }
};

class CFTraceWithoutTree : public ::testing::Test
{
protected:
    zeltest::CFakeTracingTree m_Tree{false};
};
}  // namespace

TEST_F(CFTrace, EnablingTwiceListsOnceAndDisablingUnlists)
{
    EXPECT_EQ(m_Mgr.EnableEvent("sched/sched_switch"), 0);
    EXPECT_EQ(m_Mgr.EnableEvent("sched/sched_switch"), 0);
    EXPECT_EQ(m_Tree.enable("sched/sched_switch"), "1");
    ASSERT_NE(m_Mgr.FindEvent("sched/sched_switch"), nullptr);
    EXPECT_STREQ(m_Mgr.FindEvent("sched/sched_switch"), "sched/sched_switch");
    EXPECT_EQ(m_Mgr.IsEventEnabled("sched/sched_switch"), 1);

    // The list belongs to the program, not to one object.
    CFTraceManager other;
    EXPECT_NE(other.FindEvent("sched/sched_switch"), nullptr);

    // Listed once: a single drop empties it.
    EXPECT_EQ(m_Mgr.DropEvent("sched/sched_switch"), 0);
    EXPECT_EQ(m_Mgr.DropEvent("sched/sched_switch"), -1);

    EXPECT_EQ(m_Mgr.EnableEvent("sched/sched_switch"), 0);
    EXPECT_EQ(m_Mgr.DisableEvent("sched/sched_switch"), 0);
    EXPECT_EQ(m_Tree.enable("sched/sched_switch"), "0");
    EXPECT_EQ(m_Mgr.FindEvent("sched/sched_switch"), nullptr);
    EXPECT_EQ(m_Mgr.IsEventEnabled("sched/sched_switch"), 0);

    // Exact names only.
    EXPECT_EQ(m_Mgr.EnableEvent("sched/sched_wakeup"), 0);
    EXPECT_EQ(m_Mgr.FindEvent("sched/sched_wake"), nullptr);
    EXPECT_EQ(m_Mgr.FindEvent("sched"), nullptr);
    EXPECT_EQ(m_Mgr.FindEvent(nullptr), nullptr);
}

TEST_F(CFTrace, EventTheKernelLacksIsNotListed)
{
    EXPECT_EQ(m_Mgr.EnableEvent("nosuch/event"), -1);
    EXPECT_EQ(m_Mgr.FindEvent("nosuch/event"), nullptr);
    EXPECT_FALSE(fs::exists(m_Tree.file("events/nosuch")));
    EXPECT_EQ(m_Mgr.IsEventEnabled("nosuch/event"), -1);

    // A failed switch-off keeps the name listed: the event may still be on.
    EXPECT_EQ(m_Mgr.EnableEvent("irq"), 0);
    fs::remove_all(m_Tree.file("events/irq"));
    EXPECT_EQ(m_Mgr.DisableEvent("irq"), -1);
    EXPECT_NE(m_Mgr.FindEvent("irq"), nullptr);
}

TEST_F(CFTrace, DropEventChangesTheListOnly)
{
    EXPECT_EQ(m_Mgr.EnableEvent("printk"), 0);
    EXPECT_EQ(m_Mgr.DropEvent("printk"), 0);
    EXPECT_EQ(m_Tree.enable("printk"), "1");
    EXPECT_EQ(m_Mgr.FindEvent("printk"), nullptr);

    EXPECT_EQ(m_Mgr.DropEvent("irq"), -1);
    EXPECT_EQ(m_Tree.enable("irq"), "0");
    EXPECT_EQ(m_Mgr.DropEvent(nullptr), -1);
}

TEST_F(CFTrace, EventNameMustFitThePathBuffer)
{
    // "/sys/kernel/debug/tracing//events/" + name + "/enable" in 256 bytes.
    const std::string strLongest(214, 'e');
    const std::string strTooLong(215, 'e');
    m_Tree.put("events/" + strLongest + "/enable", "0");
    m_Tree.put("events/" + strTooLong + "/enable", "0");

    EXPECT_EQ(m_Mgr.EnableEvent(strLongest.c_str()), 0);
    EXPECT_EQ(m_Tree.enable(strLongest), "1");
    EXPECT_EQ(m_Mgr.DropEvent(strLongest.c_str()), 0);

    EXPECT_EQ(m_Mgr.EnableEvent(strTooLong.c_str()), -1);
    EXPECT_EQ(m_Tree.enable(strTooLong), "0");
    EXPECT_EQ(m_Mgr.FindEvent(strTooLong.c_str()), nullptr);
    EXPECT_EQ(m_Mgr.IsEventEnabled(strTooLong.c_str()), -1);
}

TEST_F(CFTrace, IsEventEnabledReadsTheSwitch)
{
    struct SCase
    {
        const char* pszContent;
        int iWant;
    };
    const SCase aCases[] = {{"1\n", 1}, {"0\n", 0}, {"1", 1}, {"", 0}, {"  0", 0}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.pszContent << '"');
        m_Tree.put("events/snd_pcm/enable", c.pszContent);
        EXPECT_EQ(m_Mgr.IsEventEnabled("snd_pcm"), c.iWant);
    }
}

TEST_F(CFTrace, ReadFromPseudoFileTakesTheFirstLinesNumber)
{
    struct SCase
    {
        const char* pszContent;
        int iValue;
    };
    const SCase aCases[] = {
        {"8192\n", 8192},
        {"8192", 8192},
        {"  42abc\n", 42},
        {"", 0},
        {"\n7\n", 0},                   // the first line only
        {"12\n34\n", 12},
        {"00000000000000123\n", 0},    // at most 14 characters are read
        {"2147483647\n", INT_MAX},
        {"99999999999999\n", INT_MAX},  // the same on a 32-bit board
        {"-5\n", -5},
        {"x1\n", 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.pszContent << '"');
        m_Tree.put("value", c.pszContent);
        int iValue = 77;
        EXPECT_EQ(CFTraceManager::ReadFromPseudoFile(sysPath("value").c_str(), &iValue), 0);
        EXPECT_EQ(iValue, c.iValue);
    }

    int iValue = 77;
    EXPECT_EQ(CFTraceManager::ReadFromPseudoFile(sysPath("value").c_str(), nullptr), -22);
    EXPECT_EQ(CFTraceManager::ReadFromPseudoFile(nullptr, &iValue), -22);
    EXPECT_EQ(iValue, 77);
    EXPECT_EQ(CFTraceManager::ReadFromPseudoFile(sysPath("missing").c_str(), &iValue), -2);
    EXPECT_EQ(iValue, 0);
}

TEST_F(CFTrace, WriteToPseudoFileReplacesTheContent)
{
    m_Tree.put("value", "123456");
    EXPECT_EQ(CFTraceManager::WriteToPseudoFile(sysPath("value").c_str(), "1"), 0);
    EXPECT_EQ(m_Tree.get("value"), "1");

    EXPECT_EQ(CFTraceManager::WriteToPseudoFile(sysPath("nofolder/value").c_str(), "1"), -2);
    EXPECT_FALSE(fs::exists(m_Tree.file("nofolder")));

    // A file that takes no data: the failure shows although the open worked.
    fs::create_symlink("/dev/full", m_Tree.file("full"));
    EXPECT_EQ(CFTraceManager::WriteToPseudoFile(sysPath("full").c_str(), "1"), -1);
}

TEST_F(CFTrace, TracerBufferAndSnapshotSwitches)
{
    EXPECT_EQ(m_Mgr.EnableTracing(), 0);
    EXPECT_EQ(m_Tree.get("tracing_on"), "1");
    EXPECT_EQ(m_Mgr.DisableTracing(), 0);
    EXPECT_EQ(m_Tree.get("tracing_on"), "0");

    EXPECT_EQ(m_Mgr.SetBufferSizeKB(8192), 0);
    EXPECT_EQ(m_Tree.get("buffer_size_kb"), "8192");
    EXPECT_EQ(m_Mgr.SetBufferSizeKB(4294967295ul), 0);
    EXPECT_EQ(m_Tree.get("buffer_size_kb"), "4294967295");

    EXPECT_EQ(m_Mgr.DoSnapshot(), 0);
    EXPECT_EQ(m_Tree.get("snapshot"), "1");
}

TEST_F(CFTraceWithoutTree, EverythingFailsQuietlyWithoutTheTracingFolder)
{
    zeltest::CLogCapture log;
    CFTraceManager mgr;
    EXPECT_EQ(mgr.EnableEvent("printk"), -1);
    EXPECT_EQ(mgr.FindEvent("printk"), nullptr);
    EXPECT_EQ(mgr.IsEventEnabled("printk"), -1);
    EXPECT_EQ(mgr.EnableTracing(), -2);
    EXPECT_EQ(mgr.DisableTracing(), -2);
    EXPECT_EQ(mgr.SetBufferSizeKB(8192), -2);
    EXPECT_EQ(mgr.DoSnapshot(), -2);
    EXPECT_FALSE(fs::exists(m_Tree.m_Root / "/sys"));
    EXPECT_TRUE(log.records().empty());
}

// The tracer objects are globals of the programs and are built before main;
// building one must reach nothing outside the process.
TEST_F(CFTrace, BuildingTheTracerObjectsTouchesNothing)
{
    zeltest::CLogCapture log;
    {
        CFTraceManager mgr;
        CFTraceLogger logger;
        CXRunFTraceManager xrun;
    }
    EXPECT_EQ(m_Tree.get("buffer_size_kb"), "1408");
    EXPECT_EQ(m_Tree.get("tracing_on"), "0");
    EXPECT_TRUE(log.records().empty());
}

TEST_F(CFTraceWithoutTree, BuildingTheTracerObjectsMountsNothing)
{
    zeltest::CLogCapture log;
    {
        CFTraceManager mgr;
        CXRunFTraceManager xrun;
    }
    EXPECT_FALSE(fs::exists(m_Tree.m_Root / "/sys"));
    EXPECT_TRUE(log.records().empty());
}

// Opting in is for the whole program and lasts until it ends, so these run in
// a child process, which ends through exit() as a program does: the tracer
// objects' destructors run there, still under the test's private root.
using CFTraceDeathTest = CFTrace;

TEST_F(CFTraceDeathTest, OptInUnderAPrivateRootMountsNothing)
{
    fs::remove_all(m_Tree.m_Root / "/sys");
    EXPECT_EXIT(
        {
            zeltest::CLogCapture log;
            const bool bMounted = CFTraceManager::OptIn();
            std::fprintf(stderr, "mounted=%d optedin=%d warnings=%zu sys=%d\n", bMounted,
                         CFTraceManager::isOptedIn(), log.count(WARNING, "Not mounting debugfs"),
                         fs::exists(m_Tree.m_Root / "/sys") ? 1 : 0);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "mounted=0 optedin=1 warnings=1 sys=0");
}

TEST_F(CFTraceDeathTest, OptInFindsAMountedTracingFolder)
{
    EXPECT_EXIT(
        {
            zeltest::CLogCapture log;
            const bool bMounted = CFTraceManager::OptIn();
            std::fprintf(stderr, "mounted=%d records=%zu\n", bMounted, log.records().size());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "mounted=1 records=0");
}

TEST_F(CFTraceDeathTest, ProgramThatOptedInStopsTheTracerAtItsEnd)
{
    EXPECT_EXIT(
        {
            CFTraceManager::OptIn();
            XRunFTraceManager.Enable();
            m_Mgr.EnableEvent("irq");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    for (const char* pszEvent : zeltest::CFakeTracingTree::kapszEvents)
    {
        SCOPED_TRACE(pszEvent);
        EXPECT_EQ(m_Tree.enable(pszEvent), "0");
    }
    EXPECT_EQ(m_Tree.get("tracing_on"), "0");
    EXPECT_EQ(m_Tree.get("buffer_size_kb"), "8192");
}

TEST_F(CFTraceDeathTest, ProgramThatDidNotOptInLeavesTheTracerAtItsEnd)
{
    EXPECT_EXIT(
        {
            XRunFTraceManager.Enable();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(m_Tree.enable("sched/sched_switch"), "1");
    EXPECT_EQ(m_Tree.get("tracing_on"), "1");
}

TEST_F(CFTraceDeathTest, SwitchThatCannotBeWrittenDoesNotHoldUpTheEnd)
{
    EXPECT_EXIT(
        {
            ::alarm(20);  // a hang ends as a signal, which fails the test
            CFTraceManager::OptIn();
            m_Mgr.EnableEvent("printk");
            m_Mgr.EnableEvent("irq");
            m_Mgr.EnableTracing();
            fs::remove_all(m_Tree.file("events/printk"));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(m_Tree.enable("irq"), "0");
    EXPECT_EQ(m_Tree.get("tracing_on"), "0");
}
}  // namespace f_trace_manager_test
