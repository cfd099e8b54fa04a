// The headphone-jack thread on a simulated input device: the first state from
// the mixer control once the sound card's gate is open, then every switch
// event, each to the signal processing.

#include "DSP/Thread/AlsaGate.h"
#include "LogCapture.h"
#include "TempRoot.h"
#include "hwevent/ThrdHeadphonesJackEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace headphones_jack_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// Takes the place of the DSP thread as the jack thread's target: send() records the message with
// its arrival time instead of queueing it, so the test can check both order and timing.
class CDspCapture final : public CThreadCommBase
{
public:
    CDspCapture() : CThreadCommBase(DSP, 0, POLICY_OTHER) {}
    int send(CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aSent.push_back({msg.id(), msg.getUInt(), msg.source(), std::chrono::steady_clock::now()});
        return 0;
    }
    struct SMsg
    {
        uint32_t u32Id, u32Value, u32Source;
        std::chrono::steady_clock::time_point at;
    };
    // Returns a copy made under the lock, because the jack thread may append while the test is
    // still looking at earlier entries.
    std::vector<SMsg> sent() const
    {
        std::lock_guard lock(m_Lock);
        return m_aSent;
    }
    // Polls every 2 ms until at least uCount messages are there. The count is taken once more
    // after the loop, so a message that arrives right at the deadline still counts.
    bool waitFor(std::size_t uCount, std::chrono::milliseconds timeout = 5s) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (sent().size() < uCount && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
        return sent().size() >= uCount;
    }

protected:
    void _run() override {}

private:
    mutable std::mutex m_Lock;
    std::vector<SMsg> m_aSent;
};

// A failed expectation must not leave the thread running into its join.
struct SCancelOnExit
{
    // A reference, so the guard must be declared after its thread: locals are destroyed in reverse
    // order, and the cancel then runs while the thread object still exists.
    CThreadBase& thread;
    ~SCancelOnExit() { thread.cancel(true); }
};

// A jack control that answers only from the given read on.
class CJackThread final : public ThrdHeadphonesJackEvent
{
public:
    CJackThread(CThreadCommBase* pTarget, CAlsaGate* pGate, int iAnswerAt, bool bPlugged)
        : ThrdHeadphonesJackEvent(pTarget, pGate), m_iAnswerAt(iAnswerAt), m_bPlugged(bPlugged)
    {
    }
    std::vector<std::chrono::steady_clock::time_point> m_aReads;

protected:
    int readJack(bool* pbPlugged) override
    {
        m_aReads.push_back(std::chrono::steady_clock::now());
        // The current read is already in m_aReads, so with m_iAnswerAt = 4 reads one to three fail
        // and the fourth succeeds. A failed read leaves *pbPlugged untouched.
        if (static_cast<int>(m_aReads.size()) < m_iAnswerAt)
            return -19;
        *pbPlugged = m_bPlugged;
        return 0;
    }

private:
    int m_iAnswerAt;
    bool m_bPlugged;
};

class CHeadphonesJackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path devices = m_Root / "/proc/bus/input/devices";
        std::filesystem::create_directories(devices.parent_path());
        // The handler name event4 in this entry is what leads the thread to /dev/input/event4, the
        // path the first test expects.
        std::ofstream(devices) << "N: Name=\"qor Headphones\"\nH: Handlers=event4 \n";
        const std::filesystem::path fifo = m_Root / "/dev/input/event4";
        std::filesystem::create_directories(fifo.parent_path());
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // On Linux, O_RDWR opens a FIFO without waiting for a peer, and the write end it holds
        // keeps the thread's reads from seeing end of file between events.
        m_iWriter = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(m_iWriter, 0);
    }
    void TearDown() override { ::close(m_iWriter); }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CDspCapture m_Dsp;
    CAlsaGate m_Gate;
    int m_iWriter = -1;
};
}  // namespace

TEST_F(CHeadphonesJackTest, TheFirstStateComesFromTheControlOnceTheGateIsOpen)
{
    m_Gate.close();
    CJackThread thread(&m_Dsp, &m_Gate, 4, true);
    SCancelOnExit cancel{thread};
    ASSERT_EQ(thread.createThread(), 0);
    EXPECT_EQ(thread.eventFilePath(), "/dev/input/event4");
    thread.start();
    std::this_thread::sleep_for(250ms);
    EXPECT_TRUE(thread.m_aReads.empty());  // the gate is closed
    m_Gate.open();
    ASSERT_TRUE(m_Dsp.waitFor(1));
    const auto first = thread.m_aReads.front();
    const auto sent = m_Dsp.sent()[0].at;
    // Four reads 300 ms apart; the state goes after the pause behind the fourth.
    EXPECT_EQ(thread.m_aReads.size(), 4u);
    // Three gaps of 300 ms plus the closing pause give 1200 ms. The limits leave 50 ms below that
    // for timer tolerance and 400 ms above it for a busy machine.
    EXPECT_GE(sent - first, 1150ms);
    EXPECT_LT(sent - first, 1600ms);
    EXPECT_EQ(m_Log.count(DEBUG, "AlsaControl <Headphones Jack> Plugged Reading - Jack = ATTACHED successful after "
                                 "TrialCounts = 4"),
              1u);
    EXPECT_EQ(m_Dsp.sent()[0].u32Id, static_cast<uint32_t>(CParams::HW_HPJACK_SWITCH_EVENT));
    EXPECT_EQ(m_Dsp.sent()[0].u32Source, static_cast<uint32_t>(HPJEVENT));
    EXPECT_EQ(m_Dsp.sent()[0].u32Value, 1u);

    // Unplugged, then plugged, as the input device reports it.
    uint8_t au8Records[32] = {};
    ASSERT_EQ(::write(m_iWriter, au8Records, 32), 32);
    // Waiting here also keeps the two writes apart: a FIFO has no message boundaries, so one read
    // could otherwise take both.
    ASSERT_TRUE(m_Dsp.waitFor(2));  // one read, one state
    const int32_t i32One = 1;
    // Only these four bytes differ between the two writes; 0 is reported as unplugged and 1 as
    // plugged.
    std::memcpy(au8Records + 12, &i32One, 4);
    ASSERT_EQ(::write(m_iWriter, au8Records, 32), 32);
    ASSERT_TRUE(m_Dsp.waitFor(3));
    EXPECT_EQ(m_Dsp.sent()[1].u32Value, 0u);
    EXPECT_EQ(m_Dsp.sent()[2].u32Value, 1u);
    EXPECT_EQ(thread.cancel(true), 0);
}

TEST_F(CHeadphonesJackTest, AnUnreadableControlCountsAsUnpluggedAndAClosedGateEndsTheThread)
{
    // In 700 ms with 100 ms pauses the 1000th read is never reached. The control is set to
    // plugged, so the 0 expected below can only come from the failure path.
    CJackThread thread(&m_Dsp, &m_Gate, 1000, true);
    SCancelOnExit cancel{thread};
    ThrdHeadphonesJackEvent::STimes times;
    times.readWait = 700ms;
    times.readPause = 100ms;
    thread.setTimes(times);
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    ASSERT_TRUE(m_Dsp.waitFor(1));
    EXPECT_EQ(m_Dsp.sent()[0].u32Value, 0u);
    // The number of reads depends on scheduling, so the expected text uses the recorded count. The
    // 700 ms limit appears as 0 because the message gives whole seconds.
    EXPECT_EQ(m_Log.count(ERROR, "AlsaControl <Headphones Jack> Plugged Reading failed. Timeout= 0 sec (Counts = " +
                                     std::to_string(thread.m_aReads.size()) + ")"),
              1u);
    EXPECT_EQ(thread.cancel(true), 0);

    CAlsaGate closed;
    closed.close();
    // This control would answer at the first read, so an empty m_aReads shows that the closed gate
    // alone held the thread back.
    CJackThread waiting(&m_Dsp, &closed, 1, true);
    times.gateWait = 300ms;
    waiting.setTimes(times);
    ASSERT_EQ(waiting.createThread(), 0);
    waiting.start();
    // No cancel comes first: the join returns because the thread ends by itself once the 300 ms
    // gate wait has run out.
    EXPECT_EQ(waiting.join(), 0);
    EXPECT_EQ(m_Log.count(ERROR, "Wait for ALSA Timed out"), 1u);
    EXPECT_TRUE(waiting.m_aReads.empty());
}
}  // namespace headphones_jack_test
