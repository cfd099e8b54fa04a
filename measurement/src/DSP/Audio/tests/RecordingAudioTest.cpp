// Audio recording in the signal processing, block by block with fake run
// states and a fake core queue: what the recording receives (files opened,
// split and closed, the sample indices, the fade-in, the pre-recording of
// event files) and the paced drain at a stop.
//
// The input is a ramp whose every sample holds its own number, so a data
// message's samples show which part of the input it carries, independent of
// the index the control wrote into it.

#include "DSP/Audio/RecordingAudio.h"
#include "DSP/SLM/SLMParam.h"
#include "HexBytes.h"
#include "LogCapture.h"
#include "Payloads/RecordingSetup.h"
#include "PythonOracle.h"
#include "threads/StdMsg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace recording_audio_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using Slm = CDspRunStateCtrl;
using RT = CDspRT60RunStateCtrl;
constexpr unsigned N = 960;
constexpr uint64_t SECOND = 96000;

struct SSent
{
    CParams::Enum eId;
    uint64_t u64Index = 0;
    uint32_t u32Count = 0;
    std::vector<float> af32Samples;
    uint32_t u32Value = 0;
    std::vector<uint8_t> bytes;  // the whole payload, when kept
};

class CFakeLinks final : public CRecordingAudioLinks
{
public:
    SSlmRunState slmRunState() override { return slm; }
    SRT60RunState rt60RunState() override { return rt; }
    bool takeMarkerStart() override { return std::exchange(bMarkerStart, false); }
    bool takeMarkerStop() override { return std::exchange(bMarkerStop, false); }
    uint32_t audioSplitIntervalSeconds() override { return u32SplitSeconds; }
    hheapobj_t allocPayload(unsigned u32Size, int* piErr) override
    {
        if (bFailAlloc)
        {
            *piErr = -7;
            return hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT);
        }
        return hheapobj_t::alloc(u32Size, piErr);
    }
    int sendToCore(CStdMsg& msg) override
    {
        const bool bFail = bFailSend;
        if (!bFail)
            record(msg);
        msg.freePayload();
        return bFail ? -1 : 0;
    }

    std::vector<SSent> of(CParams::Enum eId) const
    {
        std::vector<SSent> v;
        for (const SSent& s : sent)
            if (s.eId == eId)
                v.push_back(s);
        return v;
    }

    SSlmRunState slm{Slm::STOPPED, Slm::STOPPED};
    SRT60RunState rt{RT::STOPPED, RT::STOPPED};
    bool bMarkerStart = false;
    bool bMarkerStop = false;
    uint32_t u32SplitSeconds = 3600;
    bool bFailAlloc = false;
    bool bFailSend = false;
    bool bKeepSamples = true;
    bool bKeepBytes = false;
    std::vector<SSent> sent;

private:
    void record(const CStdMsg& msg)
    {
        SSent s{msg.getParam()};
        const hheapobj_t h = msg.hheapobj();
        const auto* pBytes = static_cast<const uint8_t*>(h.dataptr());
        if (msg.getParam() == CParams::RECORDING_AUDIO_START || msg.getParam() == CParams::RECORDING_AUDIO_SPLITTING)
        {
            std::memcpy(&s.u64Index, pBytes + 8, 8);
            if (bKeepBytes)
                s.bytes.assign(pBytes, pBytes + sizeof(CRecordingAudioSetup::SData));
        }
        else if (msg.getParam() == CParams::RECORDING_AUDIO_DATA)
        {
            std::memcpy(&s.u64Index, pBytes, 8);
            std::memcpy(&s.u32Count, pBytes + 8, 4);
            if (bKeepSamples)
            {
                s.af32Samples.resize(s.u32Count);
                std::memcpy(s.af32Samples.data(), pBytes + 16, 4u * s.u32Count);
            }
            if (bKeepBytes)
                s.bytes.assign(pBytes, pBytes + sizeof(CRecordingAudioData::SData));
        }
        else
        {
            s.u32Value = msg.getUInt();
        }
        sent.push_back(std::move(s));
    }
};

// The fade-in of a recording start: 50 ms of the raised cosine.
float fadeGain(uint64_t k)
{
    if (k >= 4800)
        return 1.0f;
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * 2.0 * static_cast<double>(k) / 9600.0));
}

class CRecordingAudioTest : public ::testing::Test
{
protected:
    CRecordingAudioTest()
    {
        RecAudioSampleCount = CRecordingAudioSampleCount();
        recordingAudioMsgCtrl = CRecordingAudioMsgCtrl();
        m_pCtrl = std::make_unique<CRecordingAudioCtrl>();
        SetRecordingAudioLinks(&m_Links);
        SLMParam.m_eMeasFunction = CMeasFunction::SLM;
        SLMParam.m_eRecordingAudioMode = CRecordingAudioMode::EVENTS;
        SLMParam.m_bEventAudioRecordingFinished = false;
    }
    ~CRecordingAudioTest() override
    {
        SetRecordingAudioLinks(nullptr);
        SLMParam.m_eMeasFunction = m_eSavedFunction;
        SLMParam.m_eRecordingAudioMode = m_eSavedMode;
        SLMParam.m_bEventAudioRecordingFinished = false;
        recordingAudioMsgCtrl = CRecordingAudioMsgCtrl();
        RecAudioSampleCount = CRecordingAudioSampleCount();
    }

    CRecordingAudioCtrl& ctrl() { return *m_pCtrl; }

    // One block of the ramp in the given run state.
    void block(Slm::EState eNow, Slm::EState eAtEntry)
    {
        m_Links.slm = {eNow, eAtEntry};
        float af32[N];
        for (unsigned i = 0; i < N; ++i)
            af32[i] = static_cast<float>(m_u64Input++);
        ctrl().Update(af32, N);
    }
    void start() { block(Slm::RUNNING, Slm::SETTLED); }
    void run(uint64_t u64Blocks)
    {
        for (uint64_t i = 0; i < u64Blocks; ++i)
            block(Slm::RUNNING, Slm::RUNNING);
    }
    void marker(bool bStart)
    {
        (bStart ? m_Links.bMarkerStart : m_Links.bMarkerStop) = true;
        run(1);
    }
    // The stop block, then the run waits for the event recording; every
    // acknowledgement is answered after u32AckDelay blocks unless bAnswer is
    // false. Returns the blocks until the finished flag.
    unsigned stop(bool bAnswer = true, unsigned u32AckDelay = 0, unsigned u32Limit = 5000)
    {
        block(Slm::STOP_MEASURMENT, Slm::RUNNING);
        unsigned u32Blocks = 1;
        std::size_t uAnswered = 0;
        unsigned u32Waited = 0;
        while (!SLMParam.m_bEventAudioRecordingFinished && u32Blocks < u32Limit)
        {
            const std::vector<SSent> acks = m_Links.of(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK);
            if (bAnswer && acks.size() > uAnswered && u32Waited++ >= u32AckDelay)
            {
                ctrl().SetRecDataWrittenAck(acks[uAnswered++].u32Value);
                u32Waited = 0;
            }
            block(Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED,
                  u32Blocks == 1 ? Slm::STOP_MEASURMENT : Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED);
            ++u32Blocks;
        }
        return u32Blocks;
    }

    // Every data message carries the input from its index on, faded in from
    // the index of its recording's start.
    void expectDataMatchesInput(uint64_t u64FadeFrom, std::size_t uFirst = 0)
    {
        const std::vector<SSent> data = m_Links.of(CParams::RECORDING_AUDIO_DATA);
        for (std::size_t d = uFirst; d < data.size(); ++d)
        {
            const SSent& s = data[d];
            ASSERT_EQ(s.u32Count, N);
            for (unsigned i = 0; i < N; i += 97)
            {
                const uint64_t k = s.u64Index + i;
                EXPECT_FLOAT_EQ(s.af32Samples[i], static_cast<float>(k) * fadeGain(k - u64FadeFrom))
                    << "message " << d << " sample " << i;
            }
        }
    }

    CFakeLinks m_Links;
    std::unique_ptr<CRecordingAudioCtrl> m_pCtrl;
    uint64_t m_u64Input = 0;
    CMeasFunction::Enum m_eSavedFunction = SLMParam.m_eMeasFunction;
    CRecordingAudioMode::Enum m_eSavedMode = SLMParam.m_eRecordingAudioMode;
};

// ---------------------------------------------------------------------------

TEST(CCircularAudioBufferTest, KeepsTheNewestSamplesInOrderAsAQueueWould)
{
    // A queue capped at the length is the reference: writes push back and
    // drop the oldest, reads pop front and pad with zeros.
    std::mt19937 rng(7);
    for (const unsigned u32Length : {960u, 2880u, 4321u})
    {
        CCircularAudioBuffer ring(960, 10000);
        ring.SetLength(u32Length);
        std::deque<float> model;
        float f32Next = 1.0f;
        for (int step = 0; step < 400; ++step)
        {
            const unsigned n = 1 + rng() % 960;
            if (rng() % 2 == 0)
            {
                std::vector<float> in(n);
                for (float& f : in)
                    f = f32Next++;
                ring.Write(in.data(), n);
                for (float f : in)
                    model.push_back(f);
                while (model.size() > u32Length)
                    model.pop_front();
            }
            else
            {
                const bool bWasAtMostN = model.size() <= n;
                std::vector<float> out(n, -1.0f);
                EXPECT_EQ(ring.Read(out.data(), n), bWasAtMostN);
                for (unsigned i = 0; i < n; ++i)
                {
                    const float f32Want = model.empty() ? 0.0f : model.front();
                    if (!model.empty())
                        model.pop_front();
                    ASSERT_EQ(out[i], f32Want) << "length " << u32Length << " step " << step << " sample " << i;
                }
            }
            ASSERT_EQ(ring.GetFill(), model.size());
        }
    }
}

TEST(CCircularAudioBufferTest, ResetEmptiesAndAnOverlongWriteKeepsTheNewest)
{
    CCircularAudioBuffer ring(4, 16);
    const float af32[6] = {1, 2, 3, 4, 5, 6};
    ring.Write(af32, 3);
    ring.Reset();
    EXPECT_EQ(ring.GetFill(), 0u);
    float out[4] = {-1, -1, -1, -1};
    EXPECT_TRUE(ring.Read(out, 4));
    EXPECT_EQ(out[0], 0.0f);

    CLogCapture log;
    ring.Write(af32, 6);  // more than the length of 4
    EXPECT_EQ(ring.GetFill(), 4u);
    EXPECT_TRUE(ring.Read(out, 4));
    EXPECT_EQ((std::vector<float>(out, out + 4)), (std::vector<float>{3, 4, 5, 6}));
    EXPECT_EQ(log.count("NSamples<=m_Length"), 1u);
}

TEST_F(CRecordingAudioTest, PreRecordingTimeSetsWholeBlocksWithinOneBlockAndThirtySeconds)
{
    const struct
    {
        unsigned u32Ms;
        unsigned u32Samples;
    } cases[] = {{0, 960}, {15, 960}, {29, 1920}, {10000, 960000}, {30000, 2880000}, {45000, 2880000}};
    for (const auto& c : cases)
    {
        ctrl().SetRecAudioCircularBufferLength(c.u32Ms);
        EXPECT_EQ(ctrl().GetBuffer().GetLength(), c.u32Samples) << c.u32Ms << " ms";
        EXPECT_EQ(RecAudioSampleCount.m_u64PreRecLength, c.u32Samples) << c.u32Ms << " ms";
    }
}

// ---------------------------------------------------------------------------
// Continuous recording

TEST_F(CRecordingAudioTest, ContinuousRecordingFadesInOnceAndNewFilesAtASplitAreNotFaded)
{
    SLMParam.m_eRecordingAudioMode = CRecordingAudioMode::ON;
    start();
    run(9);
    block(Slm::PAUSED, Slm::RUNNING);  // a pause goes on recording
    // The measurement splits in this block: the new file begins right here.
    ctrl().MarkSplit();
    run(4);
    block(Slm::STOP_MEASURMENT, Slm::RUNNING);
    block(Slm::ACK_STOP_REQ_TO_CORE, Slm::STOP_MEASURMENT);

    const std::vector<SSent> starts = m_Links.of(CParams::RECORDING_AUDIO_START);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].u64Index, 0u);
    const std::vector<SSent> splits = m_Links.of(CParams::RECORDING_AUDIO_SPLITTING);
    ASSERT_EQ(splits.size(), 1u);
    EXPECT_EQ(splits[0].u64Index, 11u * N);
    EXPECT_EQ(m_Links.of(CParams::RECORDING_AUDIO_DATA).size(), 15u);
    expectDataMatchesInput(0);
    EXPECT_EQ(m_Links.of(CParams::RECORDING_AUDIO_STOP).size(), 1u);
    EXPECT_EQ(m_Links.sent.back().eId, CParams::RECORDING_AUDIO_STOP);
    // Message order: start, data ..., the split before the block it opens.
    EXPECT_EQ(m_Links.sent[0].eId, CParams::RECORDING_AUDIO_START);
    EXPECT_EQ(m_Links.sent[12].eId, CParams::RECORDING_AUDIO_SPLITTING);
    EXPECT_EQ(m_Links.sent[13].u64Index, 11u * N);
}

TEST_F(CRecordingAudioTest, TheRecordingSeesExactlyTheLayoutOfItsTwoRecords)
{
    SLMParam.m_eRecordingAudioMode = CRecordingAudioMode::ON;
    m_Links.bKeepBytes = true;
    start();
    run(6);
    const SSent start = m_Links.of(CParams::RECORDING_AUDIO_START).at(0);
    const SSent data = m_Links.of(CParams::RECORDING_AUDIO_DATA).at(6);
    ASSERT_EQ(start.bytes.size(), 928u);
    ASSERT_EQ(data.bytes.size(), 4080u);
    const std::string strOracle = R"(
import struct, sys
s = bytes.fromhex(sys.argv[1]); d = bytes.fromhex(sys.argv[2])
assert len(s) == 928 and len(d) == 4080
assert struct.unpack_from('<Q', s, 8)[0] == 0 and s[:8] == bytes(8) and s[16:] == bytes(912)
index, n, pad = struct.unpack_from('<QII', d, 0)
assert (index, n, pad) == (6 * 960, 960, 0), (index, n, pad)
samples = struct.unpack_from('<%df' % n, d, 16)
assert all(samples[i] == float(index + i) for i in range(n))
assert d[16 + 4 * n:] == bytes(4080 - 16 - 4 * n)
print('ok')
)";
    const SPythonResult r = runPythonScript(strOracle, {toHex(start.bytes), toHex(data.bytes)});
    EXPECT_EQ(r.iExitCode, 0) << r.strOutput;
}

TEST_F(CRecordingAudioTest, ContinuousRecordingWithAnHourPerFileSplitsEvery345600000Samples)
{
    SLMParam.m_eRecordingAudioMode = CRecordingAudioMode::ON;
    m_Links.bKeepSamples = false;
    start();
    const uint64_t u64PerFile = 3600 * SECOND;
    run(2 * u64PerFile / N + 3);
    const std::vector<SSent> splits = m_Links.of(CParams::RECORDING_AUDIO_SPLITTING);
    ASSERT_EQ(splits.size(), 2u);
    EXPECT_EQ(splits[0].u64Index, u64PerFile);
    EXPECT_EQ(splits[1].u64Index, 2 * u64PerFile);
}

// ---------------------------------------------------------------------------
// Event recording

TEST_F(CRecordingAudioTest, EventFilesBeginWithThePreRecordingTheyHave)
{
    // The marker is seen in block 400 (4 s after the start), its file opens
    // in the next block with all that was recorded so far.
    ctrl().SetRecAudioCircularBufferLength(10000);
    start();
    run(399);
    marker(true);
    run(1);
    const std::vector<SSent> first = m_Links.of(CParams::RECORDING_AUDIO_START);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].u64Index, 0u);
    run(99);
    marker(false);  // block 501
    run(1000);      // the 4 s buffered at its end go out, then nothing
    ASSERT_EQ(m_Links.of(CParams::RECORDING_AUDIO_STOP).size(), 1u);
    // Every block up to the one after the marker's end, none twice.
    const std::vector<SSent> firstData = m_Links.of(CParams::RECORDING_AUDIO_DATA);
    ASSERT_EQ(firstData.size(), 502u);
    EXPECT_EQ(firstData.back().u64Index, 501u * N);
    expectDataMatchesInput(0);

    // An event seen 20 s after the start: its file begins with 10 s.
    run(2000 - m_u64Input / N);
    marker(true);
    run(1);
    const std::vector<SSent> second = m_Links.of(CParams::RECORDING_AUDIO_START);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1].u64Index, 2001u * N - 10 * SECOND);
    run(50);
    expectDataMatchesInput(second[1].u64Index, firstData.size());
}

TEST_F(CRecordingAudioTest, WithoutPreRecordingAnEventFileBeginsOneBlockBeforeItsStart)
{
    ctrl().SetRecAudioCircularBufferLength(0);
    start();
    run(49);
    marker(true);  // block 50: its samples open the file of the next block
    run(10);
    const std::vector<SSent> starts = m_Links.of(CParams::RECORDING_AUDIO_START);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].u64Index, 50u * N);
    EXPECT_EQ(m_Links.of(CParams::RECORDING_AUDIO_DATA).size(), 10u);
    expectDataMatchesInput(50u * N);
}

TEST_F(CRecordingAudioTest, AMarkerWithinTheTailContinuesTheFileAndTheTailEndsIt)
{
    ctrl().SetRecAudioCircularBufferLength(1000);  // 100 blocks
    start();
    run(200);
    marker(true);  // block 201
    run(50);
    marker(false);
    run(40);  // within the tail of 100 blocks
    marker(true);
    run(30);
    marker(false);  // block 324
    const std::size_t uDataAtEnd = m_Links.of(CParams::RECORDING_AUDIO_DATA).size();
    run(100);
    EXPECT_TRUE(m_Links.of(CParams::RECORDING_AUDIO_STOP).empty()) << "the tail is 100 blocks";
    run(1);
    EXPECT_EQ(m_Links.of(CParams::RECORDING_AUDIO_START).size(), 1u);
    EXPECT_EQ(m_Links.of(CParams::RECORDING_AUDIO_STOP).size(), 1u);
    const std::vector<SSent> data = m_Links.of(CParams::RECORDING_AUDIO_DATA);
    EXPECT_EQ(data.size(), uDataAtEnd + 100u);
    // One file from 100 blocks before the first start to the second end.
    EXPECT_EQ(data.front().u64Index, 102u * N);
    EXPECT_EQ(data.back().u64Index, 324u * N);
    expectDataMatchesInput(102u * N);
}

TEST_F(CRecordingAudioTest, AStopDuringAnEventDrainsThirtySecondsInAcknowledgedRoundsOfFifty)
{
    ctrl().SetRecAudioCircularBufferLength(30000);
    start();
    run(3500);
    marker(true);  // block 3501, the file opens with 3000 blocks from 502
    run(100);
    const std::size_t uDataBefore = m_Links.of(CParams::RECORDING_AUDIO_DATA).size();
    stop(true, 3);

    const std::vector<SSent> acks = m_Links.of(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK);
    ASSERT_EQ(acks.size(), 59u);
    for (std::size_t i = 0; i < acks.size(); ++i)
        EXPECT_EQ(acks[i].u32Value, 50u * (i + 1));
    // The stop block's own, then the 3000 buffered ones.
    EXPECT_EQ(m_Links.of(CParams::RECORDING_AUDIO_DATA).size(), uDataBefore + 1u + 3000u);
    // Exactly one round before each acknowledgement, although each answer
    // took three blocks; the stop after the sixtieth round.
    std::size_t uData = 0;
    std::size_t uAcks = 0;
    for (const SSent& s : m_Links.sent)
    {
        if (s.eId == CParams::RECORDING_AUDIO_DATA)
            ++uData;
        if (s.eId == CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK)
        {
            ++uAcks;
            EXPECT_EQ(uData, uDataBefore + 1u + 50u * uAcks);
        }
    }
    EXPECT_EQ(m_Links.sent.back().eId, CParams::RECORDING_AUDIO_STOP);
    expectDataMatchesInput(502u * N);
    // The drained audio reaches the stop block's samples exactly.
    EXPECT_EQ(m_Links.of(CParams::RECORDING_AUDIO_DATA).back().u64Index, 3602u * N);
    EXPECT_TRUE(SLMParam.m_bEventAudioRecordingFinished);
}

TEST_F(CRecordingAudioTest, TheFinishedFlagFollowsTheStopByOneBlock)
{
    ctrl().SetRecAudioCircularBufferLength(100);  // 10 blocks
    start();
    run(30);
    marker(true);
    run(5);
    block(Slm::STOP_MEASURMENT, Slm::RUNNING);
    block(Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED, Slm::STOP_MEASURMENT);  // the drain is set up
    const std::size_t uData = m_Links.of(CParams::RECORDING_AUDIO_DATA).size();
    block(Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED, Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED);  // one round
    EXPECT_EQ(m_Links.of(CParams::RECORDING_AUDIO_DATA).size(), uData + 10u);
    EXPECT_EQ(m_Links.sent.back().eId, CParams::RECORDING_AUDIO_STOP);
    EXPECT_FALSE(SLMParam.m_bEventAudioRecordingFinished);
    block(Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED, Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED);
    EXPECT_TRUE(SLMParam.m_bEventAudioRecordingFinished);
    EXPECT_TRUE(m_Links.of(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK).empty());
}

TEST_F(CRecordingAudioTest, AStopWithoutAnEventFinishesAtOnce)
{
    start();
    run(10);
    EXPECT_EQ(stop(), 2u);
    EXPECT_TRUE(m_Links.sent.empty());
}

TEST_F(CRecordingAudioTest, ALostAcknowledgementEndsTheDrainAfterASecondAndTheNextRecordingWorks)
{
    ctrl().SetRecAudioCircularBufferLength(30000);
    start();
    run(3100);
    marker(true);
    run(10);
    CLogCapture log;
    const unsigned u32Blocks = stop(false);
    EXPECT_TRUE(SLMParam.m_bEventAudioRecordingFinished);
    // The stop block, one round, about 100 blocks of waiting, the finish.
    EXPECT_GE(u32Blocks, 100u);
    EXPECT_LE(u32Blocks, 110u);
    EXPECT_EQ(m_Links.of(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK).size(), 1u);
    EXPECT_EQ(m_Links.sent.back().eId, CParams::RECORDING_AUDIO_STOP);
    EXPECT_EQ(log.count(ERROR, "acknowledgement"), 1u);

    // The late acknowledgement of the old drain changes nothing now.
    ctrl().SetRecDataWrittenAck(50);
    block(Slm::ACK_STOP_REQ_TO_CORE, Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED);
    block(Slm::STOPPED, Slm::ACK_STOP_REQ_TO_CORE);
    m_Links.sent.clear();
    start();
    run(20);
    marker(true);
    run(5);
    ASSERT_EQ(m_Links.of(CParams::RECORDING_AUDIO_START).size(), 1u);
    // The stop block, the drain's set-up, one round, the finished flag.
    EXPECT_EQ(stop(true), 4u);
    EXPECT_EQ(m_Links.sent.back().eId, CParams::RECORDING_AUDIO_STOP);
}

TEST_F(CRecordingAudioTest, EventFilesAfterAMeasurementSplitCountTheirFileSplitsFromTheSplit)
{
    // 5 s per file; the measurement splits 7.3 s after its start while no
    // event runs, and an event 2 s later lasts 12 s.
    m_Links.u32SplitSeconds = 5;
    ctrl().SetRecAudioCircularBufferLength(1000);
    start();
    run(729);
    ctrl().MarkSplit();
    run(200);
    marker(true);
    run(1200);
    marker(false);
    run(150);
    const std::vector<SSent> starts = m_Links.of(CParams::RECORDING_AUDIO_START);
    ASSERT_EQ(starts.size(), 1u);
    // The sample axis begins again at the split, 1 s of pre-recording.
    EXPECT_EQ(starts[0].u64Index, 201u * N - SECOND);
    const std::vector<SSent> splits = m_Links.of(CParams::RECORDING_AUDIO_SPLITTING);
    ASSERT_EQ(splits.size(), 2u);
    EXPECT_EQ(splits[0].u64Index, 5 * SECOND);
    EXPECT_EQ(splits[1].u64Index, 10 * SECOND);
}

TEST_F(CRecordingAudioTest, AMeasurementSplitDuringAnEventSplitsTheFileWhereTheAudioReachesIt)
{
    m_Links.u32SplitSeconds = 3600;
    ctrl().SetRecAudioCircularBufferLength(2000);  // 200 blocks of delay
    start();
    run(300);
    marker(true);
    run(100);
    const uint64_t u64SplitAt = m_u64Input;  // the next block's first sample
    ctrl().MarkSplit();
    run(400);
    const std::vector<SSent> splits = m_Links.of(CParams::RECORDING_AUDIO_SPLITTING);
    ASSERT_EQ(splits.size(), 1u);
    EXPECT_EQ(splits[0].u64Index, u64SplitAt);
}

// ---------------------------------------------------------------------------
// Reverberation time and failures

TEST_F(CRecordingAudioTest, ReverberationTimeRecordsOnlyInModeOn)
{
    SLMParam.m_eMeasFunction = CMeasFunction::REVERBERATION_TIME;
    for (const CRecordingAudioMode::Enum eMode :
         {CRecordingAudioMode::ON, CRecordingAudioMode::EVENTS, CRecordingAudioMode::MARKERS})
    {
        SLMParam.m_eRecordingAudioMode = eMode;
        m_Links.sent.clear();
        float af32[N] = {};
        m_Links.rt = {RT::RUNNING, RT::SETTLED};
        ctrl().Update(af32, N);
        m_Links.rt = {RT::PAUSED, RT::RUNNING};
        ctrl().Update(af32, N);
        m_Links.bMarkerStart = true;  // markers have no effect here
        m_Links.rt = {RT::STOP_REQUEST, RT::RUNNING};
        ctrl().Update(af32, N);
        if (eMode == CRecordingAudioMode::ON)
        {
            ASSERT_EQ(m_Links.sent.size(), 4u);
            EXPECT_EQ(m_Links.sent[0].eId, CParams::RECORDING_AUDIO_START);
            EXPECT_EQ(m_Links.sent[2].u64Index, N);
            EXPECT_EQ(m_Links.sent[3].eId, CParams::RECORDING_AUDIO_STOP);
        }
        else
        {
            EXPECT_TRUE(m_Links.sent.empty()) << eMode;
        }
        m_Links.bMarkerStart = false;
    }
}

TEST_F(CRecordingAudioTest, AFailedStartKeepsTheRecordingClosedAndAFailedDataSendDoesNot)
{
    SLMParam.m_eRecordingAudioMode = CRecordingAudioMode::ON;
    CLogCapture log;
    m_Links.bFailAlloc = true;
    start();
    m_Links.bFailAlloc = false;
    run(3);
    EXPECT_TRUE(m_Links.sent.empty());
    EXPECT_EQ(log.count(ERROR, "audio recording start to core.Exception Code: -7"), 1u);

    m_Links.bFailSend = true;
    block(Slm::STOP_MEASURMENT, Slm::RUNNING);
    start();
    m_Links.bFailSend = false;
    run(3);
    EXPECT_TRUE(m_Links.sent.empty());
    EXPECT_EQ(log.count(ERROR, "Failed to send audio recording message to MF core. (627)"), 1u);

    block(Slm::STOP_MEASURMENT, Slm::RUNNING);
    start();
    m_Links.bFailSend = true;
    run(1);
    m_Links.bFailSend = false;
    run(1);
    // The start, the first block, the lost one missing, the next one.
    const std::vector<SSent> data = m_Links.of(CParams::RECORDING_AUDIO_DATA);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[1].u64Index, 2u * N);
    EXPECT_EQ(log.count(ERROR, "(629)"), 1u);
}
}  // namespace
}  // namespace recording_audio_test
