// The input tool against pipes and a socket of its own root: what a reader
// of each device gets, key by key and touch by touch, what it does without
// a reader, and the onboarding report as the system service receives it.
#include "BuildPaths.h"
#include "DatagramPeer.h"
#include "ProgramProcess.h"
#include "SlaveInfo.h"
#include "TempRoot.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/input.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace display_input_test
{
namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// (type, code, value) of an event.
using SEvent = std::tuple<uint16_t, uint16_t, int32_t>;
const SEvent kSyn{EV_SYN, SYN_REPORT, 0};

// A device pipe under the root with a reader, as a display program holds it.
class CReader
{
public:
    CReader(const zeltest::CTempRoot& root, const char* pszDevice)
    {
        const std::string strPath = (root.path() / std::string(pszDevice).substr(1)).string();
        std::filesystem::create_directories(std::filesystem::path(strPath).parent_path());
        ::mkfifo(strPath.c_str(), 0600);
        m_iFd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK);
    }
    ~CReader() { ::close(m_iFd); }
    std::vector<SEvent> events() const
    {
        std::vector<SEvent> out;
        input_event e{};
        while (::read(m_iFd, &e, sizeof(e)) == static_cast<ssize_t>(sizeof(e)))
            out.emplace_back(e.type, e.code, e.value);
        return out;
    }

private:
    int m_iFd = -1;
};

class DisplayInputTest : public ::testing::Test
{
protected:
    struct SRun
    {
        int Status = -1;
        Clock::duration Took{};
        std::string Err;
    };
    // bWithPrefix false: only ZEL_ROOT, as a user pastes the README's lines.
    SRun run(const std::vector<std::string>& args, bool bWithPrefix = true)
    {
        const auto start = Clock::now();
        std::vector<std::string> env{"ZEL_ROOT=" + m_Root.path().string()};
        if (bWithPrefix)
            env.push_back("ZEL_IPC_PREFIX=" + m_Root.ipcPrefix());
        zeltest::CProgramProcess tool({.strPath = ZEL_DISPLAY_INPUT_PATH,
                                       .astrEnv = env,
                                       .astrDropPrefixes = {"ZEL_", "ALSA_"},
                                       .astrArgs = args});
        SRun r;
        if (tool.waitForExit(20s) && WIFEXITED(tool.status()))
            r.Status = WEXITSTATUS(tool.status());
        r.Took = Clock::now() - start;
        r.Err = tool.err();
        return r;
    }
    zeltest::CTempRoot m_Root;
};

TEST_F(DisplayInputTest, KeysReachTheKeypadPipeAndAKeyIsHeldPastTheChordWindow)
{
    CReader keypad(m_Root, "/dev/input/event0");
    struct SCase
    {
        std::vector<std::string> Args;
        std::vector<SEvent> Events;
        Clock::duration AtLeast;
    };
    const SCase aCases[] = {
        {{"key", "9", "press"}, {{EV_KEY, 9, 1}, kSyn}, 0ms},
        {{"key", "9", "release"}, {{EV_KEY, 9, 0}, kSyn}, 0ms},
        // Released before the keypad's 50 ms chord window ends, a press is
        // lost: a tap holds it longer.
        {{"key", "152", "tap"}, {{EV_KEY, 152, 1}, kSyn, {EV_KEY, 152, 0}, kSyn}, 100ms},
        {{"key", "1", "hold", "800"}, {{EV_KEY, 1, 1}, kSyn, {EV_KEY, 1, 0}, kSyn}, 800ms},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Args[1] + " " + c.Args[2]);
        const SRun r = run(c.Args);
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(keypad.events(), c.Events);
        EXPECT_GE(r.Took, c.AtLeast);
    }
}

// The control block of the root's shared object, as the display programs
// make it; removed with the test.
class CControlBlock
{
public:
    explicit CControlBlock(const zeltest::CTempRoot& root) : m_strName("/" + root.ipcPrefix() + kShadowFrameBufferName)
    {
        const int iFd = ::shm_open(m_strName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (iFd >= 0 && ::ftruncate(iFd, sizeof(SlaveInfo)) == 0)
            m_pInfo = static_cast<SlaveInfo*>(
                ::mmap(nullptr, sizeof(SlaveInfo), PROT_READ | PROT_WRITE, MAP_SHARED, iFd, 0));
        if (iFd >= 0)
            ::close(iFd);
        if (m_pInfo == MAP_FAILED)
            m_pInfo = nullptr;
    }
    ~CControlBlock()
    {
        if (m_pInfo)
            ::munmap(m_pInfo, sizeof(SlaveInfo));
        ::shm_unlink(m_strName.c_str());
    }
    // The system display shown, its last keep-alive that many seconds ago.
    void shown(uint32_t u32Active, int64_t i64KeepAliveAge)
    {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        m_pInfo->Active = u32Active;
        m_pInfo->KeepAlive = static_cast<uint32_t>(now.tv_sec - i64KeepAliveAge);
    }
    explicit operator bool() const { return m_pInfo != nullptr; }

private:
    std::string m_strName;
    SlaveInfo* m_pInfo = nullptr;
};

TEST_F(DisplayInputTest, ATouchGoesToThePipeOfTheProgramThatHasTheInput)
{
    auto positions = [](const std::vector<SEvent>& events) {
        std::vector<std::pair<int32_t, int32_t>> out;
        int32_t x = -1;
        for (const auto& [u16Type, u16Code, iValue] : events)
            if (u16Type == EV_ABS && u16Code == ABS_MT_POSITION_X)
                x = iValue;
            else if (u16Type == EV_ABS && u16Code == ABS_MT_POSITION_Y)
                out.emplace_back(x, iValue);
        return out;
    };
    const std::vector<SEvent> lift{{EV_ABS, ABS_MT_SLOT, 0}, {EV_ABS, ABS_MT_TRACKING_ID, -1}, kSyn};
    {
        CReader frontis(m_Root, "/dev/input/event2");
        CReader pavo(m_Root, "/dev/input/event2.pavo");
        // No control block yet: the measurement display's.
        const SRun r = run({"touch", "100", "200"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::vector<SEvent> tap = frontis.events();
        EXPECT_TRUE(pavo.events().empty());
        const std::vector<SEvent> down{{EV_ABS, ABS_MT_SLOT, 0},
                                       {EV_ABS, ABS_MT_TRACKING_ID, 1},
                                       {EV_ABS, ABS_MT_POSITION_X, 100},
                                       {EV_ABS, ABS_MT_POSITION_Y, 200},
                                       kSyn};
        ASSERT_EQ(tap.size(), down.size() + lift.size());
        EXPECT_EQ(std::vector<SEvent>(tap.begin(), tap.begin() + 5), down);
        EXPECT_EQ(std::vector<SEvent>(tap.begin() + 5, tap.end()), lift);

        // A drag steps from the first point to the second, then lifts.
        ASSERT_EQ(run({"touch", "10", "700", "drag", "90", "660"}).Status, 0);
        const std::vector<SEvent> drag = frontis.events();
        EXPECT_TRUE(pavo.events().empty());
        const auto path = positions(drag);
        ASSERT_GE(path.size(), 5u);
        EXPECT_EQ(path.front(), std::make_pair(10, 700));
        EXPECT_EQ(path.back(), std::make_pair(90, 660));
        for (size_t u = 1; u < path.size(); ++u)
        {
            EXPECT_GT(path[u].first, path[u - 1].first);
            EXPECT_LE(path[u].first - path[u - 1].first, 8);
        }
        EXPECT_EQ(std::vector<SEvent>(drag.end() - 3, drag.end()), lift);

        // The system display's while it is alive and shown, and only then.
        CControlBlock block(m_Root);
        ASSERT_TRUE(block);
        struct SCase
        {
            const char* Name;
            uint32_t Active;
            int64_t KeepAliveAge;
            bool bPavo;
        };
        const SCase aCases[] = {
            {"shown and alive", 1, 0, true},
            {"shown, its keep-alive 2 s old", 1, 2, true},
            {"shown but stalled for 3 s", 1, 3, false},
            {"alive but not shown", 0, 0, false},
        };
        for (const SCase& c : aCases)
        {
            SCOPED_TRACE(c.Name);
            block.shown(c.Active, c.KeepAliveAge);
            ASSERT_EQ(run({"touch", "100", "200"}).Status, 0);
            EXPECT_EQ(c.bPavo ? pavo.events() : frontis.events(), tap);
            EXPECT_TRUE((c.bPavo ? frontis : pavo).events().empty());
        }
    }
    // Pavo not running: Frontis still gets the touch.
    {
        CReader frontis(m_Root, "/dev/input/event2");
        const SRun r = run({"touch", "5", "6"});
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(positions(frontis.events()), (std::vector<std::pair<int32_t, int32_t>>{{5, 6}}));
    }
    // Nobody reads: said, and a failure.
    const SRun r = run({"touch", "5", "6"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("no program reads it"), std::string::npos) << r.Err;
    EXPECT_EQ(run({"key", "9", "tap"}).Status, 1);
}

// Given only the root, the tool takes the prefix of the run that
// scripts/run.sh left there, so a touch finds the shown system display.
TEST_F(DisplayInputTest, GivenOnlyTheRootATouchTakesTheRunsPrefixFromTheRoot)
{
    CReader frontis(m_Root, "/dev/input/event2");
    CReader pavo(m_Root, "/dev/input/event2.pavo");
    CControlBlock block(m_Root);
    ASSERT_TRUE(block);
    block.shown(1, 0);
    // No run file: the prefix is unknown and the touch goes astray.
    ASSERT_EQ(run({"touch", "100", "200"}, false).Status, 0);
    EXPECT_TRUE(pavo.events().empty());
    EXPECT_FALSE(frontis.events().empty());

    std::filesystem::create_directories(m_Root / "/run");
    std::ofstream(m_Root / "/run/zel-run.env") << "ZEL_IPC_PREFIX=" << m_Root.ipcPrefix() << "\nZEL_PORT_OFFSET=0\n";
    ASSERT_EQ(run({"touch", "100", "200"}, false).Status, 0);
    EXPECT_FALSE(pavo.events().empty());
    EXPECT_TRUE(frontis.events().empty());
}

TEST_F(DisplayInputTest, OnboardedReportsCompletionOnTheSystemDisplaysLink)
{
    // Nobody listens yet: a failure that names the socket.
    const SRun alone = run({"onboarded"});
    EXPECT_EQ(alone.Status, 1);
    EXPECT_NE(alone.Err.find("FromOSLocalUIToPavoCore"), std::string::npos) << alone.Err;

    // The system service's end of the system display's link.
    zeltest::CPairEnd service(Qor_Engine::SocketPath::FromOSLocalUIToPavoCore,
                              Qor_Engine::SocketPath::FromPavoCoreToOSLocalUI);
    ASSERT_TRUE(service.isBound());
    ASSERT_EQ(run({"onboarded"}).Status, 0);
    const auto d = service.receive(2000ms);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->u32Wire, 467u);  // ONBOARDING_COMPLETED
    EXPECT_EQ(d->payload, zeltest::u32Payload(1));
}

TEST_F(DisplayInputTest, NetworkAvailableSpeaksAsTheNetworkManagerOnItsLinkToTheSystemService)
{
    const SRun alone = run({"network-available"});
    EXPECT_EQ(alone.Status, 1);
    EXPECT_NE(alone.Err.find("FromNWMgrToMFCore"), std::string::npos) << alone.Err;

    // The system service's end of the network manager's link.
    zeltest::CPairEnd service(Qor_Engine::SocketPath::FromNWMgrToMFCore, Qor_Engine::SocketPath::FromMFCoreToNWMgr);
    ASSERT_TRUE(service.isBound());
    ASSERT_EQ(run({"network-available"}).Status, 0);
    const auto d = service.receive(2000ms);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->u32Wire, 254u);  // NM_AVAILABLE
    EXPECT_EQ(d->payload, zeltest::u32Payload(1));
}

TEST_F(DisplayInputTest, AMalformedCommandIsRefusedWithItsUsage)
{
    CReader keypad(m_Root, "/dev/input/event0");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {},
             {"key"},
             {"key", "9"},
             {"key", "nine", "tap"},
             {"key", "-1", "tap"},
             {"key", "9", "hold"},
             {"key", "9", "hold", "long"},
             {"key", "9", "tap", "100"},
             {"key", "9", "push"},
             {"touch", "1"},
             {"touch", "1", "2", "drag", "3"},
             {"touch", "1", "2", "slide", "3", "4"},
             {"onboarded", "now"},
             {"type", "x"},
         })
    {
        std::string strArgs;
        for (const std::string& s : args)
            strArgs += " " + s;
        SCOPED_TRACE(strArgs);
        const SRun r = run(args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_NE(r.Err.find("usage:"), std::string::npos) << r.Err;
    }
    EXPECT_TRUE(keypad.events().empty());
}
}  // namespace
}  // namespace display_input_test
