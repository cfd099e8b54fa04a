// main's sequence over a start-up table of probe threads: the order of
// creating, starting and stopping, the rows that are left out, and an
// exception on the way.

#include "Main/PavoCoreMain.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pavo_core_main_test
{
namespace
{
using namespace Qor_Engine;
using SThreadInfo = CPavoCoreMain::SThreadInfo;

// The tracer is a process-wide object with a queue of its own; main's
// sequence is tested without it.
constexpr CPavoCoreMain::STracing kNoTracing = {[] { return 0; }, [] {}, [] { return 0; }};

// Records what main does to it, in one shared journal.
class CProbeThread final : public CThreadCtrlBase
{
public:
    CProbeThread(std::vector<std::string>& journal, const char* pszName, const char* pszThrowOn = "")
        : m_Journal(journal), m_strName(pszName), m_strThrowOn(pszThrowOn)
    {
    }
    int createThread() override { return note("create"); }
    void start() override { note("start"); }
    int terminate() override { return note("stop"); }

private:
    // Writes the entry before it throws, so the step that fails still appears in the journal.
    int note(const char* pszWhat)
    {
        m_Journal.push_back(std::string(pszWhat) + " " + m_strName);
        if (m_strThrowOn == pszWhat)
            throw std::runtime_error(m_strName + " refused to " + pszWhat);
        return 0;
    }
    // Held by reference, so all probes of a test write into one list and the order across threads
    // can be compared. It needs no lock, as runThreads() calls the probes on its own thread.
    std::vector<std::string>& m_Journal;
    std::string m_strName;
    std::string m_strThrowOn;
};

TEST(PavoCoreMainTest, OnlyEnabledRowsWithAnObjectAreRunAndTheyStopInReverse)
{
    std::vector<std::string> journal;
    CProbeThread core(journal, "core");
    CProbeThread shipping(journal, "shipping");
    CProbeThread monitor(journal, "monitor");
    // Covers each way a row can drop out: no object and disabled, an object but disabled, and
    // enabled without an object. Only core and monitor remain.
    const SThreadInfo aTable[] = {
        {MAIN, nullptr, false},
        {OSCORE, &core, true},
        {BATTSHIP, &shipping, false},
        {MTRACE, nullptr, true},
        {UDEVMON, &monitor, true},
    };
    CStopRequest stop;
    // The request may come before or after the threads are started. The journal is the same either
    // way, since runThreads() looks at it only once all rows have been started.
    std::thread stopper([&] { stop.request(); });
    EXPECT_EQ(CPavoCoreMain::runThreads(aTable, stop, std::chrono::milliseconds(10), kNoTracing), 0);
    stopper.join();
    const std::vector<std::string> expected = {"create core", "create monitor", "start core",
                                               "start monitor", "stop monitor", "stop core"};
    EXPECT_EQ(journal, expected);
}

TEST(PavoCoreMainTest, AnExceptionStopsWhatWasCreatedInReverseAndEndsWithStatusOne)
{
    struct SCase
    {
        const char* pszThrowOn;
        std::vector<std::string> expected;
    };
    // When create throws, monitor is never reached, yet battery is stopped because it was recorded
    // before its creation. When start throws, all three exist, so monitor is stopped although it
    // was never started. It gets no "start monitor" entry because the probe is not a CThreadBase,
    // and stopAll() opens the start gate only for those.
    const SCase aCases[] = {
        {"create", {"create core", "create battery", "stop battery", "stop core"}},
        {"start",
         {"create core", "create battery", "create monitor", "start core", "start battery", "stop monitor",
          "stop battery", "stop core"}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszThrowOn);
        std::vector<std::string> journal;
        CProbeThread core(journal, "core");
        CProbeThread battery(journal, "battery", c.pszThrowOn);
        CProbeThread monitor(journal, "monitor");
        const SThreadInfo aTable[] = {
            {OSCORE, &core, true},
            {BATTSTAT, &battery, true},
            {UDEVMON, &monitor, true},
        };
        // Nothing requests this stop, so runThreads() can return only through the exception.
        CStopRequest stop;
        testing::internal::CaptureStdout();
        EXPECT_EQ(CPavoCoreMain::runThreads(aTable, stop, std::chrono::milliseconds(10), kNoTracing), 1);
        const std::string strOut = testing::internal::GetCapturedStdout();
        EXPECT_EQ(journal, c.expected);
        // The text thrown by the probe must reach standard output unchanged through
        // reportUnhandled().
        EXPECT_NE(strOut.find(std::string("unhandled exception in main: battery refused to ") + c.pszThrowOn),
                  std::string::npos);
    }
}
}  // namespace
}  // namespace pavo_core_main_test
