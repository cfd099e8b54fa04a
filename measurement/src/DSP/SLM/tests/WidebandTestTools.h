#pragma once
// Shared by the wideband tests: a context whose run state and clock the test
// sets, block feeders and the dB helpers.

#include "DSP/SLM/LevelAccumulators.h"
#include "DSP/SLM/Wideband.h"
#include "DSP/Time/DspSysTime.h"
#include "DSP/Time/TimeControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace wbtest
{
using namespace Qor_Engine;

inline bool isUndef(float f)
{
    return std::signbit(f) && f == 0.0f;
}

inline double dB(double x)
{
    return 10.0 * std::log10(x);
}

class CFakeContext final : public CWidebandContext
{
public:
    uint32_t GetRunState() const override { return m_u32State; }
    bool IsLoggingOn() const override { return m_bLogging; }
    float GetLoggingIntervalMs() const override { return m_f32LogIntervalMs; }
    uint64_t NowMs() const override { return m_u64NowMs; }

    uint32_t m_u32State = WB_STATE_STOPPED;
    bool m_bLogging = false;
    float m_f32LogIntervalMs = 1000.0f;
    uint64_t m_u64NowMs = 1000000;  // far from 0, so no hold slot is young at the start
};

// One block whose mean square is exactly representable: every sample sqrt(ms)
// with alternating sign (peak sqrt(ms)).
inline const float* constantBlock(float f32MeanSquare)
{
    static std::vector<float> block(CNSamples::MAX_NSAMPLES);
    const float a = std::sqrt(f32MeanSquare);
    for (unsigned i = 0; i < block.size(); ++i)
        block[i] = (i % 2 == 0) ? a : -a;
    return block.data();
}

// The wideband objects read program-wide state; every test starts from the
// defaults and leaves them so.
class CWidebandFixture : public testing::Test
{
protected:
    CWidebandFixture()
    {
        CNSamples::SetNSamples(CNSamples::MAX_NSAMPLES);
        CSL_Wideband::SetContext(&m_Ctx);
        CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
    }
    ~CWidebandFixture() override
    {
        CSL_Wideband::SetContext(nullptr);
        CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
        CNSamples::SetNSamples(CNSamples::MAX_NSAMPLES);
        DSPSysTime.setClock(nullptr);
    }

    // n blocks of the mean square into the object, one block period apart.
    void feed(CSL_Wideband& wb, float f32MeanSquare, unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
        {
            wb.run(constantBlock(f32MeanSquare));
            m_Ctx.m_u64NowMs += 10;
        }
    }

    CFakeContext m_Ctx;
};
}  // namespace wbtest
