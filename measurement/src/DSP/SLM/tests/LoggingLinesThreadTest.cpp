// The logging lines of the level meter through the real signal-processing
// thread with its own level engine, on the simulated sound card: a 94 dB,
// 1 kHz tone, logging every second with LAeq and LAFmax selected. The lines
// travel to the core (which hands them to the recording); the test reads
// them from the core's queue and decodes them with Python's struct.

#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/LevelBlocks.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "DSP/Thread/tests/DspThreadTestSupport.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/SlmResults.h"
#include "PythonOracle.h"
#include "ToneWords.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace logging_lines_thread_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
constexpr double SENSITIVITY_V_PER_PA = 0.02;

class CLoggingLinesThreadTest : public CDspThreadTest
{
protected:
    CLoggingLinesThreadTest() { m_pThread->SetBlockProcessing(nullptr); }
    ~CLoggingLinesThreadTest() override
    {
        stop();
        DSPSLMRunState.Reset();
        SLMParam.m_u32LoggingOn = 1;
    }

    void sendFloat(CParams::Enum eId, float f32Value)
    {
        CStdMsg msg(eId, MFCORE);
        msg.setUInt(std::bit_cast<uint32_t>(f32Value));
        send(msg);
    }
    void sendSetup()
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingSlmSetup::SData));
        ASSERT_NE(h.dataptr(), nullptr);
        auto* pSetup = static_cast<CRecordingSlmSetup::SData*>(h.dataptr());
        *pSetup = {};
        pSetup->RecordingOn = 1;
        pSetup->RecordingInterval = 1000;
        pSetup->NumOfSignals = 2;
        pSetup->Signals[0] = CSlmLevelType::LAEQ;
        pSetup->Signals[1] = CSlmLevelType::LAFMAX;
        pSetup->RecordingSpectra = CRecordingSpectrum::LEQ;
        send(CStdMsg(CParams::SLM_RECORDING_WB_SETUP, MFCORE, h));
    }

    // The core's messages of these ids, collected until the thread has
    // processed that much audio, or until that many have come. The span is
    // counted in the thread's own blocks: a busy machine that holds the
    // thread up and lets it catch up after moves the span with it.
    std::vector<SSent> collect(std::initializer_list<CParams::Enum> aeIds, std::chrono::milliseconds span,
                               std::size_t uEnough = SIZE_MAX)
    {
        const uint32_t u32End = m_pThread->GetBlockCount() + blocksOfMs(static_cast<float>(span.count()));
        const auto deadline = std::chrono::steady_clock::now() + 10 * span + 10s;  // bounds a thread that stopped
        std::vector<SSent> aSeen;
        const auto take = [&] {
            for (SSent& s : m_CoreQueue.takeAll())
                for (CParams::Enum e : aeIds)
                    if (s.u32Id == static_cast<uint32_t>(e) && s.u32Source == DSP)
                        aSeen.push_back(std::move(s));
        };
        while (static_cast<int32_t>(m_pThread->GetBlockCount() - u32End) < 0 && aSeen.size() < uEnough &&
               std::chrono::steady_clock::now() < deadline)
        {
            take();
            std::this_thread::sleep_for(20ms);
        }
        if (aSeen.size() < uEnough)
            take();  // what the blocks before the end sent
        return aSeen;
    }

    // Measurement time, LAeq, LAFmax, the six range words and the pause flag
    // of each line, one line of text per record.
    std::string decodeLines(const std::vector<SSent>& aLines)
    {
        using D = CRecordingSlmWbData::SData;
        // The payload buffer is the heap's; the record is its first bytes.
        std::string strHex;
        for (const SSent& s : aLines)
        {
            EXPECT_GE(s.au8Payload.size(), sizeof(D));
            std::ostringstream out;
            for (std::size_t i = 0; i < sizeof(D) && i < s.au8Payload.size(); ++i)
                out << std::hex << (s.au8Payload[i] < 16 ? "0" : "") << static_cast<unsigned>(s.au8Payload[i]);
            strHex += out.str() + " ";
        }
        const zeltest::SPythonResult result = zeltest::runPythonScript(R"(
import struct, sys
levels, ranges, paused = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
for h in sys.argv[4].split():
    w = bytes.fromhex(h)
    ms = struct.unpack_from('<I', w, 0)[0]
    laeq, lafmax = struct.unpack_from('<2f', w, levels)
    r = struct.unpack_from('<6I', w, ranges)
    p = struct.unpack_from('<I', w, paused)[0]
    print(len(w), ms, '%.3f' % laeq, '%.3f' % lafmax, max(r), p)
)",
                                                                       {std::to_string(offsetof(D, Levels)),
                                                                        std::to_string(offsetof(D, RangeViolations)),
                                                                        std::to_string(offsetof(D, Paused)), strHex});
        EXPECT_EQ(result.iExitCode, 0) << result.strOutput;
        return result.strOutput;
    }
};

struct SLine
{
    unsigned u32Bytes = 0, u32Ms = 0, u32Range = 99, u32Paused = 99;
    float f32Laeq = 0, f32Lafmax = 0;
};

std::vector<SLine> parse(const std::string& strText)
{
    std::vector<SLine> a;
    std::istringstream in(strText);
    SLine l;
    while (in >> l.u32Bytes >> l.u32Ms >> l.f32Laeq >> l.f32Lafmax >> l.u32Range >> l.u32Paused)
        a.push_back(l);
    return a;
}
}  // namespace

TEST_F(CLoggingLinesThreadTest, OneLinePerSecondWhileLoggingAndTheFinalLineAtStop)
{
    m_Sim.writeCapture(SimInput::sineFrames(SimInput::peakVoltsOf(94.0, SENSITIVITY_V_PER_PA), 1000.0, 40 * 96000));
    makeAudioStack();
    for (unsigned i = 0; i < CDSPSetupCtrl::SETUP_N; ++i)
        DSPSetupCtrl.SetSetupInProgress(static_cast<CDSPSetupCtrl::ESetup>(i), false);
    start();
    ASSERT_TRUE(pollUntil([&] { return m_pThread->GetBlockCount() >= 2; }));
    send(CStdMsg(CParams::MEAS_FUNCTION, MFCORE, static_cast<unsigned>(CMeasFunction::SLM)));
    ASSERT_TRUE(pollUntil([&] { return m_pThread->GetLevelEngine() != nullptr; }));
    sendFloat(CParams::SENSOR_SENSITIVITY, static_cast<float>(SENSITIVITY_V_PER_PA));
    send(CStdMsg(CParams::SLM_RECORDING_INTERVAL, MFCORE, 1000u));
    sendSetup();
    send(CStdMsg(CParams::CORE_RUNSTAT_EVENT, MFCORE, static_cast<unsigned>(COnCoreRunstatEvent::MEAS_START)));
    ASSERT_TRUE(pollUntil([&] { return DSPSLMRunState.publishedState() == CDspRunStateCtrl::RUNNING; }, 30000ms));
    m_CoreQueue.drain();

    // Running: a line a second, the time growing by 1000 ms.
    const std::vector<SLine> aLines =
        parse(decodeLines(collect({CParams::SLM_RECORDING_WB_DATA}, 3500ms)));
    ASSERT_GE(aLines.size(), 3u);
    ASSERT_LE(aLines.size(), 4u);
    for (std::size_t i = 0; i < aLines.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(aLines[i].u32Bytes, 752u);
        EXPECT_NEAR(aLines[i].f32Laeq, 94.0f, 0.1f);
        EXPECT_NEAR(aLines[i].f32Lafmax, 94.0f, 0.1f);
        EXPECT_EQ(aLines[i].u32Range, 0u);
        EXPECT_EQ(aLines[i].u32Paused, 0u);
        if (i > 0)
        {
            EXPECT_EQ(aLines[i].u32Ms - aLines[i - 1].u32Ms, 1000u);
        }
    }

    // Logging off: nothing.
    send(CStdMsg(CParams::SLM_RECORDING_ON, MFCORE, 0u));
    (void)collect({}, 300ms);
    EXPECT_TRUE(collect({CParams::SLM_RECORDING_WB_DATA, CParams::SLM_RECORDING_SPECTRUM_DATA}, 2200ms).empty());
    send(CStdMsg(CParams::SLM_RECORDING_ON, MFCORE, 1u));

    // The stop: the final line with the values of the whole measurement, and
    // the final spectrum line without an instantaneous spectrum.
    (void)collect({}, 1200ms);
    send(CStdMsg(CParams::CORE_RUNSTAT_EVENT, MFCORE, static_cast<unsigned>(COnCoreRunstatEvent::MEAS_STOP)));
    std::vector<SSent> aFinal =
        collect({CParams::SLM_RECORDING_WB_DATA_FINAL, CParams::SLM_RECORDING_SPECTRUM_DATA_FINAL}, 1500ms, 2);
    // One of each: nothing more follows.
    for (SSent& s : collect({CParams::SLM_RECORDING_WB_DATA_FINAL, CParams::SLM_RECORDING_SPECTRUM_DATA_FINAL}, 500ms))
        aFinal.push_back(std::move(s));
    std::vector<SSent> aWbFinal, aSpectrumFinal;
    for (const SSent& s : aFinal)
        (s.u32Id == CParams::SLM_RECORDING_WB_DATA_FINAL ? aWbFinal : aSpectrumFinal).push_back(s);
    ASSERT_EQ(aWbFinal.size(), 1u);
    const std::vector<SLine> aFinalLine = parse(decodeLines(aWbFinal));
    ASSERT_EQ(aFinalLine.size(), 1u);
    EXPECT_NEAR(aFinalLine[0].f32Laeq, 94.0f, 0.1f);
    EXPECT_GE(aFinalLine[0].u32Ms, aLines.back().u32Ms + 3000u);
    ASSERT_EQ(aSpectrumFinal.size(), 1u);
    using S = CRecordingSlmSpectrumData::SData;
    static_assert(sizeof(S) == 2316);
    ASSERT_GE(aSpectrumFinal[0].au8Payload.size(), sizeof(S));
    S spectrum{};
    std::memcpy(&spectrum, aSpectrumFinal[0].au8Payload.data(), sizeof(S));
    for (float f32 : spectrum.Spectrum4)
        ASSERT_EQ(std::bit_cast<uint32_t>(f32), 0x80000000u) << "an instantaneous value in the final line";
    // The 1 kHz third-octave band (band 22) of the whole measurement's Leq
    // holds the tone.
    EXPECT_NEAR(spectrum.Spectrum1[22], 94.0f, 0.2f);
}
}  // namespace logging_lines_thread_test
