// The noise locator's results in the signal processing: the hand-over queue
// drained once per polling interval, the last record kept, the default
// record on bad messages and when switched off, and the displays' share
// while the detailed view is open.

#include "DSP/NoiseLocator/DSPSyncNoiseLocator.h"
#include "DSP/RT60/tests/RT60DspTestSupport.h"
#include "DSP/SLM/SLMParam.h"
#include "LogCapture.h"
#include "tests/TestProcessRoot.h"
#include "TempRoot.h"
#include "ThreadIdsMeasurement.h"
#include "threads/MsgQueue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>

namespace dsp_sync_noise_locator_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Drives the locator block by block without a signal-processing thread; time passes only through
// the number of blocks.
class CDSPSyncNoiseLocatorTest : public ::testing::Test
{
protected:
    CDSPSyncNoiseLocatorTest()
    {
        // With 960 samples a block counts as 10 ms, which makes 80 blocks of the 800 ms below.
        CNSamples::SetNSamples(960);
        m_Locator.SetOutputs(&m_Sent);
        // The polling interval of a 1 s logging interval: 800 ms, 80 blocks.
        m_Locator.GetPollingInterval().SetInterval(800.0f);
        m_Locator.GetPollingInterval().Reset();
    }
    ~CDSPSyncNoiseLocatorTest() override
    {
        // The switching-off test leaves a message unread on purpose, so the queue is emptied here.
        // The view flag is global and would otherwise stay open for the next test.
        m_Queue.flush();
        SLMParam.m_bNoiseLocDetailedViewVisible = false;
    }

    // A result as the daemon would send it: its error code and one level.
    void post(uint32_t u32Code, float f32Level)
    {
        CNoiseLocResults::SData d = NoiseLocatorDefaultMsgPayload::m_defaultResults;
        d.ErrorCode = u32Code;
        d.Broadband.Lp = f32Level;
        const hheapobj_t h = hheapobj_t::alloc(sizeof(d));
        std::memcpy(h.dataptr(), &d, sizeof(d));
        CStdMsg msg(CParams::NOISELOC_RESULTS, NOISELOC, h);
        ASSERT_EQ(m_Queue.send(msg), 0);
        // From here on the payload belongs to the queued message, and take() frees it on the
        // receiving side.
        msg.payloadForwarded();
    }
    void blocks(unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
        {
            m_Locator.RunNL();
            m_Locator.SendResultsToUI();
        }
    }
    // Blocks until the queue has been read; their count.
    unsigned blocksUntilDrained()
    {
        unsigned n = 0;
        // The limit ends the loop if the queue is never read; the count of 1000 then fails the
        // caller's comparison instead of hanging the test.
        while (m_Queue.getNumOfMsgs() > 0 && n < 1000)
        {
            blocks(1);
            ++n;
        }
        return n;
    }

    CQueueQuotaLock m_QueueQuota;
    CTempRoot m_Root;
    CLogCapture m_Log;
    // The process id in the name keeps test programs that run at the same time off each other's
    // queue.
    CMsgQueue m_Queue{("nltest" + std::to_string(::getpid())).c_str(), 16};
    CRT60Outputs m_Sent;
    // Declared last, thus destroyed first: it holds pointers to the queue and to the captured
    // outputs.
    CDSPSyncNoiseLocator m_Locator{DSP, &m_Queue};
};

TEST_F(CDSPSyncNoiseLocatorTest, QueueIsDrainedEveryPollingIntervalAndTheLastResultWins)
{
    m_Locator.SetEnabled(true);
    // Uses up the first interval, so the 80 blocks measured next are a full period between two
    // polls.
    blocks(80);  // the first poll, with nothing waiting
    for (uint32_t u32 : {1u, 2u, 3u})
        post(u32, 60.0f + static_cast<float>(u32));
    EXPECT_EQ(blocksUntilDrained(), 80u);
    EXPECT_EQ(m_Locator.GetResults().ErrorCode, 3u);
    EXPECT_EQ(m_Locator.GetResults().Broadband.Lp, 63.0f);
}

TEST_F(CDSPSyncNoiseLocatorTest, SwitchingOffPutsTheDefaultRecordInPlaceAtTheNextPollOnly)
{
    m_Locator.SetEnabled(true);
    post(3, 70.0f);
    blocks(80);
    ASSERT_EQ(m_Locator.GetResults().Broadband.Lp, 70.0f);
    m_Locator.SetEnabled(false);
    blocks(79);
    EXPECT_EQ(m_Locator.GetResults().Broadband.Lp, 70.0f) << "not before the poll";
    blocks(1);
    // Compared as bits, because 0x80000000 is negative zero as a float and would equal an ordinary
    // 0.0.
    EXPECT_EQ(std::bit_cast<uint32_t>(m_Locator.GetResults().Broadband.Lp), 0x80000000u);
    post(4, 71.0f);
    // Two full polling intervals, so at least one poll after the post has passed the message by.
    blocks(160);
    EXPECT_EQ(m_Queue.getNumOfMsgs(), 1) << "nothing is read while off";
}

TEST_F(CDSPSyncNoiseLocatorTest, BadMessagesGiveTheDefaultRecord)
{
    struct SCase
    {
        const char* pszWhat;
        CParams::Enum eId;
        bool bPayload;
        const char* pszLog;
    };
    const SCase kaCases[] = {
        {"no payload", CParams::NOISELOC_RESULTS, false, "Noise Locator Message does not have a payload"},
        {"another parameter", CParams::NOISELOC_IDENTIFICATION_RESPONSE, true, "only NOISELOC_RESULTS is valid"},
    };
    m_Locator.SetEnabled(true);
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // A good record goes in first, so the default found afterwards must come from the bad
        // message.
        post(3, 70.0f);
        blocksUntilDrained();
        ASSERT_EQ(m_Locator.GetResults().Broadband.Lp, 70.0f);
        CStdMsg msg(c.eId, NOISELOC, 0u);
        // With a payload attached, only the parameter id is wrong in this case, and the other
        // error text cannot be the one logged.
        if (c.bPayload)
            msg.setHHeapobj(hheapobj_t::alloc(132));
        ASSERT_EQ(m_Queue.send(msg), 0);
        msg.payloadForwarded();
        blocksUntilDrained();
        EXPECT_EQ(m_Log.count(ERROR, c.pszLog), 1u);
        EXPECT_EQ(std::bit_cast<uint32_t>(m_Locator.GetResults().Broadband.Lp), 0x80000000u);
    }
}

TEST_F(CDSPSyncNoiseLocatorTest, DisplaysGetTheRecordEvery500MsWhileTheDetailedViewIsOpen)
{
    m_Locator.SetEnabled(true);
    post(2, 55.0f);
    // 200 blocks are 2 s, time for four sendings if the closed view did not hold them back.
    blocks(200);
    EXPECT_TRUE(m_Sent.of(CParams::NOISELOC_RESULTS).empty()) << "closed: never";
    SLMParam.m_bNoiseLocDetailedViewVisible = true;
    blocks(200);
    const auto sent = m_Sent.of(CParams::NOISELOC_RESULTS);
    // 2000 ms / 500 ms = 4. The count is exact because the display interval has not advanced while
    // the view was closed.
    ASSERT_EQ(sent.size(), 4u);
    for (const auto& s : sent)
    {
        EXPECT_EQ(s.eTo, CRT60Outputs::CORE);
        ASSERT_GE(s.au8Payload.size(), 132u);
        EXPECT_EQ(s.record<CNoiseLocResults::SData>().Broadband.Lp, 55.0f);
    }
}
}  // namespace
}  // namespace dsp_sync_noise_locator_test
