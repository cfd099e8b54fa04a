#include "ftrace/SignalProcXRunStandIn.h"
#include "ftrace/tests/FakeTracingTree.h"
#include "ScreenFocus/tests/FakeCoreUiLink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
constexpr uint32_t kLogAlsaXRuns = 1u << 12;

class CXRunSwitch : public ::testing::Test
{
protected:
    zeltest::CFakeTracingTree m_Tree;
    zeltest::CFakeCoreUiLink m_Link;
    CFileSwitchManager m_Switches{"/media/SdCard1", &m_Link};
    CXRunFTraceManager m_Recorder;
    CSignalProcXRunStandIn m_Dsp{m_Switches, m_Recorder};

    void SetUp() override { fs::create_directories(m_Tree.m_Root / "/media/SdCard1"); }
    void TearDown() override
    {
        for (const char* pszEvent : zeltest::CFakeTracingTree::kapszEvents)
            while (m_Recorder.DropEvent(pszEvent) == 0)
            {
            }
    }
    fs::path card(const std::string& strName) const { return m_Tree.m_Root / ("/media/SdCard1/" + strName); }
};
}  // namespace

TEST_F(CXRunSwitch, WithoutTheSwitchTheTracerIsLeftAlone)
{
    // Every other switch on: only LogAlsaXRuns.txt counts.
    m_Link.m_au32Values[CParams::FILE_SWITCH] = ~kLogAlsaXRuns;
    EXPECT_FALSE(m_Dsp.onThreadStart());
    EXPECT_FALSE(m_Dsp.onCaptureOverrun(7));
    EXPECT_FALSE(CFTraceManager::isOptedIn());
    EXPECT_EQ(m_Tree.enable("printk"), "0");
    EXPECT_EQ(m_Tree.get("tracing_on"), "0");
    EXPECT_EQ(m_Tree.get("buffer_size_kb"), "1408");
    EXPECT_EQ(m_Tree.get("trace_marker"), "");
    EXPECT_FALSE(fs::exists(card("xrun_0007.dat")));
}

TEST_F(CXRunSwitch, OverrunWithTheSwitchOnIsMarkedAndSaved)
{
    m_Link.m_au32Values[CParams::FILE_SWITCH] = 0x80000000u | kLogAlsaXRuns;
    EXPECT_TRUE(m_Dsp.onCaptureOverrun(7));
    EXPECT_EQ(m_Tree.get("trace_marker"),
              "capture xrun #7Disabling tracing for snapshot generationTracing enabled again");
    EXPECT_EQ(zeltest::CFakeTracingTree::read(card("xrun_0007.dat")), "1");
}

// The start opts the program in, which lasts until it ends: in a child.
using CXRunSwitchDeathTest = CXRunSwitch;

TEST_F(CXRunSwitchDeathTest, ThreadStartWithTheSwitchOnOptsInAndEnablesTheRecorder)
{
    m_Link.m_au32Values[CParams::FILE_SWITCH] = kLogAlsaXRuns;
    EXPECT_EXIT(
        {
            const bool bStarted = m_Dsp.onThreadStart();
            std::fprintf(stderr, "started=%d optedin=%d switch=%s buffer=%s tracing=%s\n", bStarted,
                         CFTraceManager::isOptedIn(), m_Tree.enable("sched/sched_switch").c_str(),
                         m_Tree.get("buffer_size_kb").c_str(), m_Tree.get("tracing_on").c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "started=1 optedin=1 switch=1 buffer=8192 tracing=1");
    // The child's end, as the program's, stopped the tracer again.
    EXPECT_EQ(m_Tree.enable("sched/sched_switch"), "0");
    EXPECT_EQ(m_Tree.get("tracing_on"), "0");
}
