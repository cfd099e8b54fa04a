#pragma once
// STAND-INS for what the measurement core calls of the recording and
// measurement files and of room and building acoustics before those are
// built (Core/Neighbours/RecordingAcousticsNeighbours.h). Each operation only
// logs at DEBUG that it was called ("<operation> stand-in"); replace each by
// the real class in the program's wiring and delete it here.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"

#include <cstdint>
#include <utility>

namespace Qor_Engine
{
// The averages are not kept yet: no rubber ball unless a test sets one.
class CSiAverageManager final : public CSiAverageManagerItf
{
public:
    bool isRubberBall() const override { return m_bRubberBall; }
    void setSlmResult(const CSlmResult::SData&) override { ++m_iSlmResults; }
    bool loadB2Average(CSiSpectrumData::SData&) override { return false; }
    // Kept for the tests.
    void setRt60Result(const CRt60MeasSeriesPosition::SData& average) override
    {
        m_Rt60Average = average;
        ++m_u32Rt60Results;
    }
    bool m_bRubberBall = false;
    int m_iSlmResults = 0;
    CRt60MeasSeriesPosition::SData m_Rt60Average{};
    unsigned m_u32Rt60Results = 0;
};

// No time shift is collected yet, unless a test sets one.
class CAudioClockTimeShiftHandler final : public CAudioClockTimeShiftItf
{
public:
    int32_t takeTimeShift() override { return std::exchange(m_i32Shift, 0); }
    int32_t m_i32Shift = 0;
};

class CTopMenuSelectHandler final : public CTopMenuSelectItf
{
public:
    void updateDsp() override;
    // Never yet.
    bool isMeasFunctionChangeInProgress() const override { return false; }
    void sendMeasurementSeriesEnable(bool bEnable) override;
    void takeSelectionOver() override;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CTopMenuSelectHandler TopMenuSelectHandler;
extern CSiAverageManager SiAverageManager;
extern CAudioClockTimeShiftHandler AudioClockTimeShiftHandler;
}  // namespace Qor_Engine::StandIn
