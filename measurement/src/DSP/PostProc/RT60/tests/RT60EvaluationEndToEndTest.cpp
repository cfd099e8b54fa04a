// The whole analyser from the signal chain's input to the cycle averages:
// interrupted noise with a known decay time through CRT60::AddSample in every
// third-octave band, the decays taken from the post-processing queue and
// evaluated as the post-processing pass does.

#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/tests/RT60AnalyzerTestSupport.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

namespace rt60_evaluation_end_to_end_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr float kExcitationDb = 80.0f;
constexpr float kFloorDb = 20.0f;       // 60 dB below
constexpr float kT = 1.0f;              // s
constexpr float kRate = 100.0f;         // inputs per second
constexpr float kDbPerInput = 60.0f / (kT * kRate);

class CRT60EvaluationEndToEndTest : public ::testing::Test
{
protected:
    CRT60EvaluationEndToEndTest()
    {
        resetProgramAnalyser();
        resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
        CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_STOPPED;
    }
    ~CRT60EvaluationEndToEndTest() override
    {
        m_Queue.drain();
        resetProgramAnalyser();
        CRT60ResultsContainer::Clear();
    }

    void input(float f32Db, float f32Peak)
    {
        m_af32Levels.fill(meanSquare(f32Db));
        m_RT60.AddSample(m_af32Levels.data(), m_Attr, f32Peak, meanSquare(f32Db));
    }
    // Background, 2 s of noise whose first input carries the broadband peak,
    // the decay (straight in dB: an exponential decay of the energy), background.
    void excitation()
    {
        for (int i = 0; i < 1000; ++i)
            input(kFloorDb, 0.01f);
        for (int i = 0; i < 200; ++i)
            input(kExcitationDb, i == 0 ? 2.0f : 0.3f);
        for (int i = 1; kExcitationDb - kDbPerInput * static_cast<float>(i) > kFloorDb; ++i)
            input(kExcitationDb - kDbPerInput * static_cast<float>(i), 0.01f);
        for (int i = 0; i < 1000; ++i)
            input(kFloorDb, 0.01f);
    }
    // The post-processing pass, until nothing waits.
    int evaluate()
    {
        int n = 0;
        for (CRT60BandDecayBuffer* p : m_Queue.takeBuffers())
            CRT60ResultsContainer::QueueBufferForPostProcessing(p);
        while (CRT60BandDecayBuffer* p = CRT60ResultsContainer::GetNextBufferForPostProcessing())
        {
            RT60BandsContainer.GetBand(p->GetBandID()).PostProcess(p);
            CRT60ResultsContainer::PlaceBandResults(p);
            CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(p, true);
            ++n;
        }
        CRT60ResultsContainer::PostProcessListMaintenance();
        return n;
    }

    CPostProcQueue m_Queue;
    CPostProcCapture m_Sent;
    CLogCapture m_Log;
    CRT60 m_RT60;
    std::array<float, 36> m_af32Levels{};
    CMeasAttr::SData m_Attr{};
};

TEST_F(CRT60EvaluationEndToEndTest, InterruptedNoiseGivesTheIsoDecayTimeInEveryBandAndCycle)
{
    m_RT60.SetStartStopStatus(CRT60::RT60_START, 1);
    for (int e = 0; e < 3; ++e)
    {
        excitation();
        EXPECT_EQ(evaluate(), 25) << "every band and the broadband band, excitation " << e;
        // Each excitation its own trigger time, more than a cycle's 100 ms apart.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    ASSERT_EQ(CRT60ResultsContainer::GetNumberOfValidCycles(), 3);

    int i32Rows = 0;
    const CRT60BandParameters* pTable = CRT60Parameters::GetTable(CTwelfthSpectrumOctRes::OCT_1_3, i32Rows);
    int i32Checked = 0;
    for (int32_t c : {1, 2, 3, static_cast<int32_t>(CRT60ResultsContainer::AVERAGE)})
        for (CRT60TMeas::Enum eResult : {CRT60TMeas::T20, CRT60TMeas::T30})
        {
            float af32[24];
            CToplineStatus::Enum ae[24];
            ASSERT_NE(CRT60ResultsContainer::GetRT60MeasResults(c, eResult, af32), nullptr);
            ASSERT_NE(CRT60ResultsContainer::GetRT60MeasStatus(c, eResult, ae), nullptr);
            for (int j = 0; j < 24; ++j)
            {
                if (pTable[j].f32Bandwidth * kT < 16.0f)
                    continue;  // B x T below 16: the band filter's own decay shows
                SCOPED_TRACE(testing::Message() << "cycle " << c << " T" << (eResult == CRT60TMeas::T20 ? 20 : 30)
                                                << " band " << pTable[j].f32NominalFrequency << " Hz");
                EXPECT_EQ(ae[j], CToplineStatus::MEAS_OK);
                EXPECT_NEAR(af32[j], kT, 0.02f);
                ++i32Checked;
            }
        }
    EXPECT_EQ(i32Checked, 4 * 2 * 22) << "all but the 50 Hz and 63 Hz bands";
}
}  // namespace
}  // namespace rt60_evaluation_end_to_end_test
